#pragma once
// One language's shipped alphabet and word lists, read the way the content tests need them.

#include <map>
#include <set>
#include <string>
#include <vector>

struct ShippedAlphabet {
    std::string folder;              // "En", "Ru"
    std::map<char32_t, int> scores;  // every letter but "*"
    std::set<char32_t> vowels;

    static ShippedAlphabet Load(const std::string& folder);

    bool IsLetter(char32_t c) const { return scores.count(c) != 0; }
    bool IsVowel(char32_t c) const { return vowels.count(c) != 0; }
    // The mean score of a letter on a card: letter scores weighted by how often the letters occur
    // in the common word list, from which levels are generated.
    double MeanCardScore() const;
    // The lines of a word list ("dictionary", "deckDictionary", "commonDictionary").
    std::vector<std::string> Words(const std::string& list) const;
};
