#pragma once
// The play field with its deck wired as on the level screen, and a deck configuration of one
// plain algorithm (always T) with short price lists.

#include "engine/res/Resources.h"
#include "scripts/level/DeckCardBehaviour.h"
#include "scripts/scheme/ExtraDeckData.h"
#include "scripts/scheme/LevelGoalsData.h"
#include "scripts/ui/PanelsRoot.h"
#include "scripts/ui/Screens.h"
#include "scripts/ui/UI.h"
#include "tests/scripts/level/PlayFieldTest.h"

namespace Game::Testing {

class ExtraDeckTest : public PlayFieldTest {
protected:
    ExtraDeckTest() {
        auto& data = Cfg::extraDeck.emplace();
        data.extraDeckAmountData = Scheme::ExtraDeckAmountData{6, 12, 10, 10};
        data.addCardAmount = 2;
        data.addCardForAdAmount = 2;
        data.addCardScore = 50;
        data.addCardPrices = std::vector<std::int32_t>{100, 200, 300};
        data.returnCardPrices = std::vector<std::int32_t>{50, 70};
        Scheme::DeckAlgorithmData plain;
        plain.id = "plain";
        plain.lettersEn = std::vector<Scheme::LetterProbabilityData>{{1, "T"}};
        data.algorithms = std::vector<Scheme::DeckAlgorithmData>{plain};
        // Level 8 is of medium difficulty, every other level easy.
        auto& goals = Cfg::levelGoals.emplace();
        goals.difficultyEnCustom.emplace();
        (*goals.difficultyEnCustom)["8"] = Scheme::GoalDifficultyType::Medium;
        deck->field = field;
        deck->extraGoal = extraGoal;
        Profile::items->AccrueItem(ProfileItems::Coins, 1000, {});
        // The popups the deck opens, as placeholders on the shell's canvases.
        Engine::Resources::Reset();
        UI::Reset();
        Screens::Register();
        PanelsRoot::Build();
    }

    ~ExtraDeckTest() override {
        Cfg::extraDeck.reset();
        Cfg::levelGoals.reset();
        UI::Reset();
        Engine::Resources::Reset();
    }

    // A level of two open cards; the deck deals with it.
    void LoadWithDeck(std::int32_t number = 7, const char* preset = nullptr,
                      const char* algorithm = "plain") {
        Scheme::LevelData level;
        level.level = number;
        level.cards = std::vector<Scheme::CardData>{Card(0, 0, 0, u'C'), Card(3, 0, 0, u'A')};
        if (preset)
            level.extraDeckPreset = preset;
        field->LoadLevel(level, {});
        deck->SetDeck(algorithm, level.extraDeckPreset, 0.0f, {});
        Step(2.0);
    }

    std::int32_t Coins() const { return Profile::items->GetCount(ProfileItems::Coins); }
    char16_t Letter(const DeckCardBehaviour* card) const { return card ? card->CardData().letter : 0; }
    void Tap(CardBehaviour& card) { PlayFieldTest::Tap(card); }
};

}  // namespace Game::Testing
