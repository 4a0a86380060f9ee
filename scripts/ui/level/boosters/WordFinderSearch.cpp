#include "scripts/ui/level/boosters/WordFinderSearch.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>

#include "scripts/dictionary/DictionaryData.h"
#include "scripts/level/CardField.h"
#include "scripts/level/KeyCardBehaviour.h"
#include "scripts/level/LockCardBehaviour.h"
#include "scripts/level/ReuseCardBehaviour.h"
#include "scripts/scheme/AlphabetData.h"

namespace Game {

namespace {

constexpr int NoCard = -1;

std::int32_t UsesOf(CardBehaviour& card) {
    auto* reuse = dynamic_cast<ReuseCardBehaviour*>(&card);
    return reuse ? reuse->UseCounter : 1;
}

// The field and deck in flat arrays, so that trying a word costs a few array reads per letter.
class Assignment {
public:
    Assignment(const CardField& field, const WordFinderSearch::Cards& deckCards) : deck_(deckCards) {
        const auto& cards = field.Cards();
        std::unordered_map<const CardBehaviour*, int> indexOf;
        for (std::size_t i = 0; i < cards.size(); ++i)
            indexOf.emplace(cards[i], static_cast<int>(i));
        for (CardBehaviour* card : cards) {
            Card entry;
            entry.letter = card->CardData().letter;
            entry.wild = WordFinderSearch::IsWild(*card);
            auto* lock = dynamic_cast<LockCardBehaviour*>(card);
            entry.locked = lock && lock->IsLocked();
            // Whether it is open by the rules, not whether a flip or landing still runs: the answer
            // is kept while the same cards are in play, so it must not depend on the moment.
            entry.active = card->IsCardLogicActive();
            entry.uses = UsesOf(*card);
            for (const CardBehaviour* covering : card->CoveringCards()) {
                const auto found = indexOf.find(covering);
                if (found == indexOf.end())
                    entry.coveredByStranger = true;
                else
                    entry.coverers.push_back(found->second);
            }
            cards_.push_back(std::move(entry));
        }
        for (std::size_t i = 0; i < cards_.size(); ++i) {
            if (cards_[i].wild)
                wilds_.push_back(static_cast<int>(i));
            else
                byLetter_[cards_[i].letter].push_back(static_cast<int>(i));
        }
        for (auto& [letter, list] : byLetter_) {
            std::vector<int> merged;
            std::merge(list.begin(), list.end(), wilds_.begin(), wilds_.end(), std::back_inserter(merged));
            list = std::move(merged);
        }
        for (CardBehaviour* card : deck_)
            deckWild_.push_back(WordFinderSearch::IsWild(*card));
        usedCount_.assign(cards_.size(), 0);
        deckUsed_.assign(deck_.size(), false);
    }

    // The cards of the word in letter order, or none.
    std::optional<WordFinderSearch::Cards> Try(std::u16string_view word, const CardField& field) {
        word_ = word;
        candidates_.clear();
        for (char16_t letter : word) {
            const auto found = byLetter_.find(letter);
            candidates_.push_back(found == byLetter_.end() ? &wilds_ : &found->second);
        }
        used_.assign(word.size(), NoCard);
        if (!Assign(0))
            return std::nullopt;
        WordFinderSearch::Cards result;
        for (int entry : used_)
            result.push_back(entry >= 0 ? field.Cards()[static_cast<std::size_t>(entry)]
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
        std::vector<int> coverers;
    };

    bool UsedUp(int index) const { return usedCount_[index] >= cards_[index].uses; }

    // Open now, or every card lying on it leaves the field earlier in the word.
    bool Qualifies(int index) const {
        const Card& card = cards_[index];
        if (card.locked || UsedUp(index))
            return false;
        if (card.active)
            return true;
        if (card.coveredByStranger)
            return false;
        return std::ranges::all_of(card.coverers, [this](int covering) { return UsedUp(covering); });
    }

    bool Assign(std::size_t letterIndex) {
        if (letterIndex == word_.size())
            return true;
        for (int index : *candidates_[letterIndex]) {
            if (!Qualifies(index))
                continue;
            used_[letterIndex] = index;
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
        if (deck_[deckIndex]->CardData().letter != word_[letterIndex] && !deckWild_[deckIndex])
            return false;
        *top = true;
        used_[letterIndex] = -static_cast<int>(deckIndex) - 2;
        if (Assign(letterIndex + 1))
            return true;
        *top = false;
        used_[letterIndex] = NoCard;
        return false;
    }

    const WordFinderSearch::Cards& deck_;
    std::vector<Card> cards_;
    std::vector<int> wilds_;
    std::unordered_map<char16_t, std::vector<int>> byLetter_;
    std::vector<bool> deckWild_;
    std::vector<std::int32_t> usedCount_;
    std::vector<bool> deckUsed_;
    std::u16string_view word_;
    std::vector<const std::vector<int>*> candidates_;
    std::vector<int> used_;
};

// The field's available letters, judged like the assignment judges a card.
std::u16string OpenLetters(const CardField& field) {
    std::u16string letters;
    for (const CardBehaviour* card : field.Cards())
        if (card->IsCardLogicActive() && !card->IsOnInputBoard())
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
    const Cards pool = Pool(field, deckCards);
    std::int32_t wildCount = 0;
    for (CardBehaviour* card : field.Cards())
        wildCount += IsWild(*card) ? 1 : 0;
    // The quick check counts letters: the word's against the pool's, the wild cards covering
    // what is missing. Star letters of the pool match no letter of a word.
    std::u16string poolLetters;
    for (CardBehaviour* card : pool)
        if (card->CardData().letter != Scheme::AlphabetData::AnyLetterSymbol)
            poolLetters.push_back(card->CardData().letter);
    const WordList& words = dictionary.AllWords();
    const WordList::Rack rack = words.MakeRack(poolLetters);

    std::u16string available = OpenLetters(field);
    if (!deckCards.empty())
        available.push_back(deckCards.front()->CardData().letter);
    const bool anyFirst = available.find(Scheme::AlphabetData::AnyLetterSymbol) != std::u16string::npos;

    Assignment assignment(field, deckCards);
    for (std::size_t length = MaxWordLength; length >= 2; --length) {
        const auto& ofLength = words.OfLength(length);
        if (pool.size() < length || ofLength.empty())
            continue;
        for (std::uint32_t index : ofLength) {
            const std::u16string_view word = words.Units(index);
            if (!anyFirst && available.find(word.front()) == std::u16string::npos)
                continue;
            const bool letters = rack.Length() > 0 ? words.CanMake(rack, index, wildCount)
                                                   : static_cast<std::int64_t>(length) <= wildCount;
            if (!letters)
                continue;
            if (auto cards = assignment.Try(word, field))
                return cards;
        }
    }
    return std::nullopt;
}

}  // namespace Game
