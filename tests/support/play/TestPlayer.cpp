/*
 * Drives a running level through frames and screen taps. Each move waits for the screen to rest,
 * copies the live cards into a WordPlanner model, then either taps out the planned word and Apply
 * or taps the deck's pile. Both branches wait for rest again before reporting, so the next move
 * starts from a quiet screen. The level screen may vanish while frames run, so it is looked up
 * anew after stepping, and PlayLevel takes its absence as the end of the level.
 */
#include "tests/support/play/TestPlayer.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/base/Random.h"
#include "engine/ui/EventSystem.h"
#include "scripts/core/Cfg.h"
#include "scripts/dictionary/DictionaryData.h"
#include "scripts/level/CardBehaviour.h"
#include "scripts/level/CardField.h"
#include "scripts/level/DeckCardBehaviour.h"
#include "scripts/level/ExtraDeckBehaviour.h"
#include "scripts/level/InputBoardBehaviour.h"
#include "scripts/level/LevelController.h"
#include "scripts/level/LevelGoalComponent.h"
#include "scripts/ui/level/LevelPanel.h"
#include "tests/support/play/WordPlanner.h"

namespace TestSupport {

void TestPlayer::RepeatTheDraws(std::uint32_t draws) {
    Engine::Random::InitState(draws);
}

namespace {

using Game::CardBehaviour;
using Game::LevelPanel;

constexpr double kTapPause = 0.3;
constexpr int kSettleFrames = 900;

// The live level screen with its field, or null once it has gone.
LevelPanel* Screen() {
    LevelPanel* panel = LevelPanel::instance;
    return panel && panel->field && panel->inputBoard ? panel : nullptr;
}

}  // namespace

bool TestPlayer::PlayLevel(int maxMoves) {
    for (int move = 0; move < maxMoves; ++move) {
        LevelPanel* panel = Screen();
        if (!panel || !panel->field->AnyCardsLeft())
            return true;
        // A failed move is not always a dead end: the screen may have closed or the field emptied
        // while frames ran, so both are checked again before the level is called lost.
        if (!PlayMove())
            return !Screen() || !Screen()->field->AnyCardsLeft();
    }
    return false;
}

bool TestPlayer::PlayMove() {
    if (!Settle())
        return false;
    LevelPanel* panel = Screen();
    if (!panel)
        return false;

    // The model: every card still on the field, and the deck's open card, which nothing covers.
    std::vector<CardBehaviour*> live;
    for (const auto& layer : panel->field->CardLayers())
        for (CardBehaviour* card : layer.second)
            live.push_back(card);
    if (auto* deck = panel->extraDeck.Get())
        if (CardBehaviour* open = deck->CurrentCard(); open && open->IsCardActive())
            live.push_back(open);
    // Positions in live serve as the planner's card numbers, both in coveredBy and in the word
    // that comes back, so live must keep its order until the word is mapped to cards.
    std::map<const CardBehaviour*, int> indexOf;
    for (int index = 0; index < static_cast<int>(live.size()); ++index)
        indexOf[live[index]] = index;
    std::vector<WordPlanner::Card> model;
    for (CardBehaviour* card : live) {
        WordPlanner::Card& entry = model.emplace_back();
        entry.letter = card->CardData().letter;
        for (CardBehaviour* above : card->CoveringCards())
            if (auto found = indexOf.find(above); found != indexOf.end())
                entry.coveredBy.push_back(found->second);
        // An uncovered card that is still not active is held by something other than the cards
        // above it, so the planner must not count on it. A covered card stays unblocked, as it may
        // become active once its cover is gone.
        entry.blocked = !card->Covered() && !card->IsCardActive();
    }

    WordPlanner planner(*Game::Cfg::dictionary, std::move(model), panel->inputBoard->lettersLimit);
    const WordPlanner::Word word = planner.NextWord();
    if (word.text.empty())
        return DrawFromDeck();
    std::vector<CardBehaviour*> cards;
    for (int index : word.cards)
        cards.push_back(live[index]);
    return ApplyWord(cards, word.text);
}

bool TestPlayer::ApplyWord(const std::vector<CardBehaviour*>& cards, const std::string& word) {
    for (const CardBehaviour* card : cards) {
        Tap(*card);
        driver_.StepSeconds(kTapPause);
    }
    LevelPanel* panel = Screen();
    // Only the number of cards is compared: two cards on the board after three taps stop the move
    // before Apply can send a different word.
    if (!panel || panel->inputBoard->InputCards().size() != cards.size()) {
        ADD_FAILURE() << "the board did not take the cards of " << word << " (holds \""
                      << Game::InputBoardBehaviour::CurrentLetters() << "\")";
        return false;
    }
    if (!driver_.Tap("Apply"))
        return false;
    words_.push_back(word);
    return Settle();
}

bool TestPlayer::DrawFromDeck() {
    LevelPanel* panel = Screen();
    Game::ExtraDeckBehaviour* deck = panel ? panel->extraDeck.Get() : nullptr;
    if (!deck || deck->CoveredCardsCount() <= 0)
        return false;
    const std::int32_t before = deck->CoveredCardsCount();
    // The pile's top card opens the next one.
    Tap(*deck->CoveredCards().back());
    ++draws_;
    if (!Settle())
        return false;
    // A closed screen ends the test early, so the deck is not read once the screen is gone.
    // Otherwise the draw counts only if the pile shrank, say from 5 to 4.
    return !Screen() || deck->CoveredCardsCount() < before;
}

void TestPlayer::Tap(const CardBehaviour& card) {
    driver_.TapAt(VisiblePoint(card.Object()));
}

// Neighbouring cards may lie over part of a card, so the tap goes where the card itself is hit.
Engine::Vector2 TestPlayer::VisiblePoint(const Engine::GameObject& object) {
    // Corners 0 and 2 are used as opposite ends, and u and v are shares of the way between them.
    // With corners at (100, 200) and (300, 500) the first try is (200, 350) and the next (160,
    // 350).
    const auto corners = object.Transform().WorldCorners();
    for (float v : {0.5f, 0.3f, 0.7f, 0.15f, 0.85f})
        for (float u : {0.5f, 0.3f, 0.7f, 0.15f, 0.85f}) {
            const Engine::Vector2 point{corners[0].x + (corners[2].x - corners[0].x) * u,
                                        corners[0].y + (corners[2].y - corners[0].y) * v};
            for (const Engine::GameObject* hit = Engine::EventSystem::Raycast(point); hit;
                 hit = hit->Parent())
                if (hit == &object)
                    return point;
        }
    return FrameDriver::ScreenCentreOf(object);
}

bool TestPlayer::Settle() {
    const bool settled = driver_.StepUntil(
        [] {
            LevelPanel* panel = Screen();
            // No screen counts as at rest; otherwise a word that closes the level would use up
            // every frame and end in a failure.
            if (!panel)
                return true;
            // A move must start with an empty board, since ApplyWord compares the board's count
            // with its own taps.
            if (!panel->field->IsLoadedLevel() || !panel->inputBoard->InputCards().empty())
                return false;
            // Play begins after the deal; until then taps go nowhere.
            if (Game::LevelController::IsPaused() || !Engine::EventSystem::IsEnabled())
                return false;
            if (panel->goalComponent && !panel->goalComponent->FlyingCards().empty())
                return false;
            for (const auto& layer : panel->field->CardLayers())
                for (CardBehaviour* card : layer.second)
                    if (card->IsPlayingAnimation())
                        return false;
            return true;
        },
        kSettleFrames);
    if (!settled)
        ADD_FAILURE() << "the level screen did not come to rest";
    return settled;
}

}  // namespace TestSupport
