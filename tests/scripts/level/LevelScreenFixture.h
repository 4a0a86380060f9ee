#pragma once
// The real level screen on the shell for play tests: a short alphabet and word list, the level
// goals of the fixture levels, and taps on the cards and buttons as a player would make them.

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "scripts/core/Application.h"
#include "scripts/core/Cfg.h"
#include "scripts/dictionary/DictionaryData.h"
#include "scripts/level/CardField.h"
#include "scripts/level/InputBoardBehaviour.h"
#include "scripts/level/LevelController.h"
#include "scripts/scheme/AdsConfigData.h"
#include "scripts/scheme/AllGoalsData.h"
#include "scripts/scheme/AlphabetData.h"
#include "scripts/scheme/ExtraDeckData.h"
#include "scripts/scheme/LevelGoalsData.h"
#include "scripts/scheme/StarsGiftData.h"
#include "scripts/ui/PanelsRoot.h"
#include "scripts/ui/Screens.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/level/LevelPanel.h"
#include "scripts/ui/menu/GoodsReceivingPanel.h"
#include "tests/scripts/level/LevelsTest.h"
#include "tests/support/LevelCard.h"

namespace Game::Testing {

class LevelScreenFixture : public LevelsTest {
protected:
    LevelScreenFixture() {
        Engine::Resources::Reset();
        UI::Reset();
        Screens::Register();
        LevelPanel::Register();
        GoodsReceivingPanel::Install();
        auto& alphabet = Cfg::alphabet.emplace();
        alphabet.vowels = "AO";
        alphabet.letters.emplace();
        for (const auto& [letter, score] : std::vector<std::pair<char16_t, int>>{
                 {u'A', 1}, {u'C', 3}, {u'T', 1}, {u'O', 1}, {u'D', 2}, {u'G', 2}, {u'*', 0}})
            alphabet.letters->push_back({letter, score});
        alphabet.Init();
        Cfg::dictionary.emplace("CAT\nDOG\n");
        Cfg::levelGoals.emplace();
        Cfg::allGoals.emplace();
        Cfg::extraDeck.emplace();
        Cfg::ads.emplace();
        Cfg::starsGift.emplace().ExtraGoalReward = 50;
        InputBoardBehaviour::Reset();
        Engine::GameObject::Create("Application")->AddComponent<Application>();
        PanelsRoot::Build();
        LevelController::showWinPanel = [this](const Scheme::LevelData&, bool) { ++winPanels; };
        driver.StepFrame();
    }

    ~LevelScreenFixture() override {
        InputBoardBehaviour::Reset();
        UI::Reset();
        Engine::Resources::Reset();
    }

    // D O G on the bottom layer, each half covered by C A T above: CAT scores 2 x 5, DOG 2 x 5.
    static Scheme::LevelData FixtureLevel(std::int32_t number = 7) {
        Scheme::LevelData level;
        level.level = number;
        level.cards =
            std::vector<Scheme::CardData>{Card(1, 2, 0, u'D'), Card(3, 2, 0, u'O'), Card(5, 2, 0, u'G'),
                                          Card(1, 3, 1, u'C'), Card(3, 3, 1, u'A'), Card(5, 3, 1, u'T')};
        return level;
    }

    // The level's own star thresholds and extra goal in the "level_goals" configuration.
    static void SetLevelGoal(std::int32_t level, std::vector<std::int32_t> scoreRange,
                             std::optional<Scheme::ExtraGoalData> extraGoal = std::nullopt) {
        Scheme::GoalData goal;
        goal.scoreRange = std::move(scoreRange);
        goal.extraGoals.emplace();
        if (extraGoal)
            goal.extraGoals->push_back(*extraGoal);
        auto& goals = Cfg::levelGoals->goalsEn;
        if (!goals)
            goals.emplace();
        (*goals)[std::to_string(level)] = goal;
    }

    // Plays the level and waits for the deal.
    void Play(const Scheme::LevelData& level) {
        LevelController::PlayLevel(level);
        driver.StepSeconds(1.0);
        ASSERT_NE(LevelPanel::instance, nullptr);
    }

    LevelPanel& Screen() { return *LevelPanel::instance; }

    CardBehaviour& CardOf(char16_t letter) {
        for (auto* card : LevelPanel::instance->field->Cards())
            if (card->CardData().letter == letter)
                return *card;
        throw std::runtime_error("no such card");
    }

    // At the card's lower part, which the card above it leaves free.
    void TapCard(char16_t letter) {
        const auto corners = CardOf(letter).Object().Transform().WorldCorners();
        driver.TapAt({(corners[0].x + corners[2].x) / 2, corners[0].y + (corners[2].y - corners[0].y) / 4});
        driver.StepSeconds(0.4);
    }

    // Taps the word's cards and applies it; the cards are in the air afterwards.
    void SpellAndApply(const std::u16string& word) {
        for (char16_t letter : word)
            TapCard(letter);
        ASSERT_TRUE(driver.Tap("Apply"));
        driver.StepFrames(2);
    }

    int winPanels = 0;
};

}  // namespace Game::Testing
