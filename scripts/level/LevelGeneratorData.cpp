#include "scripts/level/LevelGeneratorData.h"

namespace Game {

LevelGeneratorData::LevelGeneratorData() {
    maxLetterRepetitionsRatesEn.emplace_back(u"", 0.1f);
    maxLetterRepetitionsRatesEn.emplace_back(u"WVUY", 0.07f);
    maxLetterRepetitionsRatesEn.emplace_back(u"JZXQ", 0.01f);
    maxLetterRepetitionsRatesRu.emplace_back(u"", 0.1f);
    maxLetterRepetitionsRatesRu.emplace_back(u"ЯЬУ", 0.07f);
    maxLetterRepetitionsRatesRu.emplace_back(u"ЭЮЫЖЗЙФХЦЧШЩ", 0.07f);
    wordLengthWeights = {{2, 0}, {3, 1}, {4, 2}, {5, 3}, {6, 2}, {7, 1}, {8, 0}, {9, 0}};
}

}  // namespace Game
