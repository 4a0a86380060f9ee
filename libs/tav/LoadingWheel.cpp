#include "libs/tav/LoadingWheel.h"

#include "engine/app/Clock.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/RectTransform.h"

namespace Tav {

void LoadingWheel::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(image);
}

void LoadingWheel::Update() {
    float delta = Engine::Clock::DeltaTime();
    timeElapsed += delta;
    if (stepTime <= 0) {
        currentAngle += delta * rotationAngle;
        Transform().SetLocalRotationZ(currentAngle);
        return;
    }
    if (timeElapsed <= stepTime)
        return;
    timeElapsed = 0;
    ++currentImage;
    currentAngle += rotationAngle;
    auto* target = image.Get();
    if (!target) {
        Transform().SetLocalRotationZ(currentAngle);
        return;
    }
    if (currentImage >= static_cast<int>(sprites.size()))
        currentImage = 0;
    if (!sprites.empty()) {
        target->SetSprite(sprites[static_cast<std::size_t>(currentImage)]);
        target->SetNativeSize();
    }
}

}  // namespace Tav
