// The game's flags from the shipped settings, and the configured list at start-up.

#include "scripts/core/Flags.h"

#include <gtest/gtest.h>

#include "scripts/core/Cfg.h"
#include "scripts/scheme/FlagsConfigData.h"
#include "scripts/scheme/SchemeContext.h"
#include "tests/support/FreshGame.h"

namespace {

using Game::Flags;

class FlagsFixture : public ::testing::Test {
protected:
    void TearDown() override { TestSupport::FreshGame::Reset(); }
};

TEST_F(FlagsFixture, TheShippedSettingsKnowEveryFlagWithItsShippedState) {
    VardixGames::AB::FlagsData& data = Flags::data();
    EXPECT_EQ(data.GetAvailableFlags(),
              (std::vector<std::string>{"wildCardsDisabled", "lockCardsDisabled", "reuseCardsDisabled",
                                        "shufflerCardsDisabled", "multiplierCardsDisabled", "hardLevelsUI",
                                        "paidHint"}));
    EXPECT_FALSE(data.protectFromChanges);
    EXPECT_FALSE(Flags::wildCardsDisabled() || Flags::lockCardsDisabled() || Flags::reuseCardsDisabled() ||
                 Flags::shufflerCardsDisabled() || Flags::multiplierCardsDisabled());
    EXPECT_TRUE(Flags::hardLevelsUI() && Flags::paidHint());
}

TEST_F(FlagsFixture, PropertiesWriteTheSetThatTheCardRulesRead) {
    Flags::lockCardsDisabled(true);
    EXPECT_TRUE(Flags::data().HasFlag("lockCardsDisabled"));
    EXPECT_TRUE(Scheme::SchemeContext::IsFlagSet("lockCardsDisabled"));
    Flags::paidHint(false);
    EXPECT_FALSE(Flags::paidHint());
    Flags::Reset();
    EXPECT_FALSE(Scheme::SchemeContext::IsFlagSet("lockCardsDisabled"));
    EXPECT_FALSE(Flags::lockCardsDisabled());
}

TEST_F(FlagsFixture, AFlagsRecordWithoutAListClearsTheSet) {
    Scheme::SchemeContext::SetLanguageSource([] { return std::string("en"); });
    Game::Cfg::Init(false);
    ASSERT_TRUE(Game::Cfg::flags);
    Flags::data().Load(Game::Cfg::flags->list);
    ASSERT_TRUE(Flags::hardLevelsUI() && Flags::paidHint());
    Game::Cfg::flags->list.reset();
    Flags::data().Load(Game::Cfg::flags->list);
    EXPECT_FALSE(Flags::hardLevelsUI() || Flags::paidHint());
}

}  // namespace
