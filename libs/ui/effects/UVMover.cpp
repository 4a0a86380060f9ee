#include "libs/ui/effects/UVMover.h"

#include "engine/app/Clock.h"
#include "engine/scene/GameObject.h"

namespace VardixGames::UI {

void UVMover::Awake() {
    image = Object().GetComponent<Engine::RawImage>();
}

void UVMover::Update() {
    auto* target = image.Get();
    if (!target)
        return;
    const auto& texture = target->GetTexture();
    if (texture.get() != currentTexture) {
        currentTexture = texture.get();
        Engine::Vector2 size = target->Transform().Rect().Size();
        if (texture && texture->Width() > 0 && texture->Height() > 0) {
            texture->SetWrap(Engine::TextureWrap::Repeat);
            patternCalc = {size.x / static_cast<float>(texture->Width()),
                           size.y / static_cast<float>(texture->Height())};
        }
    }
    float delta = Engine::Clock::DeltaTime();
    patternPosition = {patternPosition.x + speed.x * delta, patternPosition.y + speed.y * delta};
    target->SetUvRect({patternPosition.x, patternPosition.y, patternCalc.x / scale, patternCalc.y / scale});
}

}  // namespace VardixGames::UI
