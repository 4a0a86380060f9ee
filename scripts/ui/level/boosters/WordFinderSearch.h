#pragma once
// The word finder's search: the longest word of the dictionary, first in list order, whose
// letters can be taken one after another from the field's open cards, the cards those uncover,
// and the extra deck's open cards from the top down, with the field's wild cards standing for any
// letter. It answers with the cards in letter order. A search kept between calls reuses its
// tables.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "scripts/dictionary/WordList.h"
#include "scripts/ui/level/boosters/WordFinderAssignment.h"

namespace Game {

class CardBehaviour;
class CardField;
class DictionaryData;

class WordFinderSearch {
public:
    static constexpr std::size_t MaxWordLength = 9;
    using Cards = std::vector<CardBehaviour*>;

    // The cards a search looks at: the field's in field order, a reuse card once per use left,
    // then the deck's open cards from the top down.
    static Cards Pool(const CardField& field, const Cards& deckCards);
    // A field card stands for any letter while it is a wild card still showing "*".
    static bool IsWild(CardBehaviour& card);
    // A reuse card gives a letter per use left, every other card one.
    static std::int32_t UsesOf(CardBehaviour& card);

    // `deckCards`: the deck's open cards from the top down. None when no word can be taken.
    std::optional<Cards> Find(const CardField& field, const Cards& deckCards,
                              const DictionaryData& dictionary);

private:
    WordFinderAssignment assignment_;
    WordList::Rack rack_;
    std::u16string firstLetters_;
    std::vector<WordList::Run> runs_;
};

}  // namespace Game
