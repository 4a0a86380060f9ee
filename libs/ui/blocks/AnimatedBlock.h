#pragma once
// Plays a list of short entrance animations on parts of a screen whenever its object is shown;
// hiding the object stops them and puts every part back where the layout placed it.

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "libs/ui/blocks/BlockAnimation.h"

namespace VardixGames::UI {

class AnimatedBlock : public Engine::Component {
public:
    bool showOnActive = true;
    std::vector<BlockAnimation> animations;

    // Activates the object (without a second start from the activation) and plays every animation.
    void Show();
    void Hide();
    // When every animation of a Show has ended: the largest delay plus duration.
    float GetTotalTime() const;

    std::unique_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace VardixGames::UI
