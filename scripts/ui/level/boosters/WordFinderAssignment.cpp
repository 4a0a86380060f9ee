/*
 * Finds cards from the field and the deck that can spell a word. Load copies what the search needs
 * into flat entries and turns covering cards into indices; Try then sets up the ranges of cards
 * for each letter and lets Assign search with backtracking. Load has to come before Try, and again
 * after the field or deck changes. Only pointers to the two lists are kept, so the caller's lists
 * must stay alive and unchanged while Try is used.
 */
#include "scripts/ui/level/boosters/WordFinderAssignment.h"

#include <algorithm>

#include "scripts/level/CardBehaviour.h"
#include "scripts/level/KeyCardBehaviour.h"
#include "scripts/level/LockCardBehaviour.h"
#include "scripts/scheme/AlphabetData.h"
#include "scripts/ui/level/boosters/WordFinderSearch.h"

namespace Game {

namespace {

constexpr int NoCard = -1;

bool IsLockedLock(CardBehaviour& card) {
    if (card.SpecialLogicType().first != Scheme::CardLogicType::Lock)
        return false;
    auto* lock = dynamic_cast<LockCardBehaviour*>(&card);
    return lock && lock->IsLocked();
}

}  // namespace

void WordFinderAssignment::Load(const Cards& field, const Cards& deck) {
    field_ = &field;
    deck_ = &deck;
    indexOf_.clear();
    for (std::size_t i = 0; i < field.size(); ++i)
        indexOf_.emplace_back(field[i], static_cast<int>(i));
    // Sorted by card pointer for the binary search below. Searching with index 0, the lowest
    // possible, lands on the card's entry whatever its real index is.
    std::ranges::sort(indexOf_);
    cards_.clear();
    coverers_.clear();
    poolLetters_.clear();
    wilds_ = 0;
    poolSize_ = 0;
    for (CardBehaviour* card : field) {
        Card entry;
        entry.letter = card->CardData().letter;
        entry.wild = WordFinderSearch::IsWild(*card);
        entry.locked = IsLockedLock(*card);
        entry.active = card->IsCardLogicActive();
        entry.uses = WordFinderSearch::UsesOf(*card);
        // The covering cards of all entries share one list, and each entry keeps its start and end
        // in it. With four indices already stored, a card under two field cards gets the range 4
        // to 6.
        entry.coverersStart = coverers_.size();
        for (const CardBehaviour* covering : card->CoveringCards()) {
            const auto found = std::ranges::lower_bound(indexOf_, std::make_pair(covering, 0));
            // A covering card outside the field can never be used up by the search, so the card
            // below it is marked and counts only if it is active already.
            if (found == indexOf_.end() || found->first != covering)
                entry.coveredByStranger = true;
            else
                coverers_.push_back(found->second);
        }
        entry.coverersEnd = coverers_.size();
        wilds_ += entry.wild ? 1 : 0;
        // A card counts once for each use it has left: three uses of one letter add 3 to the size
        // and that letter three times. The any-letter symbol adds to the size but not to the
        // letters.
        poolSize_ += static_cast<std::size_t>(std::max(entry.uses, 0));
        for (std::int32_t use = 0; use < entry.uses; ++use)
            if (entry.letter != Scheme::AlphabetData::AnyLetterSymbol)
                poolLetters_.push_back(entry.letter);
        cards_.push_back(entry);
    }
    deckWild_.clear();
    for (CardBehaviour* card : deck) {
        deckWild_.push_back(WordFinderSearch::IsWild(*card));
        if (card->CardData().letter != Scheme::AlphabetData::AnyLetterSymbol)
            poolLetters_.push_back(card->CardData().letter);
    }
    poolSize_ += deck.size();
    byLetter_.clear();
    wildCards_.clear();
    // Wild cards get a list of their own because they fit each letter; the rest are grouped by
    // letter, which the range search in Try relies on.
    for (std::size_t i = 0; i < cards_.size(); ++i)
        (cards_[i].wild ? wildCards_ : byLetter_).push_back(static_cast<int>(i));
    // By letter, then field order: the order a stable sort by letter gives.
    std::ranges::sort(byLetter_, {}, [this](int i) {
        return std::make_pair(cards_[static_cast<std::size_t>(i)].letter, i);
    });
    usedCount_.assign(cards_.size(), 0);
    deckUsed_.assign(deck.size(), false);
}

std::optional<WordFinderAssignment::Cards> WordFinderAssignment::Try(std::u16string_view word) {
    word_ = word;
    ofLetter_.clear();
    for (char16_t letter : word)
        ofLetter_.push_back(std::ranges::equal_range(
            byLetter_, letter, {}, [this](int i) { return cards_[static_cast<std::size_t>(i)].letter; }));
    used_.assign(word.size(), NoCard);
    if (!Assign(0))
        return std::nullopt;
    Cards result;
    // Entries from 0 up are field indices. Deck cards are stored as -index - 2, so that -1 stays
    // free for NoCard: deck card 0 is -2, deck card 1 is -3, and the same formula turns them back.
    for (int entry : used_)
        result.push_back(entry >= 0 ? (*field_)[static_cast<std::size_t>(entry)]
                                    : (*deck_)[static_cast<std::size_t>(-entry - 2)]);
    return result;
}

// A covered card becomes free once the cards on it are used up by earlier letters. If card 5 lies
// under card 2, it can give the second letter when card 2 gave the first. A covering card with
// uses left still blocks it.
bool WordFinderAssignment::Qualifies(std::size_t index) const {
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

// Fills the word from this letter on and returns true at the first full match; an empty word
// matches at once. A choice that leads nowhere is undone before the next is tried, so a failed
// search leaves the counts as it found them.
bool WordFinderAssignment::Assign(std::size_t letterIndex) {
    if (letterIndex == word_.size())
        return true;
    const char16_t letter = word_[letterIndex];
    // The letter's cards and the wild cards, merged into field order.
    auto same = ofLetter_[letterIndex].begin();
    const auto sameEnd = ofLetter_[letterIndex].end();
    auto wild = wildCards_.cbegin();
    while (same != sameEnd || wild != wildCards_.cend()) {
        // With letter cards 1 and 4 and wild card 2, the order tried is 1, 2, 4.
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
    // The deck is reached only after each field card has failed for this letter, which saves deck
    // cards. No free one left, or an empty deck, ends this branch.
    if (top == deckUsed_.end())
        return false;
    const auto deckIndex = static_cast<std::size_t>(top - deckUsed_.begin());
    if ((*deck_)[deckIndex]->CardData().letter != letter && !deckWild_[deckIndex])
        return false;
    *top = true;
    used_[letterIndex] = -static_cast<int>(deckIndex) - 2;
    if (Assign(letterIndex + 1))
        return true;
    *top = false;
    used_[letterIndex] = NoCard;
    return false;
}

}  // namespace Game
