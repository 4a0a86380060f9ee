// The level screen in a window under a virtual X server: a fixture level is shown as the game
// shows it (its stars and a score goal, in English), a word is half spelled on the board, and the
// frame is written as a PNG for a look.

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "SmokeWindow.h"
#include "engine/anim/Tweens.h"
#include "engine/app/Host.h"
#include "engine/app/SdlBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UISystem.h"
#include "libs/lang/Lang.h"
#include "libs/tav/ShowData.h"
#include "scripts/core/Application.h"
#include "scripts/core/Cfg.h"
#include "scripts/dictionary/DictionaryData.h"
#include "scripts/level/CardField.h"
#include "scripts/profile/Profile.h"
#include "scripts/scheme/AllGoalsData.h"
#include "scripts/scheme/AlphabetData.h"
#include "scripts/scheme/LevelGoalsData.h"
#include "scripts/scheme/ProfileData.h"
#include "scripts/ui/level/LevelPanel.h"
#include "tests/support/LevelCard.h"

namespace {

using namespace Engine;

using Game::Testing::Card;

// Two layers of plain cards with a lock, its key, a reuse card and a shuffler among them.
Scheme::LevelData FixtureLevel() {
    Scheme::LevelData level;
    level.level = 7;
    level.cards = std::vector<Scheme::CardData>{
        Card(0, 4, 0, u'D'),        Card(2, 4, 0, u'O'),        Card(4, 4, 0, u'G'),
        Card(6, 4, 0, u'S'),        Card(8, 4, 0, u'E'),        Card(1, 5, 1, u'C'),
        Card(3, 5, 1, u'A'),        Card(5, 5, 1, u'T', "k-1"), Card(7, 5, 1, u'R'),
        Card(0, 8, 0, u'B', "l-1"), Card(2, 8, 0, u'I', "r-2"), Card(4, 8, 0, u'N', "s"),
        Card(6, 8, 0, u'L'),        Card(8, 8, 0, u'M')};
    return level;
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

// Three star thresholds and a score goal for the fixture level.
void SetUpGoals(const Scheme::LevelData& level) {
    Scheme::GoalData goal;
    goal.scoreRange = std::vector<std::int32_t>{10, 20, 30};
    goal.extraGoals = std::vector<Scheme::ExtraGoalData>{{Scheme::ExtraGoalType::Score, 0, 25}};
    Game::Cfg::allGoals.emplace();
    Game::Cfg::levelGoals.emplace().goalsEn.emplace()[std::to_string(level.level)] = goal;
}

// A new player in a store of its own, for the HUD and the level's progress.
std::filesystem::path LoadPlayer() {
    const std::filesystem::path store =
        std::filesystem::temp_directory_path() / ("level_screen_shot_" + std::to_string(::getpid()) + ".db");
    KeyValueStore::Open(store);
    Game::Cfg::profile.emplace().livesLimit = 5;
    Game::Profile::LoadSettings();
    Game::Profile::LoadLocal();
    return store;
}

void RunSeconds(double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame)
        Host::RunFrame();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: level_screen_shot OUTPUT.png\n");
        return 2;
    }
    auto backend = SdlBackend::Create({});
    if (!backend)
        return 1;
    Host::SetBackend(backend.get());
    Host::SetTargetFrameRate(60);
    UISystem::Install();
    RenderSystem::Install(*backend);
    Tweens::Install();
    SetUpWords();
    const std::filesystem::path store = LoadPlayer();
    VardixGames::Lang::Lang::RegisterDefaultParsers();
    VardixGames::Lang::Lang::LoadLanguage("en");
    GameObject::Create("Application")->AddComponent<Game::Application>();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>()->SetReferenceResolution({1080, 1920});
    Game::LevelPanel::Build(canvas);
    auto& field = *Game::LevelPanel::instance->field;
    const Scheme::LevelData level = FixtureLevel();
    SetUpGoals(level);
    Game::LevelPanel::instance->OnShow(Tav::ShowData{level});
    RunSeconds(1.5);
    for (char16_t letter : {u'C', u'A'})
        for (auto* card : std::vector<Game::CardBehaviour*>(field.Cards()))
            if (card->CardData().letter == letter)
                card->UseCard(false);
    RunSeconds(0.6);
    const bool written = SmokeWindow::Screenshot(*backend, argv[1]);
    SmokeWindow::Close(backend);
    KeyValueStore::Close();
    std::filesystem::remove(store);
    return written ? 0 : 1;
}
