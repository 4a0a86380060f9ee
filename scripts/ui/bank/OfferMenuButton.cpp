/*
 * Builds one round offer button as a small object tree and hands back the parts a caller goes on
 * to use: the root to place, the button to listen to, the pill and its timer.
 */
#include "scripts/ui/bank/OfferMenuButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShapeSprites.h"
#include "libs/ui/timers/CountdownTimer.h"
#include "scripts/ui/menu/MenuWidgets.h"

namespace Game {

namespace {

using W = MenuWidgets;

constexpr float Size = 170;

}  // namespace

OfferMenuButton OfferMenuButton::Build(const std::string& name, Engine::GameObject* row,
                                       Engine::Vector2 position, const std::string& emoji,
                                       Engine::Color color) {
    // With Size 170 the root is 230 by 210. Measured from its centre, the face spans 105 down to
    // -65 and the pill -45 down to -105.
    Engine::GameObject* root = W::Place(name, row, {Size + 60, Size + 40}, position);
    Engine::GameObject* face = W::Place("Button", root, {Size, Size}, {0, 20});
    auto* ground = face->AddComponent<Engine::Image>();
    ground->SetSprite(Engine::ShapeSprites::Circle(static_cast<int>(Size)));
    ground->SetColor(color);
    W::Emoji("Icon", face, {Size * 0.66f, Size * 0.66f}, {0, 0}, emoji);
    Engine::GameObject* pill = W::Pill("Timer", root, {Size + 50, 60}, {0, -Size / 2 + 10},
                                       Engine::Color::FromRgb(0x1B1F5C).WithAlpha(0.8f));
    // The pill covers the lowest 20 units of the face, so it must let taps through to the button.
    pill->GetComponent<Engine::Image>()->SetRaycastTarget(false);
    auto* timer = pill->AddComponent<VardixGames::UI::CountdownTimer>();
    timer->label = W::AddLabel(W::Place("Label", pill, {Size + 30, 52}, {0, 0}), 34,
                               Engine::Color::FromRgb(0xFFD23F), Engine::Color::FromRgb(0x1B1F5C));
    return {root, face->AddComponent<Engine::Button>(), pill, timer};
}

}  // namespace Game
