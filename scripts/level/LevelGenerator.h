#pragma once
// Gives the cards with the random letter real letters: it draws common words whose lengths add up
// to the letter count, checks the vowel share and letter repeats of the set, and lays the words
// on the field in an order the player can pick them up in. T is the card class, so the game's
// field and the editor's share it. Every loop is bounded: a level load always ends with a level.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Delegate.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "libs/core/Signal.h"
#include "scripts/level/CardFieldOf.h"
#include "scripts/level/LevelGeneratorData.h"
#include "scripts/level/LevelGeneratorResult.h"
#include "scripts/scheme/LevelData.h"

namespace Game {

class LevelGenerator {
public:
    using Words = std::vector<std::u16string_view>;
    // Maps kept as lists: the order of the entries is the order of the draws.
    using LengthCounts = std::vector<std::pair<std::int32_t, std::int32_t>>;
    using Probabilities = std::vector<std::pair<std::int32_t, float>>;

    // Bounds of the loops that the parameters alone cannot end.
    static constexpr std::int32_t MaxPartitionRestarts = 100;
    static constexpr std::int32_t MaxWordSets = 200;
    static constexpr std::int32_t MaxRelaxations = 10;

    LevelGenerator() = delete;

    // Live for the process; tests/support FreshGame brings them back through Reset.
    static inline auto& GeneratorData = *new LevelGeneratorData;
    static inline auto& OnLevelGenerated = *new VardixGames::Core::Signal<>;

    static void Reset();

    template <typename T>
    static LevelGeneratorResult GenerateLevel(CardFieldOf<T>& field, LevelGeneratorData& generatorData) {
        std::optional<LevelGeneratorResult> result = Generate(field, generatorData);
        std::int32_t relaxations = 0;
        while (!result && relaxations < MaxRelaxations) {
            for (auto& rate : generatorData.GetMaxLetterRepetitionsRates())
                rate.second *= 1.1f;
            ++relaxations;
            result = Generate(field, generatorData);
        }
        if (!result) {
            Engine::Log::Error("[LevelGenerator] No word set met the limits; the last set drawn serves");
            result = BuildResult(field, lastRepeatSafeWords_, true);
        }
        if (relaxations > 0)
            result->outboundParameter = true;
        OnLevelGenerated.Fire();
        return *std::move(result);
    }

    template <typename T>
    static std::vector<LevelGeneratorResult> GenerateLevels(CardFieldOf<T>& field,
                                                            LevelGeneratorData& generatorData,
                                                            std::int32_t count) {
        std::vector<LevelGeneratorResult> results;
        if (field.LevelData().GetRandomLettersCount() == 0)
            return results;
        const Scheme::LevelData kept = field.LevelData();
        for (std::int32_t i = 0; i < count; ++i) {
            results.push_back(GenerateLevel(field, generatorData));
            field.LoadLevel(kept, Engine::Action());
        }
        OnLevelGenerated.Fire();
        return results;
    }

    // One attempt; none when a word length runs out of words or no set met the limits in time.
    template <typename T>
    static std::optional<LevelGeneratorResult> Generate(CardFieldOf<T>& field,
                                                        const LevelGeneratorData& generatorData) {
        GeneratorData = generatorData;
        bool paramChanged = false;
        const LengthCounts counts = GetWordLengths(paramChanged);
        std::vector<char16_t> cardLetters;
        for (const T* card : field.Cards())
            cardLetters.push_back(card->CardData().letter);
        std::optional<std::vector<std::u16string>> words = DrawWords(counts, cardLetters);
        if (!words)
            return std::nullopt;
        return BuildResult(field, *words, paramChanged);
    }

    static Probabilities GetProbabilities(const LengthCounts& weights);
    static std::int32_t GetWordLength(const Probabilities& probabilities, std::int32_t maxLength);
    // Length to number of words; past the restart bound the partition found so far, which may
    // leave letters over (`paramChangedFlag` is then set).
    static LengthCounts GetWordLengths(bool& paramChangedFlag);
    // Takes a random word out of `allWords`; none when it breaks the repetition limits against
    // `usedWords`.
    static std::optional<std::u16string_view> GetSuitableWord(Words& allWords, const Words& usedWords);
    // `cardLetters`: the letters of every card on the field.
    static bool IsItSuitableParameters(const Words& words, const std::vector<char16_t>& cardLetters);
    // True when x plays before y.
    static bool CompareWords(std::u16string_view x, std::u16string_view y);

    template <typename T>
    static bool IsCardAvailable(const T& card, bool firstWordFlag) {
        return firstWordFlag ? card.IsCardLogicActive() : !card.Covered();
    }

    // Lays the sorted words (consumed from the back) on the field's cards into levelData.cards.
    template <typename T>
    static void PlaceLettersOnCards(Scheme::LevelData& levelData, std::vector<std::u16string>& words,
                                    CardFieldOf<T>& field) {
        bool firstWordFlag = true;
        levelData.cards.emplace();
        auto& cards = *levelData.cards;
        std::vector<T*> source = field.Cards();
        std::vector<T*> placed;
        for (T* card : source)
            card->SkipAnimationFlag = true;
        const auto take = [&](T* card) {
            card->UncoverCards();
            std::erase(source, card);
            placed.push_back(card);
        };
        if (GeneratorData.generateOnlyRandomCardsFlag) {
            for (T* card : std::vector<T*>(source)) {
                if (card->CardData().IsItRandomLetter())
                    continue;
                take(card);
                cards.push_back(card->CardData());
            }
        }
        const auto available = [&](bool first) {
            std::vector<T*> open;
            for (T* card : source)
                if (IsCardAvailable(*card, first))
                    open.push_back(card);
            return open;
        };
        std::vector<T*> open = available(firstWordFlag);
        std::u16string word = TakeWordFor(words, open.size());
        std::size_t next = 0;
        while (!open.empty() && next < word.size()) {
            T* card = open[static_cast<std::size_t>(
                Engine::Random::Range(0, static_cast<std::int32_t>(open.size())))];
            take(card);
            std::erase(open, card);
            Scheme::CardData record;
            record.x = card->CardData().x;
            record.y = card->CardData().y;
            record.z = card->CardData().z;
            record.special = card->CardData().special;
            record.letter = word[next++];
            cards.push_back(record);
            if (next < word.size()) {
                if (open.empty())
                    open = available(firstWordFlag);
                if (open.empty() && !source.empty())
                    open = available(false);
                continue;
            }
            if (words.empty())
                break;
            firstWordFlag = false;
            open = available(false);
            word = TakeWordFor(words, open.size());
            next = 0;
        }
        FillLeftCards(cards, source);
        for (T* card : placed)
            field.UpdateCoveredCards(*card);
        for (T* card : field.Cards())
            card->SkipAnimationFlag = false;
    }

private:
    // Draws a set for the counts until one passes IsItSuitableParameters; keeps the last set that
    // kept the repetition limits for the bounded fallback.
    static std::optional<std::vector<std::u16string>> DrawWords(const LengthCounts& counts,
                                                                const std::vector<char16_t>& cardLetters);
    // The last word no longer than `openCount`, else the last word; taken out of `words`.
    static std::u16string TakeWordFor(std::vector<std::u16string>& words, std::size_t openCount);
    // The cards no word reached take random letters, so none keeps the random letter.
    template <typename T>
    static void FillLeftCards(std::vector<Scheme::CardData>& cards, const std::vector<T*>& left) {
        if (left.empty())
            return;
        std::vector<Scheme::CardData> records;
        for (const T* card : left)
            records.push_back(card->CardData());
        FillLeftRecords(cards, records);
    }
    static void FillLeftRecords(std::vector<Scheme::CardData>& cards, std::vector<Scheme::CardData> left);

    template <typename T>
    static LevelGeneratorResult BuildResult(CardFieldOf<T>& field, std::vector<std::u16string> words,
                                            bool paramChanged) {
        SortWords(words);
        LevelGeneratorResult result;
        result.outboundParameter = paramChanged;
        result.levelData.level = field.LevelData().level;
        result.levelData.extraDeckPreset = field.LevelData().extraDeckPreset;
        result.words = ToUtf8(words);
        result.levelData.words = result.words;
        PlaceLettersOnCards(result.levelData, words, field);
        return result;
    }
    static void SortWords(std::vector<std::u16string>& words);
    static std::vector<std::string> ToUtf8(const std::vector<std::u16string>& words);

    static inline auto& lastRepeatSafeWords_ = *new std::vector<std::u16string>;
};

}  // namespace Game
