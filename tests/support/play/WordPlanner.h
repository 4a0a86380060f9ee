#pragma once
// Chooses the next word for the test player on a plain model of the field: which cards are open,
// which cards cover which, and the letter of each. It looks a few words ahead and prefers the word
// after which the most cards can be cleared, so a long level is not lost to one greedy word.

#include <cstdint>
#include <string>
#include <vector>

namespace Game {
class DictionaryData;
}

namespace TestSupport {

class WordPlanner {
public:
    struct Card {
        char16_t letter = u'*';
        // The cards lying on this one; it opens once they are all gone.
        std::vector<int> coveredBy;
        // Cannot be taken now, and the model does not know when it will be (a closed lock).
        bool blocked = false;
    };
    struct Word {
        std::string text;
        // The cards spelling it, in the word's order.
        std::vector<int> cards;
    };

    WordPlanner(const Game::DictionaryData& dictionary, std::vector<Card> cards, int lettersLimit);

    // The best word for the open cards; none (empty text) when no word can be made.
    Word NextWord();

private:
    using Removed = std::vector<bool>;

    std::vector<int> OpenCards(const Removed& removed) const;
    // The words the open cards can spell, longest first, each with its cards.
    std::vector<Word> Candidates(const Removed& removed) const;
    bool Assign(const std::string& text, const std::vector<int>& open, std::vector<int>& cards) const;
    // The most cards that can be cleared from here within `depth` more words.
    int Reach(Removed& removed, int depth, int& budget) const;

    const Game::DictionaryData& dictionary_;
    std::vector<Card> cards_;
    int lettersLimit_;
};

}  // namespace TestSupport
