#pragma once
// Letters in play as a deck draw sees them: 8 to 16 letters built around words of a list, now and
// then a "*", and every other time one excluded letter.

#include <string>

#include "engine/base/RandomGenerator.h"
#include "scripts/dictionary/WordList.h"
#include "scripts/scheme/AlphabetData.h"

namespace Game::Testing {

struct DeckRack {
    std::u16string available;
    std::u16string excluded;
};

inline DeckRack RandomDeckRack(Engine::RandomGenerator& random, const WordList& words,
                               const Scheme::AlphabetData& alphabet) {
    const auto letters = alphabet.GetAlphabetLetters();
    const auto below = [&random](std::size_t size) {
        return static_cast<std::size_t>(random.Range(0, static_cast<std::int32_t>(size)));
    };
    const auto length = static_cast<std::size_t>(random.Range(8, 17));
    DeckRack rack;
    while (rack.available.size() < length) {
        if (random.Range(0, 3) == 0) {
            rack.available.push_back(letters[below(letters.size())].letter);
            continue;
        }
        const std::u16string_view word = words.Units(below(words.Size()));
        rack.available.append(word.substr(0, below(word.size()) + 1));
    }
    rack.available.resize(length);
    if (random.Range(0, 6) == 0)
        rack.available[below(length)] = u'*';
    if (random.Range(0, 2) == 0)
        rack.excluded.push_back(letters[below(letters.size())].letter);
    return rack;
}

}  // namespace Game::Testing
