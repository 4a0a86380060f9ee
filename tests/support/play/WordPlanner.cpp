/*
 * Searches over the cards by trying words and undoing them. NextWord takes the candidate words for
 * the open cards, marks each one's cards as removed, asks Reach how much more could be cleared,
 * and unmarks them before trying the next. Candidates relies on OpenCards for what is free under
 * the current marks and on Assign for which cards spell a word. The marks sit in one vector passed
 * by reference, so each trial must restore it.
 */
#include "tests/support/play/WordPlanner.h"

#include <algorithm>

#include "engine/base/Utf8.h"
#include "scripts/dictionary/DictionaryData.h"

namespace TestSupport {

namespace {

constexpr int kLookAhead = 3;
constexpr int kCandidatesPerStep = 8;
// Each Reach call with depth left spends one unit. With the values here a move spends at most 8 x
// (1 + 8) = 72, so this limit comes into play only if the other two are raised.
constexpr int kSearchBudget = 120;

}  // namespace

WordPlanner::WordPlanner(const Game::DictionaryData& dictionary, std::vector<Card> cards, int lettersLimit)
    : dictionary_(dictionary), cards_(std::move(cards)), lettersLimit_(lettersLimit) {}

std::vector<int> WordPlanner::OpenCards(const Removed& removed) const {
    std::vector<int> open;
    for (int index = 0; index < static_cast<int>(cards_.size()); ++index) {
        const Card& card = cards_[index];
        if (removed[index] || card.blocked)
            continue;
        // A card with nothing on it passes too, since all_of holds for an empty list.
        if (std::all_of(card.coveredBy.begin(), card.coveredBy.end(),
                        [&](int above) { return removed[above]; }))
            open.push_back(index);
    }
    return open;
}

bool WordPlanner::Assign(const std::string& text, const std::vector<int>& open,
                         std::vector<int>& cards) const {
    cards.clear();
    std::vector<bool> used(cards_.size(), false);
    // A card lying on others goes first, so the word opens the most below it.
    auto weight = [&](int index) {
        int covering = 0;
        for (const Card& card : cards_)
            covering += static_cast<int>(std::count(card.coveredBy.begin(), card.coveredBy.end(), index));
        return covering;
    };
    for (char16_t unit : Engine::Utf8::ToUtf16(text)) {
        int best = -1;
        // Exact letters are tried before wildcards, so with A and * open the word AB puts A on its
        // own card and keeps * for B.
        for (bool wildcard : {false, true}) {
            for (int index : open) {
                const char16_t letter = cards_[index].letter;
                if (used[index] || (wildcard ? letter != u'*' : letter != unit))
                    continue;
                if (best < 0 || weight(index) > weight(best))
                    best = index;
            }
            if (best >= 0)
                break;
        }
        if (best < 0)
            return false;
        used[best] = true;
        cards.push_back(best);
    }
    return true;
}

std::vector<WordPlanner::Word> WordPlanner::Candidates(const Removed& removed) const {
    const std::vector<int> open = OpenCards(removed);
    std::u16string letters;
    for (int index : open)
        letters.push_back(cards_[index].letter);
    std::vector<Word> words;
    for (std::string& text : dictionary_.GetWordsFromLetters(Engine::Utf8::FromUtf16(letters))) {
        Word word{std::move(text), {}};
        if (static_cast<int>(Engine::Utf8::Utf16Length(word.text)) > lettersLimit_)
            continue;
        if (Assign(word.text, open, word.cards))
            words.push_back(std::move(word));
    }
    // Sorting comes before the cut so that the longest words survive it, and the stable sort keeps
    // the dictionary's order among equals.
    std::stable_sort(words.begin(), words.end(),
                     [](const Word& a, const Word& b) { return a.cards.size() > b.cards.size(); });
    if (words.size() > static_cast<std::size_t>(kCandidatesPerStep))
        words.resize(kCandidatesPerStep);
    return words;
}

int WordPlanner::Reach(Removed& removed, int depth, int& budget) const {
    if (depth == 0 || budget <= 0)
        return 0;
    --budget;
    int best = 0;
    for (const Word& word : Candidates(removed)) {
        for (int index : word.cards)
            removed[index] = true;
        best = std::max(best, static_cast<int>(word.cards.size()) + Reach(removed, depth - 1, budget));
        for (int index : word.cards)
            removed[index] = false;
    }
    return best;
}

WordPlanner::Word WordPlanner::NextWord() {
    Removed removed(cards_.size(), false);
    int budget = kSearchBudget;
    Word chosen;
    int chosenReach = -1;
    for (Word& word : Candidates(removed)) {
        for (int index : word.cards)
            removed[index] = true;
        const int reach = static_cast<int>(word.cards.size()) + Reach(removed, kLookAhead - 1, budget);
        for (int index : word.cards)
            removed[index] = false;
        // A word of 4 cards with 7 to follow reaches 11 and beats one of 6 with 3 to follow. On a
        // tie the earlier candidate stays, and that one is never the shorter.
        if (reach > chosenReach) {
            chosenReach = reach;
            chosen = std::move(word);
        }
    }
    return chosen;
}

}  // namespace TestSupport
