// The boosters and the hint on the level screen in a window, for a look: a player at level 47
// with a hammer in stock asks for a hint, opens the hammer's popup, uses the hammer and swings it
// at a card; a screenshot of each.
//   booster_smoke HINT.png POPUP.png OVERLAY.png SMASH.png

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "SmokeWindow.h"
#include "engine/anim/Tweens.h"
#include "engine/app/Host.h"
#include "engine/app/SdlBackend.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "libs/calendar/CalendarData.h"
#include "libs/lang/Lang.h"
#include "scripts/core/Application.h"
#include "scripts/core/Cfg.h"
#include "scripts/dictionary/DictionaryData.h"
#include "scripts/level/CardField.h"
#include "scripts/level/LevelController.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/scheme/AdsConfigData.h"
#include "scripts/scheme/AllGoalsData.h"
#include "scripts/scheme/AlphabetData.h"
#include "scripts/scheme/LevelGoalsData.h"
#include "scripts/scheme/PiggyBankData.h"
#include "scripts/scheme/ProfileData.h"
#include "scripts/ui/PanelsRoot.h"
#include "scripts/ui/Screens.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/level/LevelPanel.h"
#include "scripts/ui/level/boosters/BoostersBehaviour.h"
#include "scripts/ui/level/boosters/HammerBoosterBehaviour.h"
#include "scripts/ui/level/boosters/HammerBoosterOverlay.h"
#include "scripts/ui/level/boosters/UseBoosterPanel.h"
#include "tests/support/LevelCard.h"

namespace {

using namespace Engine;

using Game::Testing::Card;

void LoadPlayer(const std::filesystem::path& store) {
    std::filesystem::remove(store);
    KeyValueStore::Open(store);
    Scheme::ProfileData& profile = Game::Cfg::profile.emplace();
    profile.startCoins = 1000;
    profile.livesLimit = 5;
    profile.lifeRecoverySeconds = 1800;
    Game::Cfg::calendar.emplace();
    Game::Cfg::piggyBank.emplace();
    Game::Cfg::ads.emplace();
    Game::Cfg::levelGoals.emplace();
    Game::Cfg::allGoals.emplace();
    Game::Profile::LoadSettings();
    Game::Profile::LoadLocal();
    Game::Profile::levels->data->currentLevel = 47;
    Game::Profile::items->SetCountByCheat("hammer", 1);
    VardixGames::Lang::Lang::RegisterDefaultParsers();
    VardixGames::Lang::Lang::LoadLanguage("en");
}

void SetUpWords() {
    auto& alphabet = Game::Cfg::alphabet.emplace();
    alphabet.vowels = "AEIOU";
    alphabet.letters.emplace();
    for (char16_t letter : std::u16string(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ*"))
        alphabet.letters->push_back({letter, letter == u'*' ? 0 : 1 + (letter % 4)});
    alphabet.Init();
    Game::Cfg::dictionary.emplace("CAT\nCATS\nDOG\nGOD\n");
}

Scheme::LevelData FixtureLevel() {
    Scheme::LevelData level;
    level.level = 47;
    level.cards = std::vector<Scheme::CardData>{
        Card(0, 4, 0, u'D'), Card(2, 4, 0, u'O'), Card(4, 4, 0, u'G'), Card(6, 4, 0, u'S'),
        Card(8, 4, 0, u'E'), Card(1, 5, 1, u'C'), Card(3, 5, 1, u'A'), Card(5, 5, 1, u'T'),
        Card(7, 5, 1, u'R'), Card(0, 8, 0, u'B'), Card(2, 8, 0, u'I'), Card(4, 8, 0, u'N')};
    return level;
}

void RunFor(Uint32 milliseconds) {
    const Uint32 start = SDL_GetTicks();
    while (SDL_GetTicks() - start < milliseconds)
        Host::RunFrame();
}

Game::CardBehaviour* CardOf(char16_t letter) {
    for (auto* card : Game::LevelPanel::instance->field->Cards())
        if (card->CardData().letter == letter)
            return card;
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: booster_smoke HINT.png POPUP.png OVERLAY.png SMASH.png\n");
        return 2;
    }
    auto backend = SmokeWindow::Open(SdlBackend::Options{});
    if (!backend)
        return 1;
    Tweens::Install();
    AudioDevice::UseBackend(std::make_unique<NullAudioBackend>());
    LoadPlayer(std::filesystem::temp_directory_path() / "booster_smoke.db");
    SetUpWords();
    Game::Screens::Register();
    Game::LevelPanel::Register();
    Game::UseBoosterPanel::Register();
    GameObject::Create("Application")->AddComponent<Game::Application>();
    Game::PanelsRoot::Build();
    Game::LevelController::PlayLevel(FixtureLevel());
    RunFor(3000);

    auto* panel = Game::LevelPanel::instance;
    auto* hint = panel && panel->hintPlace ? panel->hintPlace->GetComponentInChildren<Button>() : nullptr;
    if (!panel || !panel->boosters || !hint) {
        std::fprintf(stderr, "the level screen has no boosters or hint\n");
        return 1;
    }
    hint->OnClick().Invoke();
    RunFor(600);
    bool ok = SmokeWindow::Screenshot(*backend, argv[1]);
    hint->OnClick().Invoke();

    auto& hammer = *panel->boosters->hammerBtn;
    hammer.OnTap();
    RunFor(800);
    ok = SmokeWindow::Screenshot(*backend, argv[2]) && ok;
    Game::UI::UseBoosterPanel.Close();
    RunFor(500);
    hammer.Apply();
    RunFor(500);
    ok = SmokeWindow::Screenshot(*backend, argv[3]) && ok;

    if (auto* card = CardOf(u'A'))
        panel->boosters->hammerOverlay->SelectCard(*card);
    // The hammer lands at 0.9 s and the sparks fly.
    RunFor(960);
    ok = SmokeWindow::Screenshot(*backend, argv[4]) && ok;

    Tweens::Reset();
    SmokeWindow::Close(backend);
    Game::Profile::Unload();
    KeyValueStore::Close();
    return ok ? 0 : 1;
}
