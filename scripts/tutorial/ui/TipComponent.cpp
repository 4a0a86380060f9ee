#include "scripts/tutorial/ui/TipComponent.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "libs/lang/LangText.h"

namespace Game {

void TipComponent::EnableTip(const std::string& textKey, float bgAlpha) {
    Show(textKey, bgAlpha);
    if (MainButton)
        MainButton->Object().SetActive(false);
}

void TipComponent::EnableTipWithButton(const std::string& mainTextKey, const std::string& buttonTextKey,
                                       float bgAlpha) {
    Show(mainTextKey, bgAlpha);
    if (ButtonText)
        ButtonText->Set(buttonTextKey).Render();
    if (MainButton)
        MainButton->Object().SetActive(true);
}

void TipComponent::Show(const std::string& textKey, float bgAlpha) {
    Object().SetActive(true);
    if (MainText)
        MainText->Set(textKey).Render();
    if (blackScreen)
        blackScreen->SetColor(Engine::Color::Black().WithAlpha(bgAlpha));
}

void TipComponent::DisableTip() {
    Object().SetActive(false);
}

void TipComponent::SetPosition(Engine::Vector3 position) {
    if (box)
        box->Transform().SetPosition(position);
}

Engine::Vector3 TipComponent::Position() const {
    return box ? box->Transform().Position() : Engine::Vector3{};
}

}  // namespace Game
