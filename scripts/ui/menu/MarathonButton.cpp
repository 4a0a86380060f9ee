#include "scripts/ui/menu/MarathonButton.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "libs/calendar/Calendar.h"
#include "libs/lang/LangKey.h"
#include "libs/lang/LangText.h"
#include "libs/net/InternetChecker.h"
#include "scripts/core/Application.h"
#include "scripts/feature/marathon/Marathon.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileMarathon.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/menu/MenuWidgets.h"
#include "scripts/ui/menu/MessagePanel.h"

namespace Game {

namespace {

using W = MenuWidgets;
using VardixGames::Net::InternetChecker;

// A caption pill under the button, with its label.
VardixGames::Lang::LangText* Caption(Engine::GameObject* container, unsigned ground, unsigned edge) {
    Engine::GameObject* pill =
        W::Pill("Caption", container, {230, 64}, {0, -75}, Engine::Color::FromRgb(ground));
    return W::AddLabel(W::Place("Label", pill, {210, 56}, {0, 0}), 34, Engine::Color::White(),
                       Engine::Color::FromRgb(edge));
}

}  // namespace

MarathonButton* MarathonButton::Build(Engine::GameObject* parent, Engine::Vector2 position) {
    Engine::GameObject* root = W::Place("MarathonButton", parent, {240, 240}, position);
    root->SetActive(false);
    auto* component = root->AddComponent<MarathonButton>();
    Engine::Button* tap = W::PillButton("Button", root, {150, 150}, {0, 30}, Engine::Color::FromRgb(0x4A7BD0),
                                        Engine::Color::FromRgb(0x2F5AA3));
    W::Emoji("Icon", &tap->Object(), {104, 104}, {0, 4}, "\U0001F3C6");
    component->button = tap;

    Engine::GameObject* active = W::Place("Active", root, {240, 240}, {0, 0});
    Engine::GameObject* place =
        W::Pill("Place", active, {110, 54}, {58, -62}, Engine::Color::FromRgb(0xF5A524));
    component->placeLabel = W::AddText(W::Place("Label", place, {100, 50}, {0, 0}), 36,
                                       Engine::Color::White(), Engine::Color::FromRgb(0xC77C0E));
    Engine::GameObject* timerPill =
        W::Pill("Timer", active, {230, 54}, {0, -118}, Engine::Color::FromRgb(0x1B1F5C));
    auto* timerLabel = W::AddLabel(W::Place("Label", timerPill, {210, 48}, {0, 0}), 32,
                                   Engine::Color::White(), Engine::Color::FromRgb(0x1B1F5C));
    auto* countdown = timerPill->AddComponent<VardixGames::UI::CountdownTimer>();
    countdown->label = timerLabel;
    component->timer = countdown;
    Engine::GameObject* score =
        W::Pill("Score", active, {110, 54}, {-58, -62}, Engine::Color::FromRgb(0x3BA55C));
    component->scoreLabel = W::AddText(W::Place("Label", score, {100, 50}, {0, 0}), 34,
                                       Engine::Color::White(), Engine::Color::FromRgb(0x23793E));
    component->activeContainer = active;

    Engine::GameObject* finished = W::Place("Finished", root, {240, 240}, {0, 0});
    Caption(finished, 0x3BA55C, 0x23793E)->SetStartKey("#marathon_button_finished");
    component->finishedContainer = finished;

    Engine::GameObject* offline = W::Place("Offline", root, {240, 240}, {0, 0});
    Caption(offline, 0xD9534F, 0xA33A36)->SetStartKey("#marathon_button_offline");
    component->offlineContainer = offline;
    root->SetActive(true);
    return component;
}

void MarathonButton::Awake() {
    if (auto* tap = button.Get())
        tap->OnClick().AddListener(Engine::Action::Bind(this, &MarathonButton::WhenTap));
    Profile::marathon->onStateChange.Add(Engine::Action::Bind(this, &MarathonButton::WhenStateChange));
    InternetChecker::onInternetChanged.Add(Engine::Action::Bind(this, &MarathonButton::WhenStateChange));
    if (auto* countdown = timer.Get()) {
        countdown->SetProvider(
            VardixGames::UI::CountdownTimer::TimeProvider(&QuorvelUI::Calendar::Calendar::GetTime));
        countdown->onComplete.Add(Engine::Action::Bind(this, &MarathonButton::UpdateState));
    }
}

void MarathonButton::Start() {
    UpdateState();
}

void MarathonButton::OnDestroy() {
    if (auto* tap = button.Get())
        tap->OnClick().RemoveListener(Engine::Action::Bind(this, &MarathonButton::WhenTap));
    Profile::marathon->onStateChange.Remove(Engine::Action::Bind(this, &MarathonButton::WhenStateChange));
    InternetChecker::onInternetChanged.Remove(Engine::Action::Bind(this, &MarathonButton::WhenStateChange));
    if (auto* countdown = timer.Get())
        countdown->onComplete.Remove(Engine::Action::Bind(this, &MarathonButton::UpdateState));
}

void MarathonButton::WhenStateChange() {
    UpdateState();
}

void MarathonButton::UpdateState() {
    for (const Engine::Weak<Engine::GameObject>* container :
         {&activeContainer, &finishedContainer, &offlineContainer}) {
        if (auto* object = container->Get())
            object->SetActive(false);
    }
    if (auto* countdown = timer.Get())
        countdown->Object().SetActive(false);
    Object().SetActive(true);

    const bool active = Marathon::IsActiveState();
    const bool reward = Marathon::IsRewardState();
    if (!InternetChecker::IsInternetConnected() && (active || reward)) {
        if (auto* object = offlineContainer.Get())
            object->SetActive(true);
        return;
    }
    if (auto* label = placeLabel.Get())
        label->SetText("#" + std::to_string(Marathon::GetCurrentPlace()));
    if (auto* label = scoreLabel.Get())
        label->SetText(std::to_string(Profile::marathon->data ? Profile::marathon->data->playerScore : 0));
    if (active) {
        if (auto* object = activeContainer.Get())
            object->SetActive(true);
        if (auto* countdown = timer.Get()) {
            countdown->Object().SetActive(true);
            countdown->SetKeys(VardixGames::Lang::LangKey(TimerKey))
                .Countdown(Marathon::activeRange->GetEndTime());
        }
    } else if (reward) {
        if (auto* object = finishedContainer.Get())
            object->SetActive(true);
    } else {
        Object().SetActive(false);
    }
}

void MarathonButton::WhenTap() {
    Application::snd().tapBtn.PlayEffect();
    if (!InternetChecker::IsInternetConnected()) {
        MessagePanel::Show(OfflineHeaderKey, OfflineKey, OfflineButtonKey);
        return;
    }
    if (Marathon::IsRewardState())
        UI::MarathonEndPanel.Show();
    else
        UI::MarathonPanel.Show();
}

}  // namespace Game
