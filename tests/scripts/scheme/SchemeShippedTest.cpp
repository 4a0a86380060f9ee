// The shipped files of the records defined here read without error.

#include <gtest/gtest.h>

#include "libs/json/JsonUtils.h"
#include "scripts/scheme/AllGoalsData.h"
#include "scripts/scheme/AlphabetData.h"
#include "scripts/scheme/ExtraDeckData.h"
#include "scripts/scheme/LevelGoalsData.h"
#include "scripts/scheme/LevelRandomData.h"
#include "scripts/scheme/LevelReplacementData.h"
#include "scripts/scheme/ShuffleCardConfig.h"
#include "tests/scripts/scheme/SchemeTestSupport.h"

namespace {

using VardixGames::Json::JsonUtils;
using namespace Scheme;
using namespace SchemeTests;

TEST(SchemeShipped, LevelConfigurationFilesRead) {
    ExpectShipped<LevelRandomData>("Configs/level_random");
    ExpectShipped<ExtraDeckData>("Configs/extra_deck");
    ExpectShipped<LevelReplacementData>("Configs/replacements");
    ExpectShipped<LevelReplacementData>("Configs/replacements_lock_card");
    ExpectShipped<AllGoalsData>("Configs/all_goal_table");
    ExpectShipped<LevelGoalsData>("Configs/level_goals");
    ExpectShipped<ShuffleCardConfig>("Configs/shuffle_card_config");
    for (const char* language : {"Ru", "En"}) {
        std::optional<AlphabetData> alphabet = JsonUtils::LoadResource<AlphabetData>(
            std::string("Configs/Dictionary/") + language + "/alphabet");
        ASSERT_TRUE(alphabet.has_value()) << language;
        EXPECT_NO_THROW(alphabet->Init());
        EXPECT_FALSE(alphabet->GetAlphabetLetters().empty());
    }
}

}  // namespace
