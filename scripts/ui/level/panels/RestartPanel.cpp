/*
 * Offers to restart the current level or leave for the menu. The needSpendLife flag splits the
 * flow: when set, both choices go through QuitPanel, which finishes the level and then calls back
 * here; when clear, the level is already over and they act at once. Before a restart or a return
 * to the menu an exit event is sent from the current level's data. OnShow turns back to the menu
 * when there is no level, so the later steps can rely on LevelController::LevelData.
 */
#include "scripts/ui/level/panels/RestartPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "libs/core/Stats.h"
#include "libs/lang/LangText.h"
#include "scripts/core/Application.h"
#include "scripts/level/LevelController.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/profile/ProfileProgress.h"
#include "scripts/stats/ExitLevelEvent.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/level/panels/LevelPopups.h"
#include "scripts/ui/level/panels/NoLivesPanel.h"
#include "scripts/ui/level/panels/QuitPanel.h"
#include "scripts/ui/menu/MainMenuShowParam.h"

namespace Game {

namespace {

using P = LevelPopups;

}  // namespace

void RestartPanel::Show(bool needSpendLife, const std::string& openSource) {
    // The positions match what OnShow reads: the flag at 0, the source text at 1.
    UI::RestartPanel.Show({needSpendLife, openSource});
}

Engine::GameObject* RestartPanel::Build(Engine::GameObject* parent) {
    Engine::GameObject* card = P::Card("RestartPanel", parent, {900, 700});
    Engine::GameObject* root = card->Parent();
    auto* panel = root->AddComponent<RestartPanel>();
    panel->header = P::Header(card, 900, 280);
    panel->closeButton = P::CloseButton(card, {390, 280});

    Engine::Button* restart = P::Button("RestartButton", card, {640, 150}, {0, 40}, P::Positive);
    P::ButtonLabel(*restart, 56, P::Positive)->SetStartKey("#level_restart_btn");
    panel->restartButton = restart;
    Engine::Button* quit = P::Button("QuitButton", card, {640, 150}, {0, -170}, P::Danger);
    P::ButtonLabel(*quit, 56, P::Danger)->SetStartKey("#level_home_btn");
    panel->quitButton = quit;
    root->SetActive(true);
    return root;
}

void RestartPanel::Awake() {
    if (auto* button = closeButton.Get())
        button->OnClick().AddListener(Engine::Action::Bind(this, &RestartPanel::OnClose));
    if (auto* button = restartButton.Get())
        button->OnClick().AddListener(Engine::Action::Bind(this, &RestartPanel::OnRestart));
    if (auto* button = quitButton.Get())
        button->OnClick().AddListener(Engine::Action::Bind(this, &RestartPanel::OnLeave));
}

void RestartPanel::OnShow(const Tav::ShowData& data) {
    needSpendLife = P::BoolArg(data, 0);
    openSource = P::TextArg(data, 1);
    // Without a level there is nothing to finish or report: straight back to the menu.
    if (!LevelController::LevelData()) {
        Close();
        ShowMainMenu();
        return;
    }
    Refresh();
    Application::snd().windowOpen.PlayEffect();
}

void RestartPanel::Refresh() {
    // Closing makes sense only while there is a running level to go back to; once it is over, the
    // player has to choose one of the two buttons.
    if (auto* button = closeButton.Get())
        button->Object().SetActive(needSpendLife);
    if (auto* text = header.Get())
        text->Set(std::string("#level_number")).Add("level", LevelController::LevelData()->level).Render();
    // Leaving is coloured as a danger only when it costs a life.
    if (auto* button = quitButton.Get())
        P::Recolour(*button, needSpendLife ? P::Danger : P::Positive);
}

void RestartPanel::OnClose() {
    Close();
}

void RestartPanel::OnRestart() {
    Application::snd().tapBtn.PlayEffect();
    if (needSpendLife) {
        // The restart continues in PlayLevelIfCan after the confirmation, because ending the level
        // may have left no life for another attempt.
        QuitPanel::Show(Engine::Action::Bind(this, &RestartPanel::PlayLevelIfCan), true);
        return;
    }
    // Reported before the new attempt starts, while the data still describes the one being left.
    SendExit(RestartReason);
    PlayLevel();
}

void RestartPanel::OnLeave() {
    Application::snd().tapBtn.PlayEffect();
    if (needSpendLife) {
        QuitPanel::Show(Engine::Action::Bind(this, &RestartPanel::OpenMainMenu), false);
        return;
    }
    OpenMainMenu();
}

// The level is over by now (finished here or by the deck), so a level that cannot start again
// leaves for the menu instead of asking to finish it once more.
void RestartPanel::PlayLevel() {
    Close();
    if (!LevelController::TryPlayLevel(LevelController::LevelData()->level))
        OpenMainMenu();
}

void RestartPanel::PlayLevelIfCan() {
    // Lives are checked before anything is reported or closed. The callback is this method again,
    // so a purchase leads to a new check and then to the restart. Dismissing the offer goes to the
    // menu, as the level has already been finished.
    if (Profile::items->NoLives()) {
        NoLivesPanel::Show(Engine::Action::Bind(this, &RestartPanel::PlayLevelIfCan),
                           Engine::Action::Bind(this, &RestartPanel::OpenMainMenu));
        return;
    }
    SendExit(RestartReason);
    PlayLevel();
}

void RestartPanel::OpenMainMenu() {
    SendExit(ExitReason);
    Close();
    ShowMainMenu();
}

void RestartPanel::SendExit(const char* hudReason) const {
    ExitLevelEvent exitLevel;
    exitLevel.level = LevelController::LevelData()->level;
    // A source given to Show wins over the button's own reason: with "deck" as the source both
    // buttons report "deck", and with an empty one a restart reports RestartReason.
    exitLevel.reason = openSource.empty() ? hudReason : openSource;
    exitLevel.rating = Profile::progress->data->rating;
    VardixGames::Core::Stats::Send(exitLevel);
}

// Kept free of reporting because OnShow also calls it when there is no level to report.
void RestartPanel::ShowMainMenu() {
    UI::LevelPanel.Close();
    UI::MainMenuPanel.Show({MainMenuShowParam{}});
}

}  // namespace Game
