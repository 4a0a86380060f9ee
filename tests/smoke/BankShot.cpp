// The bank and the offer popups in the real game, in a window under a virtual X server, with the
// simulated store selling the development catalogue so prices show: after the first level the
// player stands in the menu at a later level, and each screen is written as a PNG into the given
// folder for a look (the bank also in Russian and scrolled to its coin packs), with the triple
// offer in both variants and the remove-ads offer in both states, and their menu buttons.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "SmokeWindow.h"
#include "engine/app/Host.h"
#include "engine/os/DataFolder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/ScrollRect.h"
#include "libs/iap/IAP.h"
#include "libs/lang/Lang.h"
#include "scripts/app/MainScene.h"
#include "scripts/core/Application.h"
#include "scripts/core/Cfg.h"
#include "scripts/level/LevelController.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileEvents.h"
#include "scripts/profile/ProfilePayments.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/scheme/BankConfigData.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/menu/MainMenuShowParam.h"
#include "sdk/store/SimulatedStore.h"
#include "tools/devserver/DevCatalogue.h"

namespace {

using namespace Engine;

std::unique_ptr<SdlBackend> backend;
std::filesystem::path folder;
bool allWritten = true;

void RunSeconds(double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame)
        Host::RunFrame();
}

bool RunUntil(bool (*condition)(), double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
        if (condition())
            return true;
        Host::RunFrame();
    }
    return condition();
}

void Shot(const char* name) {
    allWritten = SmokeWindow::Screenshot(*backend, folder / name) && allWritten;
}

void CloseAll() {
    for (Tav::Panel* panel : Game::UI::All()) {
        if (panel->isShow && panel != &Game::UI::MainMenuPanel)
            panel->Close();
    }
    RunSeconds(0.5);
}

void ShowPack(Tav::Panel& panel, const char* packId, const char* name) {
    panel.Show({*Game::Cfg::bank->GetPackData(packId)});
    RunSeconds(0.6);
    Shot(name);
    CloseAll();
}

bool Run() {
    if (!RunUntil([] { return Game::Application::isStarted && Game::LevelController::IsLevelPlaying(); },
                  30) ||
        !RunUntil([] { return VardixGames::IAP::IAP::IsStoreInited(); }, 10))
        return false;
    Game::LevelController::FinishLevel();
    Game::UI::LevelPanel.Close();
    Game::Profile::levels->data->currentLevel = 30;
    Game::UI::MainMenuPanel.Show({Game::MainMenuShowParam{}});
    RunSeconds(1);
    CloseAll();

    Game::UI::BankPanel.Show();
    RunSeconds(0.6);
    Shot("bank.png");
    if (GameObject* scroll = Scene::Find("Panels/FrontCanvas/BankPanel/Scroll"))
        scroll->GetComponent<ScrollRect>()->SetVerticalNormalizedPosition(0);
    RunSeconds(0.3);
    Shot("bank_end.png");
    CloseAll();
    ShowPack(Game::UI::OfferPanel, "starterBundle", "offer_starter.png");
    ShowPack(Game::UI::OfferProPanel, "proBundle", "offer_pro.png");

    // Both price variants of the triple offer, in a running cycle.
    Scheme::ProfilePaymentsData& payments = *Game::Profile::payments->data;
    for (int variant : {0, 1}) {
        payments.TripleOfferCounter = variant;
        payments.TripleOfferReady = true;
        payments.TripleOfferStartDate = Game::Profile::events->GetTime().AddHours(-5);
        payments.TripleOfferNextStartDate = payments.TripleOfferStartDate.AddDays(3);
        Game::UI::MainMenuPanel.Close();
        RunSeconds(0.5);
        Game::UI::MainMenuPanel.Show({Game::MainMenuShowParam{}});
        RunSeconds(1);
        CloseAll();
        if (variant == 0)
            Shot("menu_offer_buttons.png");
        Game::UI::TripleOfferPanel.Show();
        RunSeconds(1.2);
        Shot(variant == 0 ? "triple_0.png" : "triple_1.png");
        CloseAll();
    }

    // The remove-ads offer in its level band, then in a bonus period (the shipped bands: 10 to 39,
    // bonus periods from 40).
    Game::Profile::levels->data->currentLevel = 12;
    Game::UI::AdsOfferPanel.Show();
    RunSeconds(0.6);
    Shot("ads_normal.png");
    CloseAll();
    Game::Profile::levels->data->currentLevel = 45;
    payments.AdsOfferStartDate = Game::Profile::events->GetTime().AddHours(-2);
    payments.AdsOfferNextStartDate = payments.AdsOfferStartDate.AddDays(9);
    Game::UI::MainMenuPanel.Close();
    RunSeconds(0.5);
    Game::UI::MainMenuPanel.Show({Game::MainMenuShowParam{}});
    RunSeconds(1);
    CloseAll();
    Shot("menu_ads_bonus.png");
    Game::UI::AdsOfferPanel.Show();
    RunSeconds(1.2);
    Shot("ads_bonus.png");
    CloseAll();

    VardixGames::Lang::Lang::LoadLanguage("ru");
    Game::UI::BankPanel.Show();
    RunSeconds(0.6);
    Shot("bank_ru.png");
    CloseAll();
    ShowPack(Game::UI::OfferPanel, "starterBundle", "offer_starter_ru.png");
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bank_shot OUTPUT_FOLDER\n");
        return 2;
    }
    folder = argv[1];
    std::filesystem::create_directories(folder);
    backend = SmokeWindow::Open({});
    if (!backend)
        return 1;
    Host::SetTargetFrameRate(60);
    SmokeWindow::OpenNewPlayerStore();
    const std::filesystem::path catalogue = DataFolder::Path() / "store-catalogue.json";
    DevTools::DevCatalogue::Write(catalogue,
                                  std::filesystem::path(std::getenv("WC_ASSETS")) / "Configs" / "bank.json");
    Game::MainScene::Load(true);
    Sdk::SimulatedStore::Shared().Configure({true, "http://127.0.0.1:9/", "dev.wordcards.shot",
                                             catalogue.string(), DataFolder::Path() / "simulated-store"});
    const bool ran = Run();
    if (!ran)
        std::fprintf(stderr, "the game did not reach every screen\n");
    SmokeWindow::Close(backend);
    KeyValueStore::Close();
    return ran && allWritten ? 0 : 1;
}
