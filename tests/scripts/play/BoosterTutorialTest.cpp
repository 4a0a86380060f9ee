#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/SystemInfo.h"
#include "engine/base/Utf8.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "libs/core/Stats.h"
#include "scripts/level/CardField.h"
#include "scripts/level/InputBoardBehaviour.h"
#include "scripts/level/LevelController.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/profile/TutorialProgress.h"
#include "scripts/stats/BalanceChangeEvent.h"
#include "scripts/tutorial/tutorials/BoosterTutorial.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/level/LevelPanel.h"
#include "scripts/ui/level/boosters/BoostersBehaviour.h"
#include "scripts/ui/level/boosters/WildCardBoosterBehaviour.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestFolder.h"
#include "tests/support/game/GameFixture.h"
#include "tests/support/play/TestPlayer.h"
#include "tests/support/play/TutorialGuide.h"

namespace Game {
namespace {

LevelPanel& Screen() {
    return *LevelPanel::instance;
}

BoostersBehaviour& Boosters() {
    return *Screen().boosters;
}

std::int32_t PlayingLevel() {
    return UI::LevelPanel.isShow && LevelController::LevelData() ? LevelController::LevelData()->level : 0;
}

// A tutorial's gift as the statistics saw it, with whether the overlay was up by then.
struct Gift {
    std::string item;
    std::int32_t amount;
    bool overlayShown;
};

// A player's game in one language with the booster tutorials ahead, started through the real
// start-up and followed by taps where the hand points.
class BoosterTutorialTest : public ::testing::TestWithParam<std::string> {
protected:
    BoosterTutorialTest()
        : game(folder.StoreFile()),
          onBalance_([this](const BalanceChangeEvent& event) { OnBalance(event); }) {}
    ~BoosterTutorialTest() override { VardixGames::Core::Stats::Remove<BalanceChangeEvent>(onBalance_); }

    TestSupport::FrameDriver& Driver() { return game.Driver(); }
    const std::string& Language() const { return GetParam(); }

    void Boot() {
        game.Boot();
        TestSupport::TestPlayer::RepeatTheDraws();
        Engine::SystemInfo::Facts facts = Engine::SystemInfo::Current();
        facts.languageCode = Language();
        Engine::SystemInfo::Set(facts);
        guide.emplace(Driver());
        // The boot forgot every listener of the bus.
        VardixGames::Core::Stats::Add<BalanceChangeEvent>(onBalance_);
        ASSERT_TRUE(game.StepUntilStarted());
        Driver().StepFrame();
    }

    // At the main menu of a player at this level, the profile changed by `prepare` and saved
    // before the restart.
    void BootToMenuAt(std::int32_t level, const std::function<void()>& prepare = {}) {
        Boot();
        Profile::levels->data->currentLevel = level;
        Profile::levels->SaveLocal();
        if (prepare) {
            prepare();
            Profile::items->SaveLocal();
            Profile::tutorialProgress->SaveLocal();
        }
        Boot();
        ASSERT_TRUE(UI::MainMenuPanel.isShow);
        gifts.clear();
    }

    // From the menu through the pre-level popup into the current level.
    void EnterLevel() {
        const std::int32_t level = Profile::levels->CurrentLevel();
        ASSERT_TRUE(Driver().StepUntil([] { return Engine::EventSystem::IsEnabled(); }));
        ASSERT_TRUE(Driver().Tap("Panels/FrontCanvas/MainMenuPanel/LevelButton"));
        ASSERT_TRUE(Driver().StepUntil([] { return UI::PrelevelPanel.isShow; }, 60));
        ASSERT_TRUE(Driver().Tap("Panels/FrontCanvas/PrelevelPanel/Window/PlayButton"));
        ASSERT_TRUE(Driver().StepUntil([level] { return PlayingLevel() == level; }, 60));
    }

    void TapCentreOf(const Engine::GameObject& object) {
        Driver().TapAt(TestSupport::FrameDriver::ScreenCentreOf(object));
        Driver().StepSeconds(0.3);
    }

    static bool Recorded(const std::string& name) { return Profile::tutorialProgress->IsCompleted(name); }
    static std::int32_t Stock(const std::string& item) { return Profile::items->GetCount(item); }

    TestSupport::TestFolder folder;
    TestSupport::GameFixture game;
    std::optional<TestSupport::TutorialGuide> guide;
    // The tutorial's gifts since the last boot to the menu.
    std::vector<Gift> gifts;

private:
    void OnBalance(const BalanceChangeEvent& event) {
        if (event.income && event.source.type == BalanceChangeSource::TypeFree &&
            event.source.name == BalanceChangeSource::SourceTutorial)
            gifts.push_back({event.resource, event.amount, UI::LevelTutorialPanel.isShow});
    }

    Engine::Delegate<void(const BalanceChangeEvent&)> onBalance_;
};

TEST_P(BoosterTutorialTest, TheWildCardTutorialGivesThreeAndLeadsAWordStartedWithTheWildCard) {
    BootToMenuAt(11);
    EnterLevel();
    ASSERT_TRUE(Driver().StepUntil([this] { return guide->TipKey() == "#booster_tutorial_1"; }, 600));
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0].item, ProfileItems::BoosterWildCard);
    EXPECT_EQ(gifts[0].amount, BoosterTutorial::GiftCount);
    EXPECT_FALSE(gifts[0].overlayShown);
    EXPECT_EQ(Stock(ProfileItems::BoosterWildCard), 3);
    EXPECT_TRUE(Recorded("freeTutorialWildCard"));

    WildCardBoosterBehaviour& button = *Boosters().wildcardBtn;
    InputBoardBehaviour& board = *Screen().inputBoard;
    EXPECT_TRUE(guide->PointsAt(button.Object()));
    guide->TapPointed();
    // One tap, no popup: the wild card is on the board.
    EXPECT_FALSE(UI::UseBoosterPanel.isShow);
    ASSERT_EQ(board.InputCards().size(), 1u);
    EXPECT_EQ(InputBoardBehaviour::CurrentLetters(), "*");

    EXPECT_EQ(guide->TipKey(), "#booster_tutorial_2");
    guide->TapOk();
    const std::u16string letters = Language() == "ru" ? u"ОПРОС" : u"LIGHT";
    for (char16_t letter : letters) {
        ASSERT_TRUE(guide->HandShown());
        const Engine::GameObject* pointed = guide->PointedObject();
        guide->TapPointed();
        ASSERT_FALSE(board.InputCards().empty());
        EXPECT_EQ(board.InputCards().back()->CardData().letter, letter)
            << (pointed ? pointed->Path() : "nothing");
    }
    EXPECT_EQ(board.InputCards().size(), 6u);
    EXPECT_EQ(InputBoardBehaviour::CurrentLetters(), Language() == "ru" ? "*ОПРОС" : "FLIGHT");
    EXPECT_EQ(guide->TipKey(), "#booster_tutorial_3");

    std::vector<std::string> applied;
    const Engine::Delegate<void(const std::string&, std::int32_t)> onWord(
        [&applied](const std::string& word, std::int32_t) { applied.push_back(word); });
    LevelController::OnWordApply.Add(onWord);
    ASSERT_TRUE(Driver().Tap("Apply"));
    Driver().StepSeconds(0.5);
    LevelController::OnWordApply.Remove(onWord);
    ASSERT_EQ(applied.size(), 1u);
    if (Language() == "en") {
        EXPECT_EQ(applied[0], "FLIGHT");
    }
    EXPECT_TRUE(Driver().StepUntil([] { return !UI::LevelTutorialPanel.isShow; }, 30));
    EXPECT_TRUE(Recorded("TutorialWildCard"));
    EXPECT_EQ(Stock(ProfileItems::BoosterWildCard), 2);

    // Afterwards the button is the booster's own again: a tap asks through the use-booster popup.
    ASSERT_TRUE(Driver().StepUntil(
        [&button] { return !button.IsDisabled() && Engine::EventSystem::IsEnabled(); }, 600));
    TapCentreOf(button.Object());
    EXPECT_TRUE(UI::UseBoosterPanel.isShow);
    EXPECT_EQ(board.InputCards().size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Languages, BoosterTutorialTest, ::testing::Values("en", "ru"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace Game
