#include "scripts/ui/menu/DailyGiftPanel.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Color.h"
#include "libs/lang/LangKey.h"
#include "libs/lang/LangText.h"
#include "scripts/core/Application.h"
#include "scripts/profile/DailyGiftProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileEvents.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/menu/MenuWidgets.h"

namespace Game {

namespace {

using W = MenuWidgets;
using Engine::Color;
using State = DailyGiftBehaviour::State;
using VardixGames::UI::CountdownTimer;

constexpr int Columns = 3;
constexpr Engine::Vector2 CellSize{280, 360};
constexpr float Gap = 30;
constexpr float Width = 3 * CellSize.x + 4 * Gap;
// Narrower than the strip's own title, so a long one (the Russian) keeps clear of the close button.
constexpr float TitleWidth = Width - 300;

const std::vector<Scheme::GiftData>& ConfigGifts() {
    static const std::vector<Scheme::GiftData>& none = *new std::vector<Scheme::GiftData>;
    const auto& gifts = DailyGiftProgress::Config().gifts;
    return gifts ? *gifts : none;
}

}  // namespace

void DailyGiftPanel::Register() {
    Engine::Resources::RegisterBuilder(UI::DailyGiftPanel.resourcePath,
                                       Engine::Resources::Builder(&DailyGiftPanel::Build));
}

Engine::GameObject* DailyGiftPanel::Build(Engine::GameObject* parent) {
    const std::vector<Scheme::GiftData>& config = ConfigGifts();
    const int rows = std::max<int>(1, (static_cast<int>(config.size()) + Columns - 1) / Columns);
    const float gridHeight = rows * CellSize.y + (rows - 1) * Gap;
    const float height = 140 + 60 + gridHeight + 60 + 170;
    Engine::GameObject* card = W::Popup("DailyGiftPanel", parent, {Width, height});
    Engine::GameObject* root = card->Parent();
    root->SetActive(false);
    auto* panel = root->AddComponent<DailyGiftPanel>();

    Engine::RectTransform& title =
        W::Header(card, Width, height / 2, "#daily_gift_title")->Find("Title")->Transform();
    title.SetSizeDelta({TitleWidth, title.SizeDelta().y});
    panel->closeButton = W::CloseButton(card, {Width / 2 - 70, height / 2});

    const float gridTop = height / 2 - 140 / 2 - 60;
    for (std::size_t i = 0; i < config.size(); ++i) {
        const int row = static_cast<int>(i) / Columns;
        const int column = static_cast<int>(i) % Columns;
        const int inRow = std::min<int>(Columns, static_cast<int>(config.size()) - row * Columns);
        const float x = (column - (inRow - 1) / 2.0f) * (CellSize.x + Gap);
        const float y = gridTop - CellSize.y / 2 - row * (CellSize.y + Gap);
        panel->gifts.emplace_back(
            DailyGiftBehaviour::Build("Gift" + std::to_string(i), card, CellSize, {x, y}, config[i]));
    }

    // The series' countdown and its caption show only while a series runs.
    Engine::GameObject* series = W::Place("Series", card, {Width - 80, 170}, {0, -height / 2 + 110});
    W::AddLabel(W::Place("SeriesLabel", series, {Width - 80, 56}, {0, 45}), 36, Color::FromRgb(0x3A2E2A),
                Color::FromRgb(0xFFF8EC))
        ->SetStartKey("#daily_gift_series");
    Engine::GameObject* timerPill =
        W::Pill("SeriesTimer", series, {420, 90}, {0, -35}, Color::FromRgb(0x4A7BD0));
    auto* countdown = timerPill->AddComponent<CountdownTimer>();
    countdown->label = W::AddLabel(W::Place("Label", timerPill, {380, 72}, {0, 0}), 44, Color::White(),
                                   Color::FromRgb(0x2F5AA3));
    panel->timer = countdown;
    root->SetActive(true);
    return root;
}

void DailyGiftPanel::Awake() {
    if (auto* button = closeButton.Get())
        button->OnClick().AddListener(Engine::Action::Bind(this, &DailyGiftPanel::OnCloseButton));
}

void DailyGiftPanel::OnDestroy() {
    Profile::dailyGift->OnRewardedGiftTimerUpdate.Remove(
        Engine::Action::Bind(this, &DailyGiftPanel::Refresh));
}

void DailyGiftPanel::OnShow(const Tav::ShowData& data) {
    PanelBehaviour::OnShow(data);
    Application::snd().windowOpen.PlayEffect();
    const std::vector<Scheme::GiftData>& config = ConfigGifts();
    for (std::size_t i = 0; i < gifts.size() && i < config.size(); ++i)
        if (DailyGiftBehaviour* cell = gifts[i].Get())
            cell->Set(config[i], Engine::Action::Bind(this, &DailyGiftPanel::Refresh));
    isTimerActive = false;
    Profile::dailyGift->OnRewardedGiftTimerUpdate.Add(Engine::Action::Bind(this, &DailyGiftPanel::Refresh));
    Refresh();
}

void DailyGiftPanel::OnClose() {
    PanelBehaviour::OnClose();
    Profile::dailyGift->OnRewardedGiftTimerUpdate.Remove(
        Engine::Action::Bind(this, &DailyGiftPanel::Refresh));
}

void DailyGiftPanel::Refresh() {
    const DailyGiftProgress& progress = *Profile::dailyGift;
    const std::int32_t taken = progress.data->rewardedGiftsCounter;
    for (std::size_t i = 0; i < gifts.size(); ++i) {
        DailyGiftBehaviour* cell = gifts[i].Get();
        if (!cell)
            continue;
        const auto index = static_cast<std::int32_t>(i);
        if (cell->Data.freeCollect)
            cell->Refresh(progress.IsFreeGiftAvailable() ? State::Collect : State::Timer);
        else if (taken >= index)
            cell->Refresh(State::Done);
        else
            cell->Refresh(index == taken + 1 ? State::Rewarded : State::Locked);
    }
    CountdownTimer* countdown = timer.Get();
    if (!countdown)
        return;
    if (progress.NoRewardedGiftTimer()) {
        isTimerActive = false;
        countdown->Object().Parent()->SetActive(false);
        return;
    }
    if (!isTimerActive) {
        countdown->SetKeys(VardixGames::Lang::LangKey(DailyGiftBehaviour::TimerKey))
            .SetProvider(CountdownTimer::TimeProvider(&ProfileEvents::GameClock))
            .Countdown(progress.RewardedGiftRenewalTime());
        isTimerActive = true;
    }
    countdown->Object().Parent()->SetActive(true);
}

void DailyGiftPanel::OnCloseButton() {
    Application::snd().tapBtn.PlayEffect();
    Close();
}

}  // namespace Game
