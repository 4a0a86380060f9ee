#include "tools/levels/LevelPlanner.h"

#include <algorithm>

#include "scripts/level/LevelGeneratorData.h"

namespace Game::Tools {

std::int32_t LevelPlanner::RandomCardCount(std::int32_t level, std::int32_t fixedCards) {
    std::int32_t count = std::clamp(MinCards + (level - 1) / LevelsPerCard, MinCards, MaxCards - fixedCards);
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
    const auto full = [&] { return static_cast<std::int32_t>(cards.size()) >= count; };
    const auto place = [&](std::int32_t x, std::int32_t y, std::int32_t z) {
        if (!full())
            cards.push_back(PlacedCard(x, y, z, u'*'));
    };
    // Whole-card rows from `firstRow` up; the cards of one layer never overlap.
    const std::int32_t lastRow = firstRow + (LastY - firstRow) / CardCells * CardCells;
    switch (level % 3) {
        case 0:
            // Layers: a grid of cards, every other layer shifted half a card to rest on four below.
            for (std::int32_t z = 0; !full(); ++z) {
                const std::int32_t shift = z % 2 == 1 && lastRow > firstRow ? 1 : 0;
                for (std::int32_t y = firstRow + shift; y <= lastRow - shift; y += CardCells)
                    for (std::int32_t x = shift; x <= LastX - shift; x += CardCells)
                        place(x, y, z);
            }
            break;
        case 1: {
            // Towers: a few stacks with a cell between them, rising evenly, about four cards high.
            std::vector<std::pair<std::int32_t, std::int32_t>> cells;
            for (std::int32_t y = firstRow; y <= LastY; y += CardCells + 1)
                for (std::int32_t x = 0; x <= LastX; x += CardCells + 1)
                    cells.emplace_back(x, y);
            cells.resize(std::min(cells.size(), static_cast<std::size_t>(std::max(4, (count + 3) / 4))));
            for (std::int32_t z = 0; !full(); ++z)
                for (const auto& [x, y] : cells)
                    place(x, y, z);
            break;
        }
        default:
            // Pyramids: one per row, five cards wide and five high, filled from the middle out; once
            // every row holds one, the next pyramids stand on top of them.
            for (std::int32_t base = 0; !full(); base += PyramidWidth)
                for (std::int32_t y = firstRow; y <= lastRow; y += CardCells)
                    for (std::int32_t z = 0; z < PyramidWidth; ++z)
                        for (std::int32_t x : {4, 2, 6, 0, 8, 3, 5, 1, 7})
                            if ((x - z) % 2 == 0 && x >= z && x <= LastX - 1 - z)
                                place(x, y, base + z);
            break;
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
    const std::int32_t perRow = LastX / CardCells + 1;
    for (std::int32_t i = 0; i < fixed; ++i) {
        data.cards->push_back(tutorial.stacked ? PlacedCard(0, 0, fixed - 1 - i, tutorial.fixed[i])
                                               : PlacedCard(i % perRow * CardCells, i / perRow * CardCells, 0,
                                                            tutorial.fixed[i]));
    }
    for (const auto& [index, code] : tutorial.specials)
        (*data.cards)[index].special = code;
    const std::int32_t fixedRows = tutorial.stacked ? 1 : (fixed + perRow - 1) / perRow;
    const std::int32_t firstRow = fixedRows * CardCells;
    const std::vector<Scheme::CardData> shape = Shape(level, tutorial.randomCards, firstRow);
    // A stack's tutorial takes the last card with each letter, so no random card may come after it.
    data.cards->insert(tutorial.stacked ? data.cards->begin() : data.cards->end(), shape.begin(),
                       shape.end());
    return data;
}

}  // namespace Game::Tools
