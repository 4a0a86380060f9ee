/*
 * Gives the booster button its state and, on use, plays the longest word onto the input board.
 * `IsDisabled` and `Apply` both go through `GetLongestWordCards`, which keeps the last pool and
 * its answer, so a press normally reuses the word found for the button's state. `Apply` then
 * queues one timed step per card, each ending in `MoveToBoard`. The kept pool holds card pointers
 * and not letters, so `ClearCache` has to follow a change of letters on the same cards.
 */
#include "scripts/ui/level/boosters/WordFinderBoosterBehaviour.h"

#include <algorithm>
#include <vector>

#include "engine/anim/Sequence.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/GameObject.h"
#include "scripts/core/Application.h"
#include "scripts/core/Cfg.h"
#include "scripts/dictionary/DictionaryData.h"
#include "scripts/level/CardField.h"
#include "scripts/level/DeckCardBehaviour.h"
#include "scripts/level/ExtraDeckBehaviour.h"
#include "scripts/level/InputBoardBehaviour.h"
#include "scripts/ui/level/boosters/BoostersBehaviour.h"

namespace Game {

namespace {

// The same members as the last pool, however often each occurs.
bool SameMembers(const WordFinderSearch::Cards& last, const WordFinderSearch::Cards& pool) {
    if (last.size() != pool.size())
        return false;
    // A sorted copy serves the binary searches and leaves the kept pool in its own order.
    auto sorted = last;
    std::ranges::sort(sorted);
    return std::ranges::all_of(
        pool, [&sorted](CardBehaviour* card) { return std::ranges::binary_search(sorted, card); });
}

}  // namespace

bool WordFinderBoosterBehaviour::IsDisabled() const {
    if (ClosedOrIdle())
        return true;
    auto* holder = Boosters();
    if (!holder || !holder->field || !holder->inputBoard || !holder->inputBoard->InputCards().empty())
        return true;
    // The search comes last, after the cheap checks; the button is live only if a word was found.
    return !GetLongestWordCards(*holder->field);
}

WordFinderSearch::Cards WordFinderBoosterBehaviour::DeckCards() const {
    WordFinderSearch::Cards cards;
    auto* holder = Boosters();
    if (!holder || !holder->extraDeck)
        return cards;
    // The top card is the last of the open ones: open cards a, b, c come out as c, b, a.
    const auto& open = holder->extraDeck->UncoveredCards();
    cards.assign(open.rbegin(), open.rend());
    return cards;
}

std::optional<WordFinderSearch::Cards> WordFinderBoosterBehaviour::GetLongestWordCards(
    CardField& field) const {
    const auto deckCards = DeckCards();
    auto pool = WordFinderSearch::Pool(field, deckCards);
    // A search that found nothing is kept too: the stored pool marks it as done, and the empty
    // answer is returned without searching again.
    if (lastCardsOnField_ && SameMembers(*lastCardsOnField_, pool))
        return lastLongestWordCards_;
    lastCardsOnField_ = std::move(pool);
    lastLongestWordCards_.reset();
    if (Cfg::dictionary)
        lastLongestWordCards_ = search_.Find(field, deckCards, *Cfg::dictionary);
    return lastLongestWordCards_;
}

void WordFinderBoosterBehaviour::ClearCache() {
    // Both go before the refresh, so that a state check made by it cannot meet the old word.
    lastCardsOnField_.reset();
    lastLongestWordCards_.reset();
    RefreshState();
}

void WordFinderBoosterBehaviour::Apply() {
    auto* holder = Boosters();
    if (!holder || !holder->field)
        return;
    // Fetched before the booster is spent, so that finding no word costs nothing.
    const auto cards = GetLongestWordCards(*holder->field);
    if (!cards)
        return;
    BoosterBehaviour::Apply();
    ConsumeBooster();

    Application::DisableTouchInput(LifeWatch());
    if (magnifierAnimator)
        magnifierAnimator->SetActive(true);
    Application::snd().searchWord.PlayEffect();
    auto sequence = Engine::Tweens::NewSequence();
    for (CardBehaviour* card : *cards) {
        // A card may be gone by the time its step comes, hence the weak reference. Steps add up:
        // the ninth card moves at 9 * 0.15 = 1.35 seconds, before the magnifier goes at 1.5.
        Engine::Weak<CardBehaviour> moving(card);
        sequence.AppendInterval(CardStepSeconds);
        sequence.AppendCallback([this, moving] {
            if (moving)
                MoveToBoard(*moving);
        });
    }
    Engine::Weak<Engine::GameObject> magnifier = magnifierAnimator;
    sequence.InsertCallback(MagnifierSeconds, [magnifier] {
        if (magnifier)
            magnifier->SetActive(false);
    });
    sequence.OnComplete([] { Application::EnableTouchInput(); });
    sequence.SetLink(*this);
}

void WordFinderBoosterBehaviour::MoveToBoard(CardBehaviour& card) {
    auto* holder = Boosters();
    auto* deck = holder ? holder->extraDeck.Get() : nullptr;
    // A deck card leaves through the deck, which keeps its pile in order; the word takes the deck's
    // cards from the top, so it is the top one.
    if (deck && std::ranges::find(deck->UncoveredCards(), &card) != deck->UncoveredCards().end())
        deck->UseTopCard();
    else
        card.UseCard(true);
}

}  // namespace Game
