#include "tests/scripts/ui/level/boosters/BoosterScreenTest.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "libs/lang/Lang.h"
#include "libs/tav/PanelBehaviour.h"
#include "scripts/audio/SoundController.h"
#include "scripts/core/Application.h"
#include "scripts/dictionary/DictionaryData.h"
#include "scripts/level/LevelController.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/scheme/AdsConfigData.h"
#include "scripts/scheme/AllGoalsData.h"
#include "scripts/scheme/AlphabetData.h"
#include "scripts/scheme/LevelGoalsData.h"
#include "scripts/ui/PanelsRoot.h"
#include "scripts/ui/Screens.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/level/boosters/UseBoosterPanel.h"

namespace Game::Testing {

namespace {

// Stands in for the panels the boosters open, counting each show.
class CountingPanel : public Tav::PanelBehaviour {
public:
    static inline std::vector<const Tav::Panel*> shown;
    static Engine::GameObject* Build(Engine::GameObject* parent) {
        auto* root = Engine::GameObject::Create("CountingPanel", parent);
        root->AddComponent<CountingPanel>();
        return root;
    }
    void OnShow(const Tav::ShowData&) override { shown.push_back(panel); }
};

std::shared_ptr<Engine::AudioClip> RecordedClip(const char* name) {
    return std::make_shared<Engine::AudioClip>(name, Engine::AudioDevice::Recorder(),
                                               std::make_shared<bool>(true));
}

}  // namespace

BoosterScreenTest::BoosterScreenTest() {
    Engine::Resources::Reset();
    Engine::Resources::SetAssetsRoot(testFolder.Path() / "assets");
    UI::Reset();
    Screens::Register();
    LevelPanel::Register();
    UseBoosterPanel::Register();
    Engine::Resources::RegisterBuilder(UI::BankPanel.resourcePath,
                                       Engine::Resources::Builder(&CountingPanel::Build));
    CountingPanel::shown.clear();
    CopyShippedConfiguration();
    VardixGames::Lang::Lang::RegisterDefaultParsers();
    VardixGames::Lang::Lang::LoadLanguage("en");

    auto& alphabet = Cfg::alphabet.emplace();
    alphabet.vowels = "AEIOU";
    alphabet.letters.emplace();
    for (char16_t letter : std::u16string(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ*"))
        alphabet.letters->push_back({letter, letter == u'*' ? 0 : 1});
    alphabet.Init();
    Cfg::dictionary.emplace("CAT\nDOG\n");
    Cfg::levelGoals.emplace();
    Cfg::allGoals.emplace();
    // Leaving a level asks the ads configuration whether an interstitial follows.
    Cfg::ads.emplace();
    InputBoardBehaviour::Reset();

    Engine::AudioDevice::UseBackend(std::make_unique<Engine::NullAudioBackend>());
    auto* main = Engine::GameObject::Create("Application");
    auto* app = main->AddComponent<Application>();
    main->AddComponent<VardixGames::UI::SoundController>();
    auto& sounds = app->sounds;
    for (auto [clip, name] : std::vector<std::pair<VardixGames::UI::SingleAudioClip*, const char*>>{
             {&sounds.tapBtn, "tapBtn"},
             {&sounds.hummerHit, "hummerHit"},
             {&sounds.hummerExplosion, "hummerExplosion"},
             {&sounds.searchWord, "searchWord"},
             {&sounds.dealDeck, "dealDeck"},
             {&sounds.useTip, "useTip"}})
        clip->clip = RecordedClip(name);
    PanelsRoot::Build();
    LevelController::showWinPanel = [this](const Scheme::LevelData&, bool) { ++winPanels; };
    VardixGames::Core::Stats::Add<UseBoosterEvent>([this](const UseBoosterEvent& e) { events.push_back(e); });
    driver.StepFrame();
}

BoosterScreenTest::~BoosterScreenTest() {
    InputBoardBehaviour::Reset();
    UI::Reset();
    Engine::Resources::Reset();
    Engine::AudioDevice::Reset();
}

std::string BoosterScreenTest::OnScreen(const std::string& path) {
    return "Panels/LevelFieldCanvas/LevelPanel/" + path;
}

void BoosterScreenTest::Play(std::int32_t number, const std::vector<Scheme::CardData>& cards,
                             const std::string& deckLetters) {
    Scheme::LevelData level;
    level.level = number;
    level.cards = cards;
    if (!deckLetters.empty())
        level.extraDeckPreset = deckLetters;
    LevelController::PlayLevel(level);
    // Play begins once the field and the deck are dealt; the last cards land a moment later.
    ASSERT_TRUE(driver.StepUntil([] { return !LevelController::IsPaused(); }));
    driver.StepSeconds(0.5);
}

void BoosterScreenTest::EndLevel() {
    LevelController::FinishLevel();
    UI::LevelPanel.Close();
    driver.StepSeconds(0.5);
}

void BoosterScreenTest::SetStock(const std::string& item, std::int32_t count) {
    Profile::items->SetCountByCheat(item, count);
}

std::int32_t BoosterScreenTest::Stock(const std::string& item) {
    return Profile::items->GetCount(item);
}

CardBehaviour& BoosterScreenTest::CardOf(char16_t letter) const {
    for (auto* card : Field().Cards())
        if (card->CardData().letter == letter)
            return *card;
    throw std::runtime_error("no such card");
}

void BoosterScreenTest::TapCard(char16_t letter) {
    TapCard(CardOf(letter));
}

void BoosterScreenTest::TapCard(CardBehaviour& card) {
    const auto corners = card.Object().Transform().WorldCorners();
    driver.TapAt({(corners[0].x + corners[2].x) / 2, corners[0].y + (corners[2].y - corners[0].y) / 4});
    driver.StepSeconds(0.4);
}

bool BoosterScreenTest::TapButton(const std::string& path) {
    const bool tapped = driver.Tap(path);
    driver.StepSeconds(0.3);
    return tapped;
}

void BoosterScreenTest::Use(const std::string& id) {
    ASSERT_TRUE(TapButton(OnScreen("Boosters/Booster_" + id + "/Button")));
    ASSERT_TRUE(TapButton("Panels/FrontCanvas/UseBoosterPanel/Window/Use"));
    driver.StepSeconds(0.5);
}

std::size_t BoosterScreenTest::Plays(const std::string& clip) {
    std::size_t count = 0;
    for (const auto& play : Engine::AudioDevice::Recorder()->Plays())
        count += play.clip == clip ? 1 : 0;
    return count;
}

std::size_t BoosterScreenTest::Shows(const Tav::Panel& panel) {
    return static_cast<std::size_t>(
        std::count(CountingPanel::shown.begin(), CountingPanel::shown.end(), &panel));
}

}  // namespace Game::Testing
