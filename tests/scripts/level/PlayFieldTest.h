#pragma once
// A level screen in miniature for play tests: a field of bare cards, the input board, the goal
// widget and the deck on a frame driver, with a short alphabet and word list.

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "scripts/core/Application.h"
#include "scripts/core/Cfg.h"
#include "scripts/dictionary/DictionaryData.h"
#include "scripts/level/CardField.h"
#include "scripts/level/ExtraDeckBehaviour.h"
#include "scripts/level/ExtraGoalBehaviour.h"
#include "scripts/level/InputBoardBehaviour.h"
#include "scripts/level/LevelGoalComponent.h"
#include "scripts/scheme/AlphabetData.h"
#include "tests/scripts/level/LevelsTest.h"
#include "tests/support/LevelCard.h"

namespace Game::Testing {

class PlayFieldTest : public LevelsTest {
protected:
    PlayFieldTest() {
        auto& alphabet = Cfg::alphabet.emplace();
        alphabet.vowels = "AEIO";
        alphabet.letters.emplace();
        for (const auto& [letter, score] : std::vector<std::pair<char16_t, int>>{
                 {u'A', 1}, {u'C', 3}, {u'T', 1}, {u'S', 1}, {u'O', 1}, {u'D', 2}, {u'G', 2}, {u'*', 0}})
            alphabet.letters->push_back({letter, score});
        alphabet.Init();
        Cfg::dictionary.emplace("CAT\nCATS\nACT\nDOG\nGOD\nDOGS\n");
        InputBoardBehaviour::Reset();

        Engine::GameObject::Create("Application")->AddComponent<Application>();
        auto* screen = Engine::GameObject::Create("LevelScreen");
        field = Engine::GameObject::Create("Field", screen)->AddComponent<CardField>();
        board = Engine::GameObject::Create("InputBoard", screen)->AddComponent<InputBoardBehaviour>();
        goal = Engine::GameObject::Create("Goal", screen)->AddComponent<LevelGoalComponent>();
        deck = Engine::GameObject::Create("Deck", screen)->AddComponent<ExtraDeckBehaviour>();
        extraGoal = Engine::GameObject::Create("ExtraGoal", screen)->AddComponent<ExtraGoalBehaviour>();
        field->inputBoard = board;
        field->extraDeck = deck;
        field->goal = goal;
        board->field = field;
        board->extraDeck = deck;
        board->extraGoal = extraGoal;
        field->Initialize();
    }

    ~PlayFieldTest() override {
        Cfg::alphabet.reset();
        Cfg::dictionary.reset();
        InputBoardBehaviour::Reset();
    }

    // Loads the cards as a level and waits for the deal.
    void Load(const std::vector<Scheme::CardData>& cards, std::int32_t number = 7) {
        Scheme::LevelData level;
        level.level = number;
        level.cards = cards;
        field->LoadLevel(level, {});
        Step(2.0);
    }

    void Step(double seconds) { driver.StepSeconds(seconds); }

    CardBehaviour& At(std::size_t index) { return *field->Cards().at(index); }
    void Tap(CardBehaviour& card) {
        Engine::PointerEventData data;
        card.OnPointerClick(data);
    }

    CardField* field = nullptr;
    InputBoardBehaviour* board = nullptr;
    LevelGoalComponent* goal = nullptr;
    ExtraDeckBehaviour* deck = nullptr;
    ExtraGoalBehaviour* extraGoal = nullptr;
};

}  // namespace Game::Testing
