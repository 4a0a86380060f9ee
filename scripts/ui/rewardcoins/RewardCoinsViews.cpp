#include "scripts/ui/rewardcoins/RewardCoinsViews.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShapeSprites.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "scripts/level/ExtraDeckBehaviour.h"
#include "scripts/level/InputBoardBehaviour.h"
#include "scripts/ui/menu/MenuWidgets.h"
#include "scripts/ui/mvp/ElementTickPresenter.h"
#include "scripts/ui/mvp/ElementTickView.h"
#include "scripts/ui/rewardcoins/RewardCoinsProvider.h"

namespace Game {

namespace MVP = UI::MVP;

namespace {

using W = MenuWidgets;

constexpr float kIconSize = 150;
constexpr float kCoinSize = 118;
// Across from the hint at the right edge.
constexpr Engine::Vector2 kIconPlace{16 + kIconSize / 2, 336};

}  // namespace

void RewardCoinsViews::Build(Engine::GameObject& screen, InputBoardBehaviour& inputBoard,
                             ExtraDeckBehaviour& extraDeck) {
    Engine::GameObject* holder = W::Place("RewardCoins", &screen, {0, 0}, kIconPlace);
    holder->Transform().SetAnchors({0, 0.5f}, {0, 0.5f});
    Engine::GameObject* icon = W::Place("RewardCoinsIcon", holder, {kIconSize, kIconSize}, {0, 0});
    auto* view = icon->AddComponent<MVP::ElementTickView>();
    Engine::GameObject* ring = W::Place("Fill", icon, {kIconSize, kIconSize}, {0, 0});
    Engine::Image* fill = ring->AddComponent<Engine::Image>();
    fill->SetSprite(Engine::ShapeSprites::Circle(static_cast<int>(kIconSize)));
    fill->SetType(Engine::Image::Type::Filled);
    fill->SetColor(Engine::Color::FromRgb(0xFFD23F));
    view->fillImage = fill;
    Engine::GameObject* disc = W::Place("Disc", icon, {kIconSize - 14, kIconSize - 14}, {0, 0});
    Engine::Image* ground = disc->AddComponent<Engine::Image>();
    ground->SetSprite(Engine::ShapeSprites::Circle(static_cast<int>(kIconSize - 14)));
    ground->SetColor(Engine::Color::FromRgb(0x3BA55C));
    Engine::GameObject* coin = W::Place("Coin", icon, {kCoinSize, kCoinSize}, {0, 8});
    view->iconImage = coin->AddComponent<Engine::Image>();
    view->iconImage->SetPreserveAspect(true);
    view->button = icon->AddComponent<Engine::Button>();
    view->text = W::AddText(W::Place("Amount", icon, {kIconSize, 56}, {0, -kIconSize / 2 + 14}), 44,
                            Engine::Color::White(), Engine::Color::FromRgb(0x23793E));

    auto* presenter = holder->AddComponent<MVP::ElementTickPresenter>();
    presenter->view = view;
    auto* provider = holder->AddComponent<RewardCoinsProvider>();
    provider->elementTickPresenter = presenter;
    provider->elementTickModel->iconSprite = Engine::Sprites::Emoji("\U0001FA99");
    provider->inputBoardBehaviour = &inputBoard;
    provider->extraDeckBehaviour = &extraDeck;
}

}  // namespace Game
