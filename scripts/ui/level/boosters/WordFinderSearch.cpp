#include "scripts/ui/level/boosters/WordFinderSearch.h"

#include <algorithm>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "scripts/dictionary/DictionaryData.h"
#include "scripts/level/CardField.h"
#include "scripts/level/InputBoardBehaviour.h"
#include "scripts/level/KeyCardBehaviour.h"
#include "scripts/level/LockCardBehaviour.h"
#include "scripts/level/ReuseCardBehaviour.h"
#include "scripts/scheme/AlphabetData.h"

namespace Game {

namespace {

// The field's available letters, judged like the assignment judges a card.
void OpenLetters(const CardField& field, std::u16string& letters) {
    const InputBoardBehaviour* board = field.inputBoard.Get();
    letters.clear();
    for (const CardBehaviour* card : field.Cards())
        if (card->IsCardLogicActive() && !(board && board->Holds(*card)))
            letters.push_back(card->CardData().letter);
}

}  // namespace

// Only a card dealt as a reuse card can be one, so the others skip the type test.
std::int32_t WordFinderSearch::UsesOf(CardBehaviour& card) {
    if (card.SpecialLogicType().first != Scheme::CardLogicType::Reuse)
        return 1;
    auto* reuse = dynamic_cast<ReuseCardBehaviour*>(&card);
    return reuse ? reuse->UseCounter : 1;
}

bool WordFinderSearch::IsWild(CardBehaviour& card) {
    return card.SpecialLogicType().first == Scheme::CardLogicType::Wild &&
           card.CardData().letter == Scheme::AlphabetData::AnyLetterSymbol;
}

WordFinderSearch::Cards WordFinderSearch::Pool(const CardField& field, const Cards& deckCards) {
    Cards pool;
    for (CardBehaviour* card : field.Cards()) {
        const std::int32_t uses = UsesOf(*card);
        for (std::int32_t i = 0; i < uses; ++i)
            pool.push_back(card);
    }
    pool.insert(pool.end(), deckCards.begin(), deckCards.end());
    return pool;
}

std::optional<WordFinderSearch::Cards> WordFinderSearch::Find(const CardField& field, const Cards& deckCards,
                                                              const DictionaryData& dictionary) {
    assignment_.Load(field.Cards(), deckCards);
    const std::int32_t wildCount = assignment_.WildCount();
    // The quick check counts letters: the word's against the pool's, the wild cards covering
    // what is missing.
    const WordList& words = dictionary.AllWords();
    words.MakeRack(assignment_.PoolLetters(), rack_);

    // A word starts on an open card or the deck's top card, or on a wild card.
    OpenLetters(field, firstLetters_);
    if (!deckCards.empty())
        firstLetters_.push_back(deckCards.front()->CardData().letter);
    const bool anyFirst = firstLetters_.find(Scheme::AlphabetData::AnyLetterSymbol) != std::u16string::npos;
    std::ranges::sort(firstLetters_);
    firstLetters_.erase(std::ranges::unique(firstLetters_).begin(), firstLetters_.end());

    for (std::size_t length = MaxWordLength; length >= 2; --length) {
        const auto& ofLength = words.OfLength(length);
        if (assignment_.PoolSize() < length || ofLength.empty())
            continue;
        const bool wildsOnly = rack_.Length() == 0;
        if (wildsOnly && static_cast<std::int64_t>(length) > wildCount)
            continue;
        // The first word of a run, at `from` or after, that the pool may make: the letter sets
        // side by side first, so that most words fail without being read.
        const auto nextMakeable = [&](std::span<const std::uint64_t> masks, const auto& placeAt,
                                      std::size_t from) {
            if (wildsOnly)
                return from;
            for (;; ++from) {
                from += rack_.FirstMayHold(masks.subspan(from), wildCount);
                if (from >= masks.size() || words.CanMake(rack_, ofLength[placeAt(from)], wildCount))
                    return from;
            }
        };
        if (anyFirst) {
            const std::span<const std::uint64_t> masks = words.MasksOfLength(length);
            const auto itself = [](std::size_t place) { return place; };
            for (std::size_t place = nextMakeable(masks, itself, 0); place < ofLength.size();
                 place = nextMakeable(masks, itself, place + 1))
                if (auto cards = assignment_.Try(words.Units(ofLength[place])))
                    return cards;
            continue;
        }
        // The words of each open first letter, merged back into list order.
        const auto skipUnmakeable = [&](WordList::Run& run) {
            run.Skip(nextMakeable(
                run.masks, [&run](std::size_t at) { return run.places[at]; }, 0));
        };
        runs_.clear();
        for (char16_t letter : firstLetters_) {
            runs_.push_back(words.RunStartingWith(length, letter));
            skipUnmakeable(runs_.back());
        }
        for (;;) {
            WordList::Run* first = nullptr;
            for (auto& run : runs_)
                if (!run.Empty() && (!first || run.places.front() < first->places.front()))
                    first = &run;
            if (!first)
                break;
            if (auto cards = assignment_.Try(words.Units(ofLength[first->places.front()])))
                return cards;
            first->Skip(1);
            skipUnmakeable(*first);
        }
    }
    return std::nullopt;
}

}  // namespace Game
