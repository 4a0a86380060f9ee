/*
 * Asks for confirmation before a running level is ended, in one of two wordings. Show passes the
 * follow-up action and the wording flag, and OnShow stores both and sets the texts. Staying only
 * closes the popup, while quitting closes it, finishes the level and then runs the action, in that
 * order.
 */
#include "scripts/ui/level/panels/QuitPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "libs/lang/LangText.h"
#include "scripts/core/Application.h"
#include "scripts/level/LevelController.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/level/panels/LevelPopups.h"

namespace Game {

namespace {

using P = LevelPopups;

}  // namespace

void QuitPanel::Show(const Engine::Action& onQuitCallback, bool restartLevelFlag) {
    // OnShow reads these by position: the action at 0, the flag at 1.
    UI::QuitPanel.Show({onQuitCallback, restartLevelFlag});
}

Engine::GameObject* QuitPanel::Build(Engine::GameObject* parent) {
    Engine::GameObject* card = P::Card("QuitPanel", parent, {900, 760});
    Engine::GameObject* root = card->Parent();
    auto* panel = root->AddComponent<QuitPanel>();
    // The header is the same for leaving and restarting, so it is rendered once here; the
    // description and the quit button's label wait for OnShow.
    P::Header(card, 900, 310)->Set(std::string("#level_leave_header")).Render();
    panel->closeButton = P::CloseButton(card, {390, 310});
    panel->descText = P::Text("Description", card, {780, 260}, {0, 90}, 48);

    Engine::Button* stay = P::Button("ReturnButton", card, {360, 140}, {-200, -230}, P::Positive);
    P::ButtonLabel(*stay, 52, P::Positive)->SetStartKey("#level_leave_stay_btn");
    panel->returnButton = stay;
    Engine::Button* quit = P::Button("QuitButton", card, {360, 140}, {200, -230}, P::Danger);
    panel->quitButtonText = P::ButtonLabel(*quit, 52, P::Danger);
    panel->quitButton = quit;
    root->SetActive(true);
    return root;
}

void QuitPanel::Awake() {
    // The close button and the return button mean the same thing: the level goes on and the stored
    // action is not run.
    for (const auto* button : {&closeButton, &returnButton})
        if (auto* b = button->Get())
            b->OnClick().AddListener(Engine::Action::Bind(this, &QuitPanel::OnStay));
    if (auto* button = quitButton.Get())
        button->OnClick().AddListener(Engine::Action::Bind(this, &QuitPanel::OnQuit));
}

void QuitPanel::OnShow(const Tav::ShowData& data) {
    const auto* action = Tav::ShowArg<Engine::Action>(data, 0);
    onQuitAction = action ? *action : Engine::Action{};
    restartLevelFlag = P::BoolArg(data, 1);
    if (auto* text = descText.Get())
        text->Set(std::string(restartLevelFlag ? RestartTextKey : LeaveTextKey)).Render();
    if (auto* text = quitButtonText.Get())
        text->Set(std::string(restartLevelFlag ? RestartButtonKey : LeaveButtonKey)).Render();
    Application::snd().windowOpen.PlayEffect();
}

void QuitPanel::OnStay() {
    Application::snd().tapBtn.PlayEffect();
    Close();
}

void QuitPanel::OnQuit() {
    Application::snd().tapBtn.PlayEffect();
    // The action is copied before closing and called last. It may start the level again, and if
    // FinishLevel came after it, the new attempt would be the one finished.
    const Engine::Action action = onQuitAction;
    Close();
    LevelController::FinishLevel();
    if (action.IsAlive())
        action();
}

}  // namespace Game
