#include "tools/levels/LevelPlanner.h"

#include <algorithm>

#include "scripts/level/LevelGeneratorData.h"

namespace Game::Tools {

std::int32_t LevelPlanner::RandomCardCount(std::int32_t level, std::int32_t fixedCards) {
    std::int32_t count = std::clamp(MinCards + (level - 1) / 25, MinCards, MaxCards - fixedCards);
    // The generator's vowel share counts every letter on the field, and for some totals no whole
    // number of vowels lies within it.
    while (!HoldsWholeVowelShare(count + fixedCards))
        ++count;
    return count;
}

bool LevelPlanner::HoldsWholeVowelShare(std::int32_t letters) {
    const LevelGeneratorData limits;
    for (std::int32_t vowels = 0; vowels <= letters; ++vowels) {
        const float share = static_cast<float>(vowels) / static_cast<float>(letters);
        if (share >= limits.minVowelsRate && share <= limits.maxVowelsRate)
            return true;
    }
    return false;
}

LevelPlanner::Tutorial LevelPlanner::TutorialOf(std::int32_t level) const {
    const bool ru = language_ == "ru";
    switch (level) {
        case 1:
            return {ru ? u"ЮГРИС" : u"DODAY", "", 0};
        case 2:
            return {ru ? u"ЕВ" : u"ET", ru ? "Л" : "S", 6};
        case 4:
            return {ru ? u"СЫ" : u"EG", ru ? "АН" : "AG", 6};
        case 11:
            // One stack, the first letter on top: only it is open, the rest come up in word order.
            return {ru ? u"ОПРОС" : u"LIGHT", "", 15, {}, true};
        default:
            break;
    }
    const auto special = [level](std::u16string fixed,
                                 std::vector<std::pair<std::size_t, std::string>> specials) {
        const auto count = RandomCardCount(level, static_cast<std::int32_t>(fixed.size()));
        return Tutorial{std::move(fixed), "", count, std::move(specials)};
    };
    // Key words go before lock words, a shuffler sits in the first word, a reuse letter serves twice.
    if (HasKeyAndLock(level))
        return special(ru ? u"ДОМКОТ" : u"DOGCAT", {{0, "k-1"}, {3, "l-1"}});
    if (HasReuse(level))
        return special(ru ? u"КО" : u"DA", {{0, "r-1"}});
    if (HasShuffler(level))
        return special(ru ? u"СОН" : u"SUN", {{0, "s"}});
    return special(u"", {});
}

std::vector<std::string> LevelPlanner::PlannedWords(std::int32_t level) const {
    const bool ru = language_ == "ru";
    switch (level) {
        case 1:
            return ru ? std::vector<std::string>{"ЮГ", "РИС"} : std::vector<std::string>{"DO", "DAY"};
        case 2:
            return {ru ? "ЛЕВ" : "SET"};
        case 4:
            return {ru ? "СЫН" : "EGG"};
        case 11:
            return {ru ? "ОПРОС" : "LIGHT"};
        default:
            break;
    }
    if (HasKeyAndLock(level))
        return ru ? std::vector<std::string>{"ДОМ", "КОТ"} : std::vector<std::string>{"DOG", "CAT"};
    if (HasReuse(level))
        return {ru ? "КОК" : "DAD"};
    if (HasShuffler(level))
        return {ru ? "СОН" : "SUN"};
    return {};
}

std::vector<Scheme::CardData> LevelPlanner::Shape(std::int32_t level, std::int32_t count,
                                                  std::int32_t firstRow) {
    std::vector<Scheme::CardData> cards;
    const std::int32_t rows = Rows - firstRow;
    // Stacks on the free cells: rows spread one deep, towers stack high, pyramids rise to the middle.
    const std::int32_t kind = level % 3;
    std::vector<std::int32_t> heights(static_cast<std::size_t>(Columns * rows), 0);
    const auto cell = [&](std::int32_t i) { return std::pair{i % Columns, firstRow + i / Columns}; };
    std::int32_t placed = 0;
    std::int32_t depth = 1;
    while (placed < count) {
        for (std::int32_t i = 0; i < Columns * rows && placed < count; ++i) {
            const auto [x, y] = cell(i);
            const std::int32_t middle = std::min(x, Columns - 1 - x);
            const bool takes = kind == 0   ? (y - firstRow) % 2 == 0
                               : kind == 1 ? x % 3 == 1
                                           : middle + 1 >= depth && (y - firstRow) % 2 == 0;
            if (!takes || heights[static_cast<std::size_t>(i)] >= depth)
                continue;
            cards.push_back(PlacedCard(x, y, heights[static_cast<std::size_t>(i)]++, u'*'));
            ++placed;
        }
        ++depth;
    }
    return cards;
}

Scheme::CardData LevelPlanner::PlacedCard(std::int32_t x, std::int32_t y, std::int32_t z, char16_t letter) {
    Scheme::CardData card;
    card.x = x;
    card.y = y;
    card.z = z;
    card.letter = letter;
    return card;
}

Scheme::LevelData LevelPlanner::Plan(std::int32_t level) const {
    const Tutorial tutorial = TutorialOf(level);
    Scheme::LevelData data;
    data.level = level;
    // The words the level is built around; the level-4 tutorial looks for its word among them.
    data.words = PlannedWords(level);
    data.cards.emplace();
    if (!tutorial.preset.empty())
        data.extraDeckPreset = tutorial.preset;
    const auto fixed = static_cast<std::int32_t>(tutorial.fixed.size());
    for (std::int32_t i = 0; i < fixed; ++i) {
        data.cards->push_back(tutorial.stacked ? PlacedCard(0, 0, fixed - 1 - i, tutorial.fixed[i])
                                               : PlacedCard(i * 2, 0, 0, tutorial.fixed[i]));
    }
    for (const auto& [index, code] : tutorial.specials)
        (*data.cards)[index].special = code;
    const std::int32_t firstRow = tutorial.fixed.empty() ? 0 : 2;
    const std::vector<Scheme::CardData> shape = Shape(level, tutorial.randomCards, firstRow);
    // A stack's tutorial takes the last card with each letter, so no random card may come after it.
    data.cards->insert(tutorial.stacked ? data.cards->begin() : data.cards->end(), shape.begin(),
                       shape.end());
    return data;
}

}  // namespace Game::Tools
