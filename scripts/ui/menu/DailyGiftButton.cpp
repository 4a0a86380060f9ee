#include "scripts/ui/menu/DailyGiftButton.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "scripts/core/Application.h"
#include "scripts/profile/DailyGiftProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/menu/MenuWidgets.h"

namespace Game {

namespace {

using W = MenuWidgets;
using Engine::Color;

constexpr float Size = 170;

}  // namespace

DailyGiftButton* DailyGiftButton::Build(Engine::GameObject* parent, Engine::Vector2 position) {
    Engine::Button* face = W::PillButton("DailyGiftButton", parent, {Size, Size}, position,
                                         Color::FromRgb(0x4A7BD0), Color::FromRgb(0x2F5AA3));
    Engine::GameObject* root = &face->Object();
    root->SetActive(false);
    auto* gift = root->AddComponent<DailyGiftButton>();
    gift->button = face;
    W::Emoji("Icon", root, {Size - 50, Size - 50}, {0, 4}, "\U0001F381");
    Engine::GameObject* badge =
        W::Pill("Badge", root, {72, 72}, {Size / 2 - 14, Size / 2 - 14}, Color::FromRgb(0xD9534F));
    badge->GetComponent<Engine::Image>()->SetRaycastTarget(false);
    gift->notifyGo = badge;
    gift->notifyText =
        W::AddText(W::Place("Count", badge, {62, 62}, {0, 0}), 42, Color::White(), Color::FromRgb(0xA33A36));
    root->SetActive(true);
    return gift;
}

void DailyGiftButton::Awake() {
    if (auto* face = button.Get())
        face->OnClick().AddListener(Engine::Action::Bind(this, &DailyGiftButton::OnTap));
    Profile::dailyGift->OnGiftAvailabilityUpdate.Add(Engine::Action::Bind(this, &DailyGiftButton::Refresh));
    Refresh();
}

void DailyGiftButton::OnDestroy() {
    Profile::dailyGift->OnGiftAvailabilityUpdate.Remove(
        Engine::Action::Bind(this, &DailyGiftButton::Refresh));
}

void DailyGiftButton::Refresh() {
    if (auto* text = notifyText.Get())
        text->SetText(std::to_string(Profile::dailyGift->AvailableGiftsCount()));
}

void DailyGiftButton::OnTap() {
    Application::snd().tapBtn.PlayEffect();
    UI::DailyGiftPanel.Show();
}

}  // namespace Game
