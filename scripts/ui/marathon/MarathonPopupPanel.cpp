/*
 * Replays the player's latest change of place: the table opens as last seen, waits a second, then
 * the pinned row and the list travel together to the new place. OnShow starts this through
 * AnimateTable, a delayed StartMove and finally AnimationComplete, which puts in the current
 * table. Closing needs both the Continue tap and the end of the animation, tracked by two flags,
 * and whichever comes second calls Close. The caller's callback doesn't wait for that and runs on
 * the tap.
 */
#include "scripts/ui/marathon/MarathonPopupPanel.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "libs/calendar/Calendar.h"
#include "libs/core/DelayedCall.h"
#include "libs/lang/LangKey.h"
#include "libs/net/InternetChecker.h"
#include "scripts/core/Application.h"
#include "scripts/feature/marathon/Marathon.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileMarathon.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/marathon/MarathonTable.h"
#include "scripts/ui/menu/MarathonButton.h"
#include "scripts/ui/menu/MenuWidgets.h"

namespace Game {

namespace {

using W = MenuWidgets;
using VardixGames::Net::InternetChecker;

// Returns a copy, so the result stays valid after the table changes. Without a player row it is a
// default row, and callers use its place unchecked.
PlayerResultData PlayerRow(const std::vector<PlayerResultData>& table) {
    auto row =
        std::find_if(table.begin(), table.end(), [](const PlayerResultData& r) { return r.isPlayer(); });
    return row == table.end() ? PlayerResultData{} : *row;
}

}  // namespace

// Compares the place in the previously viewed table with the current one, so a score that grew
// without passing anybody doesn't open the popup.
bool MarathonPopupPanel::NeedShow() {
    if (!Marathon::IsActiveState() && !Marathon::IsRewardState())
        return false;
    return PlayerRow(Marathon::GetPreviousScoreTable()).place != Marathon::GetCurrentPlace();
}

// The callback travels as show argument 0, the index OnShow reads it back from.
void MarathonPopupPanel::Show(const Engine::Action& callback) {
    UI::MarathonPopupPanel.Show({callback});
}

Engine::GameObject* MarathonPopupPanel::Build(Engine::GameObject* parent) {
    Engine::GameObject* card = W::Popup("MarathonPopupPanel", parent, {1040, 1640});
    Engine::GameObject* root = card->Parent();
    // Inactive until the fields are filled, so that Awake finds the button and the timer to
    // subscribe to.
    root->SetActive(false);
    auto* panel = root->AddComponent<MarathonPopupPanel>();
    panel->style = std::make_shared<MarathonUIStyle>(MarathonUIStyle::Default());
    W::Header(card, 1040, 750, "#marathon_popup_header");
    panel->descLabel = W::AddLabel(W::Place("Desc", card, {900, 70}, {0, 640}), 40,
                                   Engine::Color::FromRgb(0x3A2E2A), Engine::Color::FromRgb(0xFFF8EC));
    Engine::GameObject* timerPill =
        W::Pill("Timer", card, {420, 90}, {0, 560}, Engine::Color::FromRgb(0x1B1F5C));
    auto* countdown = timerPill->AddComponent<VardixGames::UI::CountdownTimer>();
    countdown->label = W::AddLabel(W::Place("Label", timerPill, {390, 80}, {0, 0}), 48,
                                   Engine::Color::White(), Engine::Color::FromRgb(0x1B1F5C));
    panel->timer = countdown;
    // Lies exactly where the countdown does; UpdateView shows one of the two according to the
    // connection.
    Engine::GameObject* offline =
        W::Pill("Offline", card, {420, 90}, {0, 560}, Engine::Color::FromRgb(0xD9534F));
    W::AddLabel(W::Place("Label", offline, {390, 80}, {0, 0}), 44, Engine::Color::White(),
                Engine::Color::FromRgb(0xA33A36))
        ->SetStartKey("#marathon_button_offline");
    panel->offlineContainer = offline;

    // The table spans y 470 to -530, between the timer pill ending at 515 and the button starting
    // at -590. Its scroll view is kept as well, since AnimateTable has to lock it.
    MarathonTable table = MarathonTable::Build(card, {1000, 1000}, {0, -30}, panel->style);
    panel->list = table.list;
    panel->fixedItem = table.fixedItem;
    panel->scroll = table.scroll;
    Engine::Button* next = W::PillButton("ContinueButton", card, {520, 140}, {0, -660},
                                         Engine::Color::FromRgb(0x3BA55C), Engine::Color::FromRgb(0x23793E));
    W::AddLabel(W::Place("Label", &next->Object(), {480, 110}, {0, 0}), 56, Engine::Color::White(),
                Engine::Color::FromRgb(0x23793E))
        ->SetStartKey("#marathon_continue_btn");
    panel->continueBtn = next;
    root->SetActive(true);
    return root;
}

// The events added here are removed in OnDestroy with identical bindings. A popup hidden by
// Continue still receives them until it is really closed.
void MarathonPopupPanel::Awake() {
    if (auto* button = continueBtn.Get())
        button->OnClick().AddListener(Engine::Action::Bind(this, &MarathonPopupPanel::OnContinue));
    InternetChecker::onInternetChanged.Add(Engine::Action::Bind(this, &MarathonPopupPanel::UpdateView));
    Profile::marathon->onStateChange.Add(Engine::Action::Bind(this, &MarathonPopupPanel::UpdateView));
    if (auto* countdown = timer.Get()) {
        countdown->SetProvider(
            VardixGames::UI::CountdownTimer::TimeProvider(&QuorvelUI::Calendar::Calendar::GetTime));
        countdown->onComplete.Add(Engine::Action::Bind(this, &MarathonPopupPanel::UpdateView));
    }
}

void MarathonPopupPanel::OnDestroy() {
    InternetChecker::onInternetChanged.Remove(Engine::Action::Bind(this, &MarathonPopupPanel::UpdateView));
    Profile::marathon->onStateChange.Remove(Engine::Action::Bind(this, &MarathonPopupPanel::UpdateView));
    if (auto* countdown = timer.Get())
        countdown->onComplete.Remove(Engine::Action::Bind(this, &MarathonPopupPanel::UpdateView));
}

// Refreshes just the timer and the texts and leaves the table alone, so a connection or state
// event in mid-animation can't make the rows jump. Unlike the full panel it keeps the table
// visible offline.
void MarathonPopupPanel::UpdateView() {
    const bool online = InternetChecker::IsInternetConnected();
    if (auto* countdown = timer.Get())
        countdown->Object().SetActive(online);
    if (auto* object = offlineContainer.Get())
        object->SetActive(!online);
    if (Marathon::IsRewardState()) {
        if (auto* label = descLabel.Get())
            label->Set("#marathon_ended_desc").Render();
    } else if (Marathon::IsActiveState()) {
        if (auto* label = descLabel.Get())
            label->Set("#marathon_desc").Render();
        if (auto* countdown = timer.Get())
            countdown->SetKeys(VardixGames::Lang::LangKey(MarathonButton::TimerKey))
                .Countdown(Marathon::activeRange->GetEndTime());
    }
}

// A show without an argument resets callback to an empty action, so one from an earlier show can't
// be called by mistake.
void MarathonPopupPanel::OnShow(const Tav::ShowData& data) {
    const Engine::Action* given = Tav::ShowArg<Engine::Action>(data, 0);
    callback = given ? *given : Engine::Action{};
    UpdateView();
    AnimateTable();
}

// Sets the scene for the move: old rows in the list, the pinned row at its old place and the
// target stored in moveTo_ for StartMove.
void MarathonPopupPanel::AnimateTable() {
    // Dragging is switched off so that the player's finger doesn't fight the scripted scroll.
    if (auto* view = scroll.Get())
        view->SetVertical(false);
    const std::vector<PlayerResultData> previous = Marathon::GetPreviousScoreTable();
    const PlayerResultData from = PlayerRow(previous);
    moveTo_ = PlayerRow(Marathon::GetCurrentScoreTable());
    if (auto* rows = list.Get()) {
        rows->SetData(previous);
        rows->RefreshSizes();
        // With the player at old place 12 the row index is 11, less RowsAbovePlayer for the first
        // visible row. No duration is given, unlike in StartMove, where the scroll is part of the
        // show.
        rows->SetPosition(from.place - 1 - MarathonTable::RowsAbovePlayer);
    }
    if (auto* pinned = fixedItem.Get())
        pinned->SetData(from);
    VardixGames::Core::DelayedCall::Once(Engine::Action::Bind(this, &MarathonPopupPanel::StartMove),
                                         Engine::TimeSpan::FromSeconds(WaitSeconds));
    // Comes after both tables have been read, so whatever it records in the profile can't alter
    // the start or the end of this move.
    Profile::marathon->ViewScore();
}

// The list scrolls for ScrollSeconds and the row moves for its own MoveSeconds, both 1, so they
// arrive together about two seconds after opening. Changing one constant alone would break that.
void MarathonPopupPanel::StartMove() {
    if (auto* pinned = fixedItem.Get())
        pinned->AnimateTo(moveTo_, Engine::Action::Bind(this, &MarathonPopupPanel::AnimationComplete));
    if (auto* rows = list.Get())
        rows->SetPosition(moveTo_.place - 1 - MarathonTable::RowsAbovePlayer, ScrollSeconds);
}

// The list held the old rows during the move and gets the new order only now. The pinned row is
// set again from the full current row, because AnimateTo carried over just place and score.
void MarathonPopupPanel::AnimationComplete() {
    const std::vector<PlayerResultData>& current = Marathon::GetCurrentScoreTable();
    if (auto* rows = list.Get())
        rows->SetData(current);
    if (auto* pinned = fixedItem.Get())
        pinned->SetData(PlayerRow(current));
    UpdateView();
    popupAnimationCompleted = true;
    // True when Continue was tapped during the animation: the popup is already hidden and its
    // closing was left to this point.
    if (popupClosed)
        Close();
}

// A tap half a second after opening hides the popup and lets the game go on at once, while Close
// follows from AnimationComplete about a second and a half later. A tap after the animation closes
// it here.
void MarathonPopupPanel::OnContinue() {
    Application::snd().tapBtn.PlayEffect();
    Object().SetActive(false);
    popupClosed = true;
    if (popupAnimationCompleted)
        Close();
    if (!callback.IsEmpty())
        callback();
}

// Runs at the real close, so after an early tap the marathon check waits until the hidden
// animation has ended.
void MarathonPopupPanel::OnClosed() {
    Marathon::CheckEvent();
}

}  // namespace Game
