/*
 * Builds and runs one daily gift cell, which shows a button, a countdown or a check mark depending
 * on the state passed to Refresh. Build wires the parts, and Set supplies the gift and the owner's
 * callback. Both ways of taking a gift, the collect button and the rewarded ad, end in Collect,
 * which updates the profile, notifies the owner and shows the goods.
 */
#include "scripts/ui/menu/DailyGiftBehaviour.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShapeSprites.h"
#include "libs/lang/LangKey.h"
#include "libs/lang/LangText.h"
#include "scripts/ads/AdContext.h"
#include "scripts/ads/AdsController.h"
#include "scripts/core/Application.h"
#include "scripts/profile/DailyGiftProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileEvents.h"
#include "scripts/ui/menu/GoodsReceivingPanel.h"
#include "scripts/ui/menu/ItemIcon.h"
#include "scripts/ui/menu/MenuWidgets.h"

namespace Game {

namespace {

using W = MenuWidgets;
using Engine::Color;
using VardixGames::UI::CountdownTimer;

const Color Face = Color::FromRgb(0xFFFFFF);
const Color Ink = Color::FromRgb(0x3A2E2A);
const Color Cream = Color::FromRgb(0xFFF8EC);

// A null key or emoji leaves that part out. On a button 96 high the icon is 66 square and the
// label 72 high.
Engine::Button* CellButton(const char* name, Engine::GameObject* cell, Engine::Vector2 size, float y,
                           Color face, Color edge, const char* key, const char* emoji) {
    Engine::Button* button = W::PillButton(name, cell, size, {0, y}, face, edge);
    if (emoji)
        W::Emoji("Icon", &button->Object(), {size.y - 30, size.y - 30}, {0, 0}, emoji);
    if (key)
        W::AddLabel(W::Place("Label", &button->Object(), {size.x - 30, size.y - 24}, {0, 0}), 40,
                    Color::White(), edge)
            ->SetStartKey(key);
    return button;
}

}  // namespace

DailyGiftBehaviour* DailyGiftBehaviour::Build(const std::string& name, Engine::GameObject* parent,
                                              Engine::Vector2 size, Engine::Vector2 position,
                                              const Scheme::GiftData& gift) {
    Engine::GameObject* root = W::Place(name, parent, size, position);
    // Awake subscribes to the buttons and the timer, so the cell stays inactive until those fields
    // are set.
    root->SetActive(false);
    auto* cell = root->AddComponent<DailyGiftBehaviour>();
    auto* ground = root->AddComponent<Engine::Image>();
    ground->SetSprite(Engine::ShapeSprites::RoundedRectangle(36));
    ground->SetType(Engine::Image::Type::Sliced);
    ground->SetColor(gift.freeCollect ? Color::FromRgb(0xFFE7A8) : Face);
    ground->SetRaycastTarget(false);

    // Positions are measured from the centre. In a 300 by 400 cell top is 200: the icon is 165
    // wide at y 92, the count sits at y -16 and the buttons at y -130.
    const float top = size.y / 2;
    Engine::GameObject* icon =
        W::Place("Item", root, {size.x * 0.55f, size.x * 0.55f}, {0, top - size.x * 0.36f});
    ItemIcon::Add(*icon, gift.itemId.value_or(""));
    cell->countText =
        W::AddText(W::Place("Count", root, {size.x - 20, 70}, {0, top - size.x * 0.72f}), 48, Ink, Cream);

    const Engine::Vector2 buttonSize{size.x - 40, 96};
    const float buttonY = -top + 70;
    // The three buttons and the timer share one place and rely on Refresh to show no more than one
    // of them.
    cell->collectButton = CellButton("CollectButton", root, buttonSize, buttonY, Color::FromRgb(0x3BA55C),
                                     Color::FromRgb(0x23793E), "#daily_gift_take", nullptr);
    cell->rewardedButton = CellButton("RewardedButton", root, buttonSize, buttonY, Color::FromRgb(0x4A7BD0),
                                      Color::FromRgb(0x2F5AA3), "#daily_gift_watch", nullptr);
    // Awake adds no listener to this button, so a tap on it collects nothing.
    cell->lockedButton = CellButton("LockedButton", root, buttonSize, buttonY, Color::FromRgb(0xA89F96),
                                    Color::FromRgb(0x7C746C), nullptr, "\U0001F512");

    Engine::GameObject* timerPill =
        W::Pill("Timer", root, buttonSize, {0, buttonY}, Color::FromRgb(0x1B1F5C).WithAlpha(0.8f));
    auto* countdown = timerPill->AddComponent<CountdownTimer>();
    countdown->label =
        W::AddLabel(W::Place("Label", timerPill, {buttonSize.x - 24, buttonSize.y - 20}, {0, 0}), 40,
                    Color::White(), Color::FromRgb(0x1B1F5C));
    cell->timer = countdown;

    Engine::GameObject* check = W::Place("Check", root, size, {0, 0});
    auto* veil = check->AddComponent<Engine::Image>();
    veil->SetSprite(Engine::ShapeSprites::RoundedRectangle(36));
    veil->SetType(Engine::Image::Type::Sliced);
    veil->SetColor(Color::FromRgb(0x3BA55C).WithAlpha(0.35f));
    veil->SetRaycastTarget(false);
    W::Emoji("Mark", check, {size.x * 0.5f, size.x * 0.5f}, {0, 0}, "\u2705");
    cell->checkGo = check;

    // Fills in the amount; the owner's callback stays empty until a later Set supplies it.
    cell->Set(gift, {});
    root->SetActive(true);
    return cell;
}

void DailyGiftBehaviour::Awake() {
    if (auto* button = rewardedButton.Get())
        button->OnClick().AddListener(Engine::Action::Bind(this, &DailyGiftBehaviour::OnRewarded));
    if (auto* button = collectButton.Get())
        button->OnClick().AddListener(Engine::Action::Bind(this, &DailyGiftBehaviour::OnCollectButton));
    if (auto* countdown = timer.Get())
        countdown->onComplete.Add(Engine::Action::Bind(this, &DailyGiftBehaviour::OnTimer));
}

void DailyGiftBehaviour::OnDestroy() {
    if (auto* countdown = timer.Get())
        countdown->onComplete.Remove(Engine::Action::Bind(this, &DailyGiftBehaviour::OnTimer));
}

// Replaces the gift, the callback and the amount text; the item icon and ground colour stay those
// of the gift given to Build.
void DailyGiftBehaviour::Set(const Scheme::GiftData& gift, const Engine::Action& collected) {
    Data = gift;
    onCollect = collected;
    if (auto* text = countText.Get())
        text->SetText(std::to_string(gift.amount));
}

// Each part is compared with one state, so a change of state also hides what the last one showed.
void DailyGiftBehaviour::Refresh(State state) {
    state_ = state;
    if (auto* button = lockedButton.Get())
        button->Object().SetActive(state == State::Locked);
    if (auto* button = collectButton.Get())
        button->Object().SetActive(state == State::Collect);
    if (auto* button = rewardedButton.Get())
        button->Object().SetActive(state == State::Rewarded);
    if (auto* check = checkGo.Get())
        check->SetActive(state == State::Done);
    auto* countdown = timer.Get();
    if (!countdown)
        return;
    countdown->Object().SetActive(state == State::Timer);
    // The countdown starts only in this state, once its object is active, and takes the current
    // time from the game clock.
    if (state == State::Timer)
        countdown->SetKeys(VardixGames::Lang::LangKey(TimerKey))
            .SetProvider(CountdownTimer::TimeProvider(&ProfileEvents::GameClock))
            .Countdown(Profile::dailyGift->FreeGiftRenewalTime());
}

// The countdown stops before Refresh hides it and shows the collect button; the profile isn't
// asked again here.
void DailyGiftBehaviour::OnTimer() {
    if (auto* countdown = timer.Get())
        countdown->Stop();
    Refresh(State::Collect);
}

void DailyGiftBehaviour::OnRewarded() {
    Application::snd().tapBtn.PlayEffect();
    // The ad ends later, when the cell may be gone or hold another gift, so the action keeps a
    // copy of the gift and a weak reference instead of this.
    const Scheme::GiftData gift = Data;
    const Engine::Weak<DailyGiftBehaviour> cell(this);
    AdsController::ShowRewardAd(AdContext::DailyGift, Engine::Action([gift, cell] {
                                    Application::snd().tapBtn.PlayEffect();
                                    Collect(gift, false, cell);
                                }),
                                {});
}

void DailyGiftBehaviour::OnCollectButton() {
    // True marks the gift as free; the ad's action passes false.
    OnCollect(true);
}

void DailyGiftBehaviour::OnCollect(bool freeGift) {
    Application::snd().tapBtn.PlayEffect();
    Collect(Data, freeGift, Engine::Weak<DailyGiftBehaviour>(this));
}

// Needs no live cell: a gift earned by an ad is still recorded and shown after the cell is
// destroyed, and only the owner's callback is skipped.
void DailyGiftBehaviour::Collect(const Scheme::GiftData& gift, bool freeGift,
                                 Engine::Weak<DailyGiftBehaviour> cell) {
    // The profile changes before the callback, so an owner that refreshes its cells there reads
    // the new progress.
    Profile::dailyGift->Collect(gift, freeGift);
    if (DailyGiftBehaviour* live = cell.Get(); live && live->onCollect.IsAlive())
        live->onCollect();
    GoodsReceivingPanel::Items items;
    items[gift.itemId.value_or("")] = gift.amount;
    GoodsReceivingPanel::Show(items, {}, true);
}

}  // namespace Game
