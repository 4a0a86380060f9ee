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

constexpr int NoCard = -1;

// A reuse card gives a letter per use left, every other card one. Only a card dealt as a reuse
// card can be one, so the others skip the type test.
std::int32_t UsesOf(CardBehaviour& card) {
    if (card.SpecialLogicType().first != Scheme::CardLogicType::Reuse)
        return 1;
    auto* reuse = dynamic_cast<ReuseCardBehaviour*>(&card);
    return reuse ? reuse->UseCounter : 1;
}

bool IsLockedLock(CardBehaviour& card) {
    if (card.SpecialLogicType().first != Scheme::CardLogicType::Lock)
        return false;
    auto* lock = dynamic_cast<LockCardBehaviour*>(&card);
    return lock && lock->IsLocked();
}

// The field and deck in flat arrays, read once per search, so that trying a word costs a few
// array reads per letter.
class Assignment {
public:
    Assignment(const CardField& field, const WordFinderSearch::Cards& deckCards)
        : field_(field.Cards()), deck_(deckCards) {
        std::vector<std::pair<const CardBehaviour*, int>> indexOf;
        for (std::size_t i = 0; i < field_.size(); ++i)
            indexOf.emplace_back(field_[i], static_cast<int>(i));
        std::ranges::sort(indexOf);
        cards_.reserve(field_.size());
        for (CardBehaviour* card : field_) {
            Card entry;
            entry.letter = card->CardData().letter;
            entry.wild = WordFinderSearch::IsWild(*card);
            entry.locked = IsLockedLock(*card);
            entry.active = card->IsCardLogicActive();
            entry.uses = UsesOf(*card);
            entry.coverersStart = coverers_.size();
            for (const CardBehaviour* covering : card->CoveringCards()) {
                const auto found = std::ranges::lower_bound(indexOf, std::make_pair(covering, 0));
                if (found == indexOf.end() || found->first != covering)
                    entry.coveredByStranger = true;
                else
                    coverers_.push_back(found->second);
            }
            entry.coverersEnd = coverers_.size();
            wilds_ += entry.wild ? 1 : 0;
            poolSize_ += static_cast<std::size_t>(std::max(entry.uses, 0));
            for (std::int32_t use = 0; use < entry.uses; ++use)
                if (entry.letter != Scheme::AlphabetData::AnyLetterSymbol)
                    poolLetters_.push_back(entry.letter);
            cards_.push_back(entry);
        }
        for (CardBehaviour* card : deck_) {
            deckWild_.push_back(WordFinderSearch::IsWild(*card));
            if (card->CardData().letter != Scheme::AlphabetData::AnyLetterSymbol)
                poolLetters_.push_back(card->CardData().letter);
        }
        poolSize_ += deck_.size();
        // The cards of each letter in field order, the wild cards apart.
        for (std::size_t i = 0; i < cards_.size(); ++i)
            (cards_[i].wild ? wildCards_ : byLetter_).push_back(static_cast<int>(i));
        std::ranges::stable_sort(byLetter_, {},
                                 [this](int i) { return cards_[static_cast<std::size_t>(i)].letter; });
        usedCount_.assign(cards_.size(), 0);
        deckUsed_.assign(deck_.size(), false);
    }

    std::size_t PoolSize() const { return poolSize_; }
    std::int32_t WildCount() const { return wilds_; }
    // The letters of the pool, "*" left out: those match no letter of a word.
    const std::u16string& PoolLetters() const { return poolLetters_; }

    // The cards of the word in letter order, or none.
    std::optional<WordFinderSearch::Cards> Try(std::u16string_view word) {
        word_ = word;
        ofLetter_.clear();
        for (char16_t letter : word)
            ofLetter_.push_back(std::ranges::equal_range(
                byLetter_, letter, {}, [this](int i) { return cards_[static_cast<std::size_t>(i)].letter; }));
        used_.assign(word.size(), NoCard);
        if (!Assign(0))
            return std::nullopt;
        WordFinderSearch::Cards result;
        for (int entry : used_)
            result.push_back(entry >= 0 ? field_[static_cast<std::size_t>(entry)]
                                        : deck_[static_cast<std::size_t>(-entry - 2)]);
        return result;
    }

private:
    struct Card {
        char16_t letter = 0;
        bool wild = false;
        bool locked = false;
        bool active = false;
        bool coveredByStranger = false;
        std::int32_t uses = 1;
        std::size_t coverersStart = 0;
        std::size_t coverersEnd = 0;
    };

    bool UsedUp(std::size_t index) const { return usedCount_[index] >= cards_[index].uses; }

    // Open now, or every card lying on it leaves the field earlier in the word.
    bool Qualifies(std::size_t index) const {
        const Card& card = cards_[index];
        if (card.locked || UsedUp(index))
            return false;
        if (card.active)
            return true;
        if (card.coveredByStranger)
            return false;
        for (std::size_t i = card.coverersStart; i < card.coverersEnd; ++i)
            if (!UsedUp(static_cast<std::size_t>(coverers_[i])))
                return false;
        return true;
    }

    bool Assign(std::size_t letterIndex) {
        if (letterIndex == word_.size())
            return true;
        const char16_t letter = word_[letterIndex];
        // The letter's cards and the wild cards, merged into field order.
        auto same = ofLetter_[letterIndex].begin();
        const auto sameEnd = ofLetter_[letterIndex].end();
        auto wild = wildCards_.cbegin();
        while (same != sameEnd || wild != wildCards_.cend()) {
            const bool takeSame = wild == wildCards_.cend() || (same != sameEnd && *same < *wild);
            const auto index = static_cast<std::size_t>(takeSame ? *same++ : *wild++);
            if (!Qualifies(index))
                continue;
            used_[letterIndex] = static_cast<int>(index);
            ++usedCount_[index];
            if (Assign(letterIndex + 1))
                return true;
            --usedCount_[index];
            used_[letterIndex] = NoCard;
        }
        // Only the topmost deck card not taken yet; the ones below wait for it.
        const auto top = std::ranges::find(deckUsed_, false);
        if (top == deckUsed_.end())
            return false;
        const std::size_t deckIndex = static_cast<std::size_t>(top - deckUsed_.begin());
        if (deck_[deckIndex]->CardData().letter != letter && !deckWild_[deckIndex])
            return false;
        *top = true;
        used_[letterIndex] = -static_cast<int>(deckIndex) - 2;
        if (Assign(letterIndex + 1))
            return true;
        *top = false;
        used_[letterIndex] = NoCard;
        return false;
    }

    const std::vector<CardBehaviour*>& field_;
    const WordFinderSearch::Cards& deck_;
    std::vector<Card> cards_;
    std::vector<int> coverers_;
    std::vector<int> byLetter_;
    std::vector<int> wildCards_;
    std::vector<std::ranges::subrange<std::vector<int>::const_iterator>> ofLetter_;
    std::int32_t wilds_ = 0;
    std::size_t poolSize_ = 0;
    std::u16string poolLetters_;
    std::vector<bool> deckWild_;
    std::vector<std::int32_t> usedCount_;
    std::vector<bool> deckUsed_;
    std::u16string_view word_;
    std::vector<int> used_;
};

// The field's available letters, judged like the assignment judges a card.
std::u16string OpenLetters(const CardField& field) {
    const InputBoardBehaviour* board = field.inputBoard.Get();
    std::u16string letters;
    for (const CardBehaviour* card : field.Cards())
        if (card->IsCardLogicActive() && !(board && board->Holds(*card)))
            letters.push_back(card->CardData().letter);
    return letters;
}

}  // namespace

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
    Assignment assignment(field, deckCards);
    const std::int32_t wildCount = assignment.WildCount();
    // The quick check counts letters: the word's against the pool's, the wild cards covering
    // what is missing.
    const WordList& words = dictionary.AllWords();
    const WordList::Rack rack = words.MakeRack(assignment.PoolLetters());

    // A word starts on an open card or the deck's top card, or on a wild card.
    std::u16string firstLetters = OpenLetters(field);
    if (!deckCards.empty())
        firstLetters.push_back(deckCards.front()->CardData().letter);
    const bool anyFirst = firstLetters.find(Scheme::AlphabetData::AnyLetterSymbol) != std::u16string::npos;
    std::ranges::sort(firstLetters);
    firstLetters.erase(std::ranges::unique(firstLetters).begin(), firstLetters.end());

    std::vector<std::span<const std::uint32_t>> runs;
    for (std::size_t length = MaxWordLength; length >= 2; --length) {
        const auto& ofLength = words.OfLength(length);
        if (assignment.PoolSize() < length || ofLength.empty())
            continue;
        const bool wildsOnly = rack.Length() == 0;
        if (wildsOnly && static_cast<std::int64_t>(length) > wildCount)
            continue;
        // Letter sets side by side: most words fail here without being read.
        const std::span<const std::uint64_t> masks = words.MasksOfLength(length);
        const auto mayMake = [&](std::uint32_t place) {
            return wildsOnly ||
                   (rack.MayHold(masks[place], wildCount) && words.CanMake(rack, ofLength[place], wildCount));
        };
        if (anyFirst) {
            for (std::uint32_t place = 0; place < ofLength.size(); ++place)
                if (mayMake(place))
                    if (auto cards = assignment.Try(words.Units(ofLength[place])))
                        return cards;
            continue;
        }
        // The words of each open first letter, merged back into list order.
        const auto skipUnmakeable = [&](std::span<const std::uint32_t>& run) {
            while (!run.empty() && !mayMake(run.front()))
                run = run.subspan(1);
        };
        runs.clear();
        for (char16_t letter : firstLetters) {
            runs.push_back(words.PlacesStartingWith(length, letter));
            skipUnmakeable(runs.back());
        }
        for (;;) {
            std::span<const std::uint32_t>* first = nullptr;
            for (auto& run : runs)
                if (!run.empty() && (!first || run.front() < first->front()))
                    first = &run;
            if (!first)
                break;
            if (auto cards = assignment.Try(words.Units(ofLength[first->front()])))
                return cards;
            *first = first->subspan(1);
            skipUnmakeable(*first);
        }
    }
    return std::nullopt;
}

}  // namespace Game
