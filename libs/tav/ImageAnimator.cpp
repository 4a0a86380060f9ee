#include "libs/tav/ImageAnimator.h"

#include "engine/app/Clock.h"
#include "engine/scene/CloneMap.h"

namespace Tav {

void ImageAnimator::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(image);
}

void ImageAnimator::Play() {
    currentImage = 0;
    timeElapsed = 0;
    isPlaying = true;
    ShowCurrent();
}

void ImageAnimator::Update() {
    if (!isPlaying)
        return;
    timeElapsed += Engine::Clock::DeltaTime();
    if (timeElapsed < stepTime)
        return;
    timeElapsed = 0;
    ++currentImage;
    if (currentImage >= static_cast<int>(sprites.size())) {
        if (loop) {
            currentImage = 0;
        } else {
            currentImage = static_cast<int>(sprites.size()) - 1;
            isPlaying = false;
            if (completeHandler.IsAlive())
                completeHandler();
        }
    }
    ShowCurrent();
}

void ImageAnimator::ShowCurrent() {
    auto* target = image.Get();
    if (!target || currentImage < 0 || currentImage >= static_cast<int>(sprites.size()))
        return;
    target->SetSprite(sprites[static_cast<std::size_t>(currentImage)]);
    target->SetNativeSize();
}

}  // namespace Tav
