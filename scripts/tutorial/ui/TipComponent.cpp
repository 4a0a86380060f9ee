#include "scripts/tutorial/ui/TipComponent.h"

#include <algorithm>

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
    PlaceText(false);
}

void TipComponent::EnableTipWithButton(const std::string& mainTextKey, const std::string& buttonTextKey,
                                       float bgAlpha) {
    Show(mainTextKey, bgAlpha);
    if (ButtonText)
        ButtonText->Set(buttonTextKey).Render();
    if (MainButton)
        MainButton->Object().SetActive(true);
    PlaceText(true);
}

void TipComponent::PlaceText(bool withButton) {
    if (MainText)
        MainText->Transform().SetAnchoredPosition({0, withButton ? TextRaise : 0});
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
    if (!box)
        return;
    Engine::RectTransform& rect = box->Transform();
    rect.SetPosition(position);
    // Kept whole on the screen: a tip placed at a widget near an edge would lose its text.
    const Engine::Vector2 room = Transform().Size();
    const Engine::Vector2 size = rect.Size();
    const float limitX = std::max(0.0f, (room.x - size.x) / 2 - ScreenMargin);
    const float top = std::max(0.0f, (room.y - size.y) / 2 - ScreenMargin);
    // Above the input board and the level's buttons, which a tip must never hide.
    const float bottom = std::min(top, -room.y / 2 + ButtonRowHeight + size.y / 2);
    Engine::Vector3 local = rect.LocalPosition();
    local.x = std::clamp(local.x, -limitX, limitX);
    local.y = std::clamp(local.y, bottom, top);
    rect.SetLocalPosition(local);
}

Engine::Vector3 TipComponent::Position() const {
    return box ? box->Transform().Position() : Engine::Vector3{};
}

}  // namespace Game
