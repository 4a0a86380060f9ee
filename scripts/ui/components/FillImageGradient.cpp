#include "scripts/ui/components/FillImageGradient.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"

namespace Game {

void FillImageGradient::Awake() {
    if (!image)
        image = Object().GetComponent<Engine::Image>();
}

void FillImageGradient::Update() {
    if (autoUpdate)
        UpdateColor();
}

void FillImageGradient::UpdateColor(float overrideFillAmount) {
    auto* target = image.Get();
    if (!target)
        return;
    float amount = overrideFillAmount == -1 ? target->FillAmount() : overrideFillAmount;
    target->SetColor(gradient.Evaluate(amount));
}

std::unique_ptr<Engine::Component> FillImageGradient::Clone() const {
    return std::make_unique<FillImageGradient>(*this);
}

void FillImageGradient::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(image);
}

}  // namespace Game
