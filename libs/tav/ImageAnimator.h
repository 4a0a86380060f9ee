#pragma once
// Plays a sequence of sprites on an image, once or looping, each at its native size.

#include <memory>
#include <vector>

#include "engine/base/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace Tav {

class ImageAnimator : public Engine::Component {
public:
    Engine::Action completeHandler;
    Engine::Weak<Engine::Image> image;
    std::vector<std::shared_ptr<Engine::Sprite>> sprites;
    float stepTime = 0.2f;
    int currentImage = 0;
    float timeElapsed = 0;
    bool loop = false;
    bool isPlaying = false;

    // From the first sprite.
    void Play();

    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<ImageAnimator>(*this);
    }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Update() override;

private:
    void ShowCurrent();
};

}  // namespace Tav
