#include "scripts/level/LevelGenerator.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/base/Utf8.h"
#include "scripts/core/Cfg.h"
#include "scripts/dictionary/DictionaryData.h"
#include "scripts/level/LevelRandomLetters.h"
#include "scripts/scheme/AlphabetData.h"

namespace Game {

namespace {

constexpr std::int32_t DrawFailuresPerRaise = 10;

// The value of `key`, appended with a zero value when missing.
template <typename V>
V& EntryOf(std::vector<std::pair<std::int32_t, V>>& map, std::int32_t key) {
    for (auto& entry : map)
        if (entry.first == key)
            return entry.second;
    return map.emplace_back(key, V{}).second;
}

const Scheme::AlphabetData& Alphabet() {
    return *Cfg::alphabet;
}

// The rate of the empty key, and every keyed rate whose letters hold c, must stay at or above share.
bool WithinRates(const LevelGeneratorData::RepetitionRates& rates, char16_t c, float share) {
    for (const auto& [key, rate] : rates) {
        if (key.empty() ? share > rate : share > rate && key.find(c) != std::u16string::npos)
            return false;
    }
    return true;
}

LevelGeneratorData::RepetitionRates& RatesInUse() {
    return LevelGenerator::GeneratorData.GetMaxLetterRepetitionsRates();
}

std::int32_t ScoreOf(std::u16string_view word) {
    std::int32_t sum = 0;
    for (char16_t c : word)
        sum += Alphabet().GetLetterScore(c);
    return sum;
}

}  // namespace

void LevelGenerator::Reset() {
    GeneratorData = {};
    OnLevelGenerated.RemoveAll();
    lastRepeatSafeWords_.clear();
}

LevelGenerator::Probabilities LevelGenerator::GetProbabilities(const LengthCounts& weights) {
    float total = 0.0f;
    for (const auto& entry : weights)
        total += static_cast<float>(entry.second);
    Probabilities probabilities;
    for (const auto& [length, weight] : weights)
        if (weight > 0)
            probabilities.emplace_back(length, static_cast<float>(weight) / total);
    return probabilities;
}

std::int32_t LevelGenerator::GetWordLength(const Probabilities& probabilities, std::int32_t maxLength) {
    if (probabilities.empty())
        return maxLength + 1;  // nothing can be drawn: the draw fails
    const float r = Engine::Random::Value();
    std::int32_t result = probabilities.begin()->first;
    for (const auto& entry : probabilities)
        result = std::min(result, entry.first);
    float sum = 0.0f;
    for (const auto& [length, probability] : probabilities) {
        if (length > maxLength)
            break;
        sum += probability;
        result = length;
        if (r <= sum)
            break;
    }
    return result;
}

LevelGenerator::LengthCounts LevelGenerator::GetWordLengths(bool& paramChangedFlag) {
    paramChangedFlag = false;
    LengthCounts weights = GeneratorData.wordLengthWeights;
    Probabilities probabilities = GetProbabilities(weights);
    const auto zeroCounts = [&] {
        LengthCounts counts;
        for (const auto& entry : probabilities)
            counts.emplace_back(entry.first, 0);
        return counts;
    };
    LengthCounts counts = zeroCounts();
    std::int32_t failures = DrawFailuresPerRaise;
    std::int32_t restarts = 0;
    std::int32_t remaining = GeneratorData.letters;
    while (remaining > 0) {
        const std::int32_t length = GetWordLength(probabilities, remaining);
        if (length <= remaining) {
            EntryOf(counts, length) += 1;
            remaining -= length;
            continue;
        }
        if (--failures == 0) {
            EntryOf(weights, 2) += 1;
            EntryOf(weights, 3) += 1;
            paramChangedFlag = true;
            failures = DrawFailuresPerRaise;
        }
        if (++restarts > MaxPartitionRestarts) {
            Engine::Log::Error("[LevelGenerator] No partition of " + std::to_string(GeneratorData.letters) +
                               " letters into word lengths; " + std::to_string(remaining) + " left over");
            paramChangedFlag = true;
            return counts;
        }
        probabilities = GetProbabilities(weights);
        counts = zeroCounts();
        remaining = GeneratorData.letters;
    }
    return counts;
}

std::optional<std::u16string_view> LevelGenerator::GetSuitableWord(Words& allWords, const Words& usedWords) {
    const auto index =
        static_cast<std::size_t>(Engine::Random::Range(0, static_cast<std::int32_t>(allWords.size())));
    const std::u16string_view word = allWords[index];
    allWords.erase(allWords.begin() + static_cast<std::ptrdiff_t>(index));
    const auto& letters = Alphabet().GetDictionaryLetters();
    const float total = static_cast<float>(GeneratorData.letters);
    for (char16_t c : word) {
        if (!letters.contains(c))
            return std::nullopt;
        std::int32_t k = 1;
        for (std::u16string_view used : usedWords)
            k += static_cast<std::int32_t>(std::count(used.begin(), used.end(), c));
        if (!WithinRates(RatesInUse(), c, static_cast<float>(k) / total))
            return std::nullopt;
    }
    return word;
}

bool LevelGenerator::IsItSuitableParameters(const Words& words, const std::vector<char16_t>& cardLetters) {
    if (words.empty())
        return false;
    std::vector<std::pair<std::int32_t, std::int32_t>> counts;
    std::int32_t total = 0;
    std::int32_t vowels = 0;
    const auto count = [&](char16_t c) {
        EntryOf(counts, c) += 1;
        ++total;
        if (Alphabet().IsItVowel(c))
            ++vowels;
    };
    for (std::u16string_view word : words)
        for (char16_t c : word)
            count(c);
    for (char16_t c : cardLetters)
        if (!GeneratorData.generateOnlyRandomCardsFlag || !Scheme::AlphabetData::IsItRandomLetter(c))
            count(c);
    const float share = static_cast<float>(vowels) / static_cast<float>(total);
    if (share < GeneratorData.minVowelsRate || share > GeneratorData.maxVowelsRate)
        return false;
    for (const auto& [c, n] : counts)
        if (!WithinRates(RatesInUse(), static_cast<char16_t>(c),
                         static_cast<float>(n) / static_cast<float>(total)))
            return false;
    return true;
}

bool LevelGenerator::CompareWords(std::u16string_view x, std::u16string_view y) {
    if (x.empty() || y.empty())
        return x.empty() && !y.empty();
    const std::int32_t scoreX = ScoreOf(x);
    const std::int32_t scoreY = ScoreOf(y);
    if (scoreX != scoreY)
        return scoreX < scoreY;
    return x.size() > y.size();
}

std::optional<std::vector<std::u16string>> LevelGenerator::DrawWords(
    const LengthCounts& counts, const std::vector<char16_t>& cardLetters) {
    const WordList& common = Cfg::dictionary->CommonWords();
    std::vector<std::pair<std::int32_t, Words>> wordsByLength;
    for (const auto& [length, n] : counts) {
        if (n == 0)
            continue;
        Words& group = EntryOf(wordsByLength, length);
        for (std::uint32_t index : common.OfLength(static_cast<std::size_t>(length)))
            group.push_back(common.Units(index));
    }
    lastRepeatSafeWords_.clear();
    Words words;
    for (std::int32_t set = 0; set < MaxWordSets; ++set) {
        words.clear();
        for (const auto& [length, n] : counts) {
            if (n == 0)
                continue;
            Words* group = &EntryOf(wordsByLength, length);
            for (std::int32_t i = 0; i < n; ++i) {
                std::optional<std::u16string_view> word;
                while (!word) {
                    if (group->empty()) {
                        Engine::Log::Warning("[LevelGenerator] No suitable word");
                        return std::nullopt;
                    }
                    word = GetSuitableWord(*group, words);
                }
                words.push_back(*word);
            }
        }
        if (IsItSuitableParameters(words, cardLetters))
            return std::vector<std::u16string>(words.begin(), words.end());
        lastRepeatSafeWords_.assign(words.begin(), words.end());
    }
    return std::nullopt;
}

std::u16string LevelGenerator::TakeWordFor(std::vector<std::u16string>& words, std::size_t openCount) {
    if (words.empty())
        return {};
    auto chosen = std::prev(words.end());
    for (auto it = words.rbegin(); it != words.rend(); ++it) {
        if (it->size() <= openCount) {
            chosen = std::prev(it.base());
            break;
        }
    }
    std::u16string word = std::move(*chosen);
    words.erase(chosen);
    return word;
}

void LevelGenerator::FillLeftRecords(std::vector<Scheme::CardData>& cards,
                                     std::vector<Scheme::CardData> left) {
    Scheme::LevelData level;
    level.cards = cards;
    for (auto& record : left) {
        record.letter = Scheme::AlphabetData::AnyLetterSymbol;
        level.cards->push_back(record);
    }
    const std::u16string letters = LevelRandomLetters::GetLevelRandomLetters(level);
    for (std::size_t i = 0; i < left.size() && i < letters.size(); ++i) {
        left[i].letter = letters[i];
        cards.push_back(left[i]);
    }
    if (letters.size() < left.size())
        Engine::Log::Error("[LevelGenerator] " + std::to_string(left.size() - letters.size()) +
                           " cards left without a letter");
}

void LevelGenerator::SortWords(std::vector<std::u16string>& words) {
    std::stable_sort(words.begin(), words.end(),
                     [](const std::u16string& x, const std::u16string& y) { return CompareWords(x, y); });
}

std::vector<std::string> LevelGenerator::ToUtf8(const std::vector<std::u16string>& words) {
    std::vector<std::string> result;
    for (const auto& word : words)
        result.push_back(Engine::Utf8::FromUtf16(word));
    return result;
}

}  // namespace Game
