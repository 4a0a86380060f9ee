/*
 * Builds and drives the popup with the whole marathon table, a countdown above it and an offline
 * screen that can take the table's place. Build stores the widgets in weak references, Awake
 * subscribes to them, and connectivity, marathon state, timer and retry events lead to UpdateView,
 * which lays the panel out again from the current state. Once UpdateView sees the reward state it
 * clears needUpdateView, closes the panel and opens the results, so later events change nothing.
 * OnShow draws first, then scrolls to the player and starts the rules and nickname steps.
 */
#include "scripts/ui/marathon/MarathonPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "libs/calendar/Calendar.h"
#include "libs/lang/LangKey.h"
#include "libs/net/InternetChecker.h"
#include "scripts/core/Application.h"
#include "scripts/feature/marathon/Marathon.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileMarathon.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/marathon/MarathonHtpPanel.h"
#include "scripts/ui/marathon/MarathonTable.h"
#include "scripts/ui/menu/MarathonButton.h"
#include "scripts/ui/menu/MenuWidgets.h"

namespace Game {

namespace {

using W = MenuWidgets;
using VardixGames::Net::InternetChecker;

const Engine::Color Ink = Engine::Color::FromRgb(0x3A2E2A);
const Engine::Color Paper = Engine::Color::FromRgb(0xFFF8EC);

// Equal sides turn the pill into a circle: 120 by 120 around an 80 by 80 emoji leaves 20 units at
// either side.
Engine::Button* RoundButton(const char* name, Engine::GameObject* parent, Engine::Vector2 at,
                            const char* emoji, unsigned face, unsigned edge) {
    Engine::Button* button = W::PillButton(name, parent, {120, 120}, at, Engine::Color::FromRgb(face),
                                           Engine::Color::FromRgb(edge));
    W::Emoji("Icon", &button->Object(), {80, 80}, {0, 4}, emoji);
    return button;
}

}  // namespace

void MarathonPanel::Show() {
    UI::MarathonPanel.Show();
}

Engine::GameObject* MarathonPanel::Build(Engine::GameObject* parent) {
    Engine::GameObject* card = W::Popup("MarathonPanel", parent, {1040, 1760});
    Engine::GameObject* root = card->Parent();
    // The root stays inactive while the fields are filled, because Awake reads the buttons and the
    // timer to subscribe to them. Adding the component to an active root would run Awake with
    // those references still empty.
    root->SetActive(false);
    auto* panel = root->AddComponent<MarathonPanel>();
    panel->style = std::make_shared<MarathonUIStyle>(MarathonUIStyle::Default());
    W::Header(card, 1040, 810, "#marathon_header");
    panel->backBtn = W::CloseButton(card, {450, 810});
    panel->helpBtn = RoundButton("HelpButton", card, {-450, 810}, "\u2753", 0x4A7BD0, 0x2F5AA3);

    panel->descLabel = W::AddLabel(W::Place("Desc", card, {900, 70}, {0, 700}), 40, Ink, Paper);
    Engine::GameObject* timerPill =
        W::Pill("Timer", card, {420, 90}, {0, 620}, Engine::Color::FromRgb(0x1B1F5C));
    auto* countdown = timerPill->AddComponent<VardixGames::UI::CountdownTimer>();
    countdown->label = W::AddLabel(W::Place("Label", timerPill, {390, 80}, {0, 0}), 48,
                                   Engine::Color::White(), Engine::Color::FromRgb(0x1B1F5C));
    panel->timer = countdown;
    // Shares the size and position of the countdown pill, so UpdateView must show one and hide the
    // other or they overlap.
    Engine::GameObject* timerOffline =
        W::Pill("TimerOffline", card, {420, 90}, {0, 620}, Engine::Color::FromRgb(0xD9534F));
    W::AddLabel(W::Place("Label", timerOffline, {390, 80}, {0, 0}), 44, Engine::Color::White(),
                Engine::Color::FromRgb(0xA33A36))
        ->SetStartKey("#marathon_button_offline");
    panel->timerOfflineContainer = timerOffline;

    Engine::GameObject* stroke =
        W::Pill("Stroke", card, {990, 8}, {0, 555}, Engine::Color::FromRgb(0xF5A524));
    panel->strokeContainer = stroke;
    // Table and Continue button hang under one container, so going offline hides both with a
    // single switch. Inside it the table spans y 640 to -460 and the button starts at -490, which
    // leaves a gap of 30.
    Engine::GameObject* main = W::Place("Main", card, {1000, 1300}, {0, -110});
    MarathonTable table = MarathonTable::Build(main, {1000, 1100}, {0, 90}, panel->style);
    panel->list = table.list;
    panel->fixedItem = table.fixedItem;
    Engine::Button* next = W::PillButton("ContinueButton", main, {520, 140}, {0, -560},
                                         Engine::Color::FromRgb(0x3BA55C), Engine::Color::FromRgb(0x23793E));
    W::AddLabel(W::Place("Label", &next->Object(), {480, 110}, {0, 0}), 56, Engine::Color::White(),
                Engine::Color::FromRgb(0x23793E))
        ->SetStartKey("#marathon_continue_btn");
    panel->continueBtn = next;
    panel->mainContainer = main;

    // A sibling of Main and not its child, so the retry button stays visible when Main is switched
    // off.
    Engine::GameObject* offline = W::Place("Offline", card, {900, 900}, {0, -150});
    W::Emoji("Icon", offline, {260, 260}, {0, 250}, "\U0001F4F6");
    W::AddLabel(W::Place("Text", offline, {860, 220}, {0, 0}), 48, Ink, Paper)
        ->SetStartKey("#marathon_offline_desc");
    Engine::Button* retry = W::PillButton("RetryButton", offline, {480, 140}, {0, -250},
                                          Engine::Color::FromRgb(0xF5A524), Engine::Color::FromRgb(0xC77C0E));
    W::AddLabel(W::Place("Label", &retry->Object(), {440, 110}, {0, 0}), 56, Engine::Color::White(),
                Engine::Color::FromRgb(0xC77C0E))
        ->SetStartKey("#marathon_retry_btn");
    panel->retryBtn = retry;
    panel->offlineContainer = offline;
    root->SetActive(true);
    return root;
}

// Back and Continue share one handler, since both just close the panel. The subscriptions to the
// checker, the profile and the timer need their counterparts in OnDestroy, because the checker and
// the profile outlive this panel.
void MarathonPanel::Awake() {
    if (auto* button = helpBtn.Get())
        button->OnClick().AddListener(Engine::Action::Bind(this, &MarathonPanel::WhenHelp));
    if (auto* button = backBtn.Get())
        button->OnClick().AddListener(Engine::Action::Bind(this, &MarathonPanel::WhenClose));
    if (auto* button = retryBtn.Get())
        button->OnClick().AddListener(Engine::Action::Bind(this, &MarathonPanel::WhenRetry));
    if (auto* button = continueBtn.Get())
        button->OnClick().AddListener(Engine::Action::Bind(this, &MarathonPanel::WhenClose));
    InternetChecker::onInternetChanged.Add(Engine::Action::Bind(this, &MarathonPanel::UpdateView));
    Profile::marathon->onStateChange.Add(Engine::Action::Bind(this, &MarathonPanel::UpdateView));
    if (auto* countdown = timer.Get()) {
        // The provider is set here, ahead of the first Countdown call in UpdateView, so the time
        // left is measured by the calendar's clock from the start.
        countdown->SetProvider(
            VardixGames::UI::CountdownTimer::TimeProvider(&QuorvelUI::Calendar::Calendar::GetTime));
        countdown->onComplete.Add(Engine::Action::Bind(this, &MarathonPanel::UpdateView));
    }
}

// Removal works by building the same target and method pair that Awake added, so a change to a
// binding there has to be made here too.
void MarathonPanel::OnDestroy() {
    InternetChecker::onInternetChanged.Remove(Engine::Action::Bind(this, &MarathonPanel::UpdateView));
    Profile::marathon->onStateChange.Remove(Engine::Action::Bind(this, &MarathonPanel::UpdateView));
    if (auto* countdown = timer.Get())
        countdown->onComplete.Remove(Engine::Action::Bind(this, &MarathonPanel::UpdateView));
}

// Starts from the online layout and then departs from it for the offline or reward case. Events
// may therefore arrive in any order and any number of times without leaving parts of an earlier
// state on screen.
void MarathonPanel::UpdateView() {
    if (!needUpdateView)
        return;
    for (const Engine::Weak<Engine::GameObject>* hidden : {&offlineContainer, &timerOfflineContainer})
        if (auto* object = hidden->Get())
            object->SetActive(false);
    for (const Engine::Weak<Engine::GameObject>* shown : {&mainContainer, &strokeContainer})
        if (auto* object = shown->Get())
            object->SetActive(true);
    if (auto* countdown = timer.Get())
        countdown->Object().SetActive(true);

    // Checked before the table and the reward state, so offline neither is touched: a marathon
    // that ends meanwhile is handed over to the results by the first update after the connection
    // returns.
    if (!InternetChecker::IsInternetConnected()) {
        for (const Engine::Weak<Engine::GameObject>* shown : {&offlineContainer, &timerOfflineContainer})
            if (auto* object = shown->Get())
                object->SetActive(true);
        if (auto* object = mainContainer.Get())
            object->SetActive(false);
        if (auto* countdown = timer.Get())
            countdown->Object().SetActive(false);
        return;
    }

    const std::vector<PlayerResultData>& table = Marathon::GetCurrentScoreTable();
    if (auto* rows = list.Get())
        rows->SetData(table);
    if (auto* pinned = fixedItem.Get()) {
        // If the table holds no player row, the pinned row keeps what it had, which on a fresh
        // panel means it stays hidden.
        for (const PlayerResultData& row : table)
            if (row.isPlayer())
                pinned->SetData(row);
    }

    if (Marathon::IsRewardState()) {
        // Cleared before Close and the results panel run, so an event raised by either of them
        // can't enter this branch again and open the results twice.
        needUpdateView = false;
        if (auto* object = strokeContainer.Get())
            object->SetActive(false);
        if (auto* label = descLabel.Get())
            label->Set("#marathon_ended_desc").Render();
        Close();
        UI::MarathonEndPanel.Show();
        return;
    }
    if (auto* label = descLabel.Get())
        label->Set("#marathon_desc").Render();
    // The end time is read from activeRange only in the active state; in other states the timer
    // keeps its last setting.
    if (Marathon::IsActiveState()) {
        if (auto* countdown = timer.Get())
            countdown->SetKeys(VardixGames::Lang::LangKey(MarathonButton::TimerKey))
                .Countdown(Marathon::activeRange->GetEndTime());
    }
}

// The list gets its rows in UpdateView before its sizes are refreshed and the scroll position is
// set, since both depend on the row count.
void MarathonPanel::OnShow(const Tav::ShowData&) {
    Application::snd().windowOpen.PlayEffect();
    UpdateView();
    const std::int32_t place = Marathon::GetCurrentPlace();
    if (auto* rows = list.Get()) {
        rows->RefreshSizes();
        // Places count from 1 and rows from 0. For place 7 the player's row is 6, and the list is
        // sent to 6 less RowsAbovePlayer so that some rivals stay visible above.
        rows->SetPosition(place - 1 - MarathonTable::RowsAbovePlayer, ScrollSeconds);
    }
    // In the reward state UpdateView may already have closed this panel and opened the results, so
    // no rules or nickname window is put on top.
    if (!Marathon::IsRewardState())
        ShowRulesOnce();
}

// Chains the two windows: on the first visit the nickname question waits as the callback of the
// rules panel, on later visits it comes at once.
void MarathonPanel::ShowRulesOnce() {
    MarathonProfileData& data = *Profile::marathon->data;
    if (data.rules) {
        AskNickname();
        return;
    }
    // Marked as seen before the panel opens, so leaving the game while the rules are up doesn't
    // bring them back.
    data.rules = true;
    Profile::marathon->SetDirty();
    MarathonHtpPanel::Show(Engine::Action::Bind(this, &MarathonPanel::AskNickname));
}

// Missing settings, a missing nickname and an empty one are treated alike, and the checks run in
// that order so that nothing absent is dereferenced.
void MarathonPanel::AskNickname() {
    const auto& settings = Profile::settings->data;
    if (!settings || !settings->nickname || settings->nickname->empty())
        UI::ProfileAvatarPanel.Show();
}

void MarathonPanel::WhenHelp() {
    Application::snd().tapBtn.PlayEffect();
    MarathonHtpPanel::Show();
}

void MarathonPanel::WhenClose() {
    Application::snd().tapBtn.PlayEffect();
    Close();
}

// Starts no connection test of its own: it reads the checker's present state again, and while that
// is offline the same screen comes back.
void MarathonPanel::WhenRetry() {
    Application::snd().tapBtn.PlayEffect();
    UpdateView();
}

void MarathonPanel::OnClosed() {
    Marathon::CheckEvent();
}

}  // namespace Game
