#include "scripts/level/UsefulLetters.h"

#include <array>
#include <cstdint>
#include <string>

#include "engine/base/Utf8.h"
#include "scripts/dictionary/WordCase.h"
#include "scripts/dictionary/WordList.h"
#include "scripts/scheme/AlphabetData.h"
#include "scripts/scheme/DeckAlgorithmData.h"

namespace Game {

namespace {

// Counts per folded unit, cleared after use so one table serves every call.
class UnitCounts {
public:
    std::int32_t& operator[](char16_t unit) { return counts_[unit]; }
    void Clear(std::u16string_view units) {
        for (char16_t unit : units)
            counts_[unit] = 0;
    }

private:
    std::array<std::int32_t, 0x10000> counts_{};
};

// The summed rate of each word length.
std::vector<std::int32_t> RatesByLength(const Scheme::DeckAlgorithmData& algorithm) {
    std::vector<std::int32_t> rates;
    for (const auto& entry : algorithm.wordLengthRates.value_or(std::vector<Scheme::WordLengthRateData>{})) {
        if (entry.length < 0)
            continue;
        const auto length = static_cast<std::size_t>(entry.length);
        if (rates.size() <= length)
            rates.resize(length + 1, 0);
        rates[length] += entry.rate;
    }
    return rates;
}

}  // namespace

std::optional<std::vector<Scheme::LetterProbabilityData>> UsefulLetters::Groups(
    const Scheme::DeckAlgorithmData& algorithm, const WordList& words, const Scheme::AlphabetData& alphabet,
    std::u16string_view availableLetters, std::u16string_view excludedLetters) {
    if (availableLetters.empty())
        return std::nullopt;
    thread_local UnitCounts have;
    thread_local UnitCounts used;
    thread_local UnitCounts perLetter;
    std::u16string folded;
    std::int64_t stars = 0;
    for (char16_t unit : availableLetters) {
        const char16_t lower = WordCase::Lower(unit);
        if (lower == u'*') {
            ++stars;
            continue;
        }
        ++have[lower];
        folded.push_back(lower);
    }
    const std::vector<std::int32_t> rates = RatesByLength(algorithm);
    std::int32_t common = 0;
    bool anyCandidate = false;
    std::u16string word;
    std::u16string missing;
    std::u16string rewarded;
    for (std::size_t index = 0; index < words.Size(); ++index) {
        const std::u16string_view units = words.Units(index);
        word.clear();
        missing.clear();
        std::int64_t deficit = 0;
        for (char16_t unit : units) {
            const char16_t lower = WordCase::Lower(unit);
            word.push_back(lower);
            if (++used[lower] > have[lower]) {
                missing.push_back(lower);
                if (++deficit > stars + 1)
                    break;
            }
        }
        used.Clear(word);
        if (deficit > stars + 1)
            continue;
        anyCandidate = true;
        const std::int32_t rate = units.size() < rates.size() ? rates[units.size()] : 0;
        if (deficit <= stars) {
            common += rate;
            continue;
        }
        // One letter short: each distinct missing letter completes it.
        for (char16_t unit : missing) {
            if (used[unit] == 0) {
                used[unit] = 1;
                perLetter[unit] += rate;
                rewarded.push_back(unit);
            }
        }
        used.Clear(missing);
    }
    have.Clear(folded);
    std::optional<std::vector<Scheme::LetterProbabilityData>> groups;
    if (anyCandidate) {
        groups.emplace();
        for (const Scheme::LetterData& letter : alphabet.GetAlphabetLetters()) {
            if (excludedLetters.find(letter.letter) != std::u16string_view::npos)
                continue;
            groups->push_back({common + perLetter[WordCase::Lower(letter.letter)],
                               Engine::Utf8::FromUtf16(std::u16string(1, letter.letter))});
        }
    }
    perLetter.Clear(rewarded);
    return groups;
}

}  // namespace Game
