// "GuessWord" from words applied on the real level screen: what it reads before the word takes
// its cards and score, and the levels it is sent on.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "scripts/analytics/DevToDevController.h"
#include "sdk/devtodev/DevToDev.h"
#include "tests/scripts/analytics/AnalyticsTestSupport.h"
#include "tests/scripts/level/LevelScreenFixture.h"

namespace Game {
namespace {

class GuessWordTest : public Testing::LevelScreenFixture {
protected:
    GuessWordTest() {
        DevToDevController::Init();
        Profile::settings->data->language = "en";
    }

    static std::vector<std::string> GuessWords() {
        std::vector<std::string> lines;
        for (const std::string& line : Testing::Lines(Sdk::SimulatedDevToDev::Shared().Calls()))
            if (line.starts_with("CustomEvent GuessWord"))
                lines.push_back(line);
        return lines;
    }

    Testing::ScopedSetting key{"WC_DEVTODEV_APP_KEY", "0b5e7a8c-1d2f-4a3b-9c4d-5e6f7a8b9c0d"};
};

TEST_F(GuessWordTest, CountsTheWordsBeforeAndReadsCardsAndStarsBeforeTheWordIsApplied) {
    SetLevelGoal(120, {5, 15, 20});
    Play(FixtureLevel(120));
    SpellAndApply(u"CAT");
    driver.StepSeconds(1.0);
    SpellAndApply(u"DOG");
    const std::vector<std::string> words = GuessWords();
    ASSERT_EQ(words.size(), 2u);
    EXPECT_TRUE(
        words[0].starts_with(R"(CustomEvent GuessWord {"level":120,"lang":"en","num":0,"word3":"CAT",)"
                             R"("result":0,"stars":1,"word_form2":)"))
        << words[0];
    EXPECT_TRUE(
        words[1].starts_with(R"(CustomEvent GuessWord {"level":120,"lang":"en","num":1,"word3":"DOG",)"
                             R"("result":1,"stars":3,"word_form2":)"))
        << words[1];
}

TEST_F(GuessWordTest, WordsAreReportedUpToLevel120Only) {
    Play(FixtureLevel(121));
    SpellAndApply(u"CAT");
    EXPECT_TRUE(GuessWords().empty());
}

}  // namespace
}  // namespace Game
