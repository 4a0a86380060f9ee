#pragma once
// The parameters of one level generation: how many letters, the language, the accepted vowel
// share, how often one letter may repeat and how word lengths weigh.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Game {

struct LevelGeneratorData {
    // A letter group (the empty key: every letter) to the highest share one of its letters may take.
    using RepetitionRates = std::vector<std::pair<std::u16string, float>>;
    using LengthWeights = std::vector<std::pair<std::int32_t, std::int32_t>>;

    LevelGeneratorData();

    std::int32_t letters = 0;
    std::string language = "en";
    float minVowelsRate = 0.35f;
    float maxVowelsRate = 0.40f;
    bool generateOnlyRandomCardsFlag = true;
    RepetitionRates maxLetterRepetitionsRatesEn;
    RepetitionRates maxLetterRepetitionsRatesRu;
    // The order of the entries is the order lengths are drawn and counted in.
    LengthWeights wordLengthWeights;

    RepetitionRates& GetMaxLetterRepetitionsRates() {
        return language == "ru" ? maxLetterRepetitionsRatesRu : maxLetterRepetitionsRatesEn;
    }
};

}  // namespace Game
