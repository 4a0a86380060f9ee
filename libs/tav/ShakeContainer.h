#pragma once
// Shakes its object with a decaying, noisy oscillation along a direction ("trauma" shake), and
// puts it back at the origin when the shake has faded.

#include <memory>

#include "engine/base/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Vector2.h"

namespace Tav {

class ShakeContainer : public Engine::Component {
public:
    // The noise rows of the two axes.
    Engine::Vector2 seed;
    float speed = 20;
    float maxMagnitude = 0.3f;
    float noiseMagnitude = 0.3f;
    float fadeOutTime = 1;
    Engine::Vector2 direction{0, 1};
    float trauma = 1;

    // A strength of 0..1.
    void Shake(float strength);
    void TestShake() { Shake(1); }

    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<ShakeContainer>(*this);
    }

protected:
    void OnDestroy() override;

private:
    void Step();
    Engine::Action StepCall() { return Engine::Action::Bind(this, &ShakeContainer::Step); }
};

}  // namespace Tav
