/*
 * Works the level editor's main screen by taps and typed text, then compares the field, the number
 * input and the log and info texts with expected values. Some tests load a shipped level by number
 * and check it against the copy ShippedLevel reads from the chapter file. Others hand a built
 * level to Debug().LoadLevel and tap Config, which fills the log with key and lock findings and
 * the info text with card counts. The key and lock cases share one parameterised test body, which
 * compares the whole log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "libs/json/JsonUtils.h"
#include "scripts/core/Application.h"
#include "scripts/core/Cfg.h"
#include "scripts/level/ExtraDeckBehaviour.h"
#include "scripts/level/LevelController.h"
#include "scripts/level/leveleditor/LevelEditorController.h"
#include "scripts/scheme/ChapterData.h"
#include "scripts/scheme/ExtraDeckData.h"
#include "scripts/scheme/LevelGoalsData.h"
#include "tests/support/LevelCard.h"
#include "tests/support/editor/EditorFixture.h"

namespace Game {
namespace {

using Testing::Card;

// The level of that number in the shipped chapter file of the language.
Scheme::LevelData ShippedLevel(const std::string& folder, const std::string& file, std::int32_t number) {
    // The path is put together from the language folder and the file, so "Ru" and
    // "chapter_1_lv1-25.json" load "Levels/Ru/chapter_1_lv1-25.json".
    auto chapter =
        VardixGames::Json::JsonUtils::LoadResource<Scheme::ChapterData>("Levels/" + folder + "/" + file);
    for (const Scheme::LevelData& level : *chapter->levels)
        if (level.level == number)
            return level;
    // A number the file does not hold throws, which gtest reports as a failed test, so a wrong
    // file name or number cannot pass as an empty level.
    throw std::runtime_error("no level " + std::to_string(number));
}

class LevelDebugTest : public TestSupport::EditorFixture {};

TEST_F(LevelDebugTest, EditorModeOpensTheEditorInPlaceOfThePreloader) {
    EXPECT_TRUE(Application::isEditor);
    EXPECT_EQ(Driver().Find("PreloaderPanel"), nullptr);
    EXPECT_NE(Driver().Find("LevelEditor"), nullptr);
    EXPECT_EQ(Driver().TextOf("Lang"), "RU");
    EXPECT_EQ(Driver().TextOf("LayerText"), "Layer: 0");
}

TEST_F(LevelDebugTest, LevelInputLoadsTheChapterLevelOrAnEmptyOneAndRestoresTheNumberOnText) {
    EnterLevel("7");
    const Scheme::LevelData shipped = ShippedLevel("Ru", "chapter_1_lv1-25.json", 7);
    EXPECT_EQ(Field().GetLevelData(), shipped);
    EXPECT_EQ(LevelInputText(), "7");

    // Text that is no number must leave level 7 in place: the input goes back to "7" and the field
    // keeps its number and its card count.
    EnterLevel("abc");
    EXPECT_EQ(LevelInputText(), "7");
    EXPECT_EQ(Field().GetLevelData().level, 7);
    EXPECT_EQ(Field().Cards().size(), shipped.cards->size());

    // No chapter holds level 0: a new empty level of that number.
    EnterLevel("0");
    EXPECT_EQ(Field().GetLevelData().level, 0);
    EXPECT_TRUE(Field().Cards().empty());
    EXPECT_EQ(LevelInputText(), "0");
}

TEST_F(LevelDebugTest, LevelInputFollowsALevelLoadedFromTheConfigPanel) {
    EnterLevel("7");
    Driver().Tap("Config");
    Driver().StepFrame();
    // Level 12 is loaded while 7 is on the field, so the 13 after Forward can only be counted from
    // the loaded level; stepping from the typed number would give 8.
    Scheme::LevelData other = ShippedLevel("Ru", "chapter_1_lv1-25.json", 12);
    auto* json = Driver().Find("LevelConfigPanel")->GetComponentInChildren<Engine::InputField>();
    ASSERT_NE(json, nullptr);
    json->SetText(VardixGames::Json::JsonUtils::GetJsonStringPretty(other));
    Driver().Tap("LoadButton");
    Driver().StepFrame();
    EXPECT_EQ(Field().GetLevelData(), other);
    EXPECT_EQ(LevelInputText(), "12");
    // Stepping goes on from there.
    Driver().Tap("Forward");
    EXPECT_EQ(LevelInputText(), "13");
}

// From 2 the path is Forward to 3, Backward twice to 1, and a last Backward that has no level to
// go to, so both field and input stay at 1.
TEST_F(LevelDebugTest, StepsThroughExistingLevelsOnly) {
    EnterLevel("2");
    Driver().Tap("Forward");
    EXPECT_EQ(Field().GetLevelData(), ShippedLevel("Ru", "chapter_1_lv1-25.json", 3));
    EXPECT_EQ(LevelInputText(), "3");
    Driver().Tap("Backward");
    Driver().Tap("Backward");
    EXPECT_EQ(Field().GetLevelData().level, 1);
    // Level 0 does not exist.
    Driver().Tap("Backward");
    EXPECT_EQ(Field().GetLevelData().level, 1);
    EXPECT_EQ(LevelInputText(), "1");
}

TEST_F(LevelDebugTest, LanguageButtonAlternatesAndLoadsThatLanguagesChaptersAndAlphabet) {
    // The language code is static state of LevelEditorController, shared by whatever reads it; the
    // second tap further down turns it back to Russian.
    Driver().Tap("Lang");
    EXPECT_EQ(LevelEditorController::LangCode, "en");
    EXPECT_EQ(Driver().TextOf("Lang"), "EN");
    EnterLevel("1");
    EXPECT_EQ(Field().GetLevelData(), ShippedLevel("En", "chapter_1_lv1-25.json", 1));
    // One letter of each alphabet shows which keyboard is up: with English the Q key is found and
    // Ж is not, and after the second tap Ж is there again.
    EXPECT_NE(Driver().Find("LevelEditor/Keyboard/KeyQ"), nullptr);
    EXPECT_EQ(Driver().Find("LevelEditor/Keyboard/KeyЖ"), nullptr);

    Driver().Tap("Lang");
    EXPECT_EQ(Driver().TextOf("Lang"), "RU");
    EnterLevel("1");
    EXPECT_EQ(Field().GetLevelData(), ShippedLevel("Ru", "chapter_1_lv1-25.json", 1));
    EXPECT_NE(Driver().Find("LevelEditor/Keyboard/KeyЖ"), nullptr);
}

// One row of the validation table. The name becomes part of the gtest test name, so it has to be
// unique and made of letters and digits; the log is the complete expected text with findings split
// by line breaks, and empty when the cards are in order.
struct ValidationCase {
    const char* name;
    std::vector<Scheme::CardData> cards;
    std::string log;
};

class ValidationTest : public LevelDebugTest, public ::testing::WithParamInterface<ValidationCase> {};

TEST_P(ValidationTest, ConfigButtonWritesTheKeyAndLockFindingsIntoTheLog) {
    Scheme::LevelData level;
    level.level = 9;
    level.cards = GetParam().cards;
    // The level goes straight onto the field without any chapter file, so its number 9 only fills
    // the field in. The findings are read after the Config tap.
    Debug().LoadLevel(level);
    Driver().Tap("Config");
    EXPECT_NE(Driver().Find("LevelConfigPanel"), nullptr);
    EXPECT_EQ(Debug().logField->GetText(), GetParam().log);
}

// Duplicates are reported once per copy, not once per number. In the first case two k-2 keys give
// two duplicate lines, and the lock one layer up at 1,1 overlaps the key at 0,0 but not the one at
// 6,0, which gives a single covered line ahead of them. In the last case the key and lock share a
// number and do not overlap, so nothing is logged.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValidationTest,
    ::testing::Values(
        // The lock lies on the first key of its number; the key is there twice.
        ValidationCase{"CoveredAndDuplicatedKey",
                       {Card(0, 0, 0, u'А', "k-2"), Card(6, 0, 0, u'Б', "k-2"), Card(1, 1, 1, u'В', "l-2")},
                       "Ключ k-2 перекрыт замком!\nДубликат ключа k-2\nДубликат ключа k-2"},
        ValidationCase{"LoneLock", {Card(0, 0, 0, u'А', "l-5")}, "Отсутсвует ключ k-5"},
        ValidationCase{"LoneKey", {Card(0, 0, 0, u'А', "k-5")}, "Отсутсвует замок l-5"},
        ValidationCase{"DuplicatedLock",
                       {Card(0, 0, 0, u'А', "l-3"), Card(4, 0, 0, u'Б', "l-3"), Card(8, 0, 0, u'В', "k-3")},
                       "Дубликат замка l-3\nДубликат замка l-3"},
        ValidationCase{"PairApart", {Card(0, 0, 0, u'А', "l-1"), Card(4, 4, 1, u'Б', "k-1")}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Six cards give the counts: Ж and З make the two 5-point letters, Ш and Щ the two of 6 or more,
// while А and Б are in neither group. The two "w" cards, k-1 and l-1 each get their kind's line,
// and "x-9" gets none. The log stays empty because k-1 and l-1 are a pair.
TEST_F(LevelDebugTest, StatisticsCountHardLettersAndSpecialKindsInTheirFirstOrder) {
    Scheme::LevelData level;
    level.level = 9;
    // Ж and З score 5, Ш and Щ more; the wild cards come before the key.
    level.cards =
        std::vector{Card(0, 0, 0, u'Ж', "w"), Card(2, 0, 0, u'З'),        Card(4, 0, 0, u'Ш', "k-1"),
                    Card(6, 0, 0, u'Щ', "w"), Card(8, 0, 0, u'А', "x-9"), Card(0, 2, 0, u'Б', "l-1")};
    Debug().LoadLevel(level);
    Driver().Tap("Config");
    EXPECT_EQ(Debug().infoField->GetText(),
              "Сложных букв (5 очков): 2\nОчень сложных букв (6+ очков): 2\nКарт Шальных: 2\nКарт Ключей: 1\n"
              "Карт Замков: 1");
    EXPECT_EQ(Debug().logField->GetText(), "");
}

TEST_F(LevelDebugTest, DeckMenuListsTheAlgorithmsAndDealsTheDeckForTheFieldsLevel) {
    EnterLevel("7");
    const auto& algorithms = *Cfg::extraDeck->algorithms;
    ASSERT_GE(algorithms.size(), 2u);
    Driver().Tap("DeckAlgorithm");
    ASSERT_EQ(Debug().DeckAlgorithmButtons().size(), algorithms.size());
    // The second algorithm is picked, hence the size check above; a tap that merely left the first
    // one in use would fail the checks below.
    const std::string id = *algorithms[1].id;
    EXPECT_EQ(Driver().TextOf("Algorithm " + id), id);

    Driver().Tap("Algorithm " + id);
    EXPECT_FALSE(Debug().DeckAlgorithmsShown());
    EXPECT_EQ(Driver().Find("Algorithm " + id), nullptr);
    EXPECT_EQ(Driver().TextOf("DeckAlgorithm"), id);
    // No level runs in the editor: the deck takes its size from level 7 on the field.
    ASSERT_EQ(LevelController::LevelData(), nullptr);
    // Addresses are compared, so the deck must point at the entry inside Cfg::extraDeck and not at
    // an equal copy.
    EXPECT_EQ(Debug().extraDeck->DeckAlgorithm(), &algorithms[1]);
    // The dealt deck is split into covered and uncovered cards, and only their sum is comparable
    // with the configured amount for the level's difficulty. The check for more than zero keeps
    // two empty results from passing as equal.
    const std::int32_t cards = Debug().extraDeck->CoveredCardsCount() +
                               static_cast<std::int32_t>(Debug().extraDeck->UncoveredCards().size());
    EXPECT_EQ(cards, ExtraDeckBehaviour::Data().GetCardsAmount(
                         Field().LevelData().GetDifficultyType(*Cfg::levelGoals)));
    EXPECT_GT(cards, 0);

    // Built once, shown and hidden again.
    Driver().Tap("DeckAlgorithm");
    EXPECT_NE(Driver().Find("Algorithm " + id), nullptr);
    EXPECT_EQ(Debug().DeckAlgorithmButtons().size(), algorithms.size());
}

}  // namespace
}  // namespace Game
