#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "libs/json/JsonUtils.h"
#include "scripts/core/Application.h"
#include "scripts/core/Cfg.h"
#include "scripts/level/leveleditor/LevelEditorController.h"
#include "scripts/scheme/ChapterData.h"
#include "tests/support/LevelCard.h"
#include "tests/support/editor/EditorFixture.h"

namespace Game {
namespace {

using Testing::Card;

// The level of that number in the shipped chapter file of the language.
Scheme::LevelData ShippedLevel(const std::string& folder, const std::string& file, std::int32_t number) {
    auto chapter =
        VardixGames::Json::JsonUtils::LoadResource<Scheme::ChapterData>("Levels/" + folder + "/" + file);
    for (const Scheme::LevelData& level : *chapter->levels)
        if (level.level == number)
            return level;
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
    Driver().Tap("Lang");
    EXPECT_EQ(LevelEditorController::LangCode, "en");
    EXPECT_EQ(Driver().TextOf("Lang"), "EN");
    EnterLevel("1");
    EXPECT_EQ(Field().GetLevelData(), ShippedLevel("En", "chapter_1_lv1-25.json", 1));
    EXPECT_NE(Driver().Find("LevelEditor/Keyboard/KeyQ"), nullptr);
    EXPECT_EQ(Driver().Find("LevelEditor/Keyboard/KeyЖ"), nullptr);

    Driver().Tap("Lang");
    EXPECT_EQ(Driver().TextOf("Lang"), "RU");
    EnterLevel("1");
    EXPECT_EQ(Field().GetLevelData(), ShippedLevel("Ru", "chapter_1_lv1-25.json", 1));
    EXPECT_NE(Driver().Find("LevelEditor/Keyboard/KeyЖ"), nullptr);
}

}  // namespace
}  // namespace Game
