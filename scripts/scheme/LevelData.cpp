/*
 * Answers questions about one level from its cards, words and number. Goals and difficulty are not
 * stored in the level: they are looked up in LevelGoalsData by level number, and for goals also by
 * card count. Star counting builds on the score range found that way. The suggested range is
 * computed separately from letter scores and never reads the configured thresholds.
 */
#include "scripts/scheme/LevelData.h"

#include <array>
#include <cmath>

#include "engine/base/Utf8.h"
#include "scripts/scheme/AllGoalsData.h"
#include "scripts/scheme/AlphabetData.h"
#include "scripts/scheme/ExtraDeckData.h"
#include "scripts/scheme/LevelGoalsData.h"

namespace Scheme {

namespace {

// Shared by the letter counters; a missing card list counts as empty and gives 0.
template <typename Predicate>
std::int32_t CountCards(const VardixGames::Json::List<CardData>& cards, Predicate predicate) {
    std::int32_t count = 0;
    if (cards) {
        for (const CardData& card : *cards) {
            count += predicate(card) ? 1 : 0;
        }
    }
    return count;
}

// Sums wrap around at 32 bits, as the game's integer arithmetic does.
std::int32_t WrapAdd(std::int32_t a, std::int64_t b) {
    // Unsigned addition wraps by definition, while signed overflow would be undefined. Only the
    // low 32 bits of b take part: 2147483647 plus 1 gives -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

}  // namespace

std::int32_t LevelData::GetLettersCount() const {
    return cards ? static_cast<std::int32_t>(cards->size()) : 0;
}

std::int32_t LevelData::GetRandomLettersCount() const {
    return CountCards(cards, [](const CardData& card) { return card.IsItRandomLetter(); });
}

std::int32_t LevelData::GetVowelsCount(const AlphabetData& alphabet) const {
    return CountCards(cards, [&](const CardData& card) { return alphabet.IsItVowel(card.letter); });
}

std::int32_t LevelData::GetConsonantsCount(const AlphabetData& alphabet) const {
    return CountCards(cards, [&](const CardData& card) { return alphabet.IsItConsonant(card.letter); });
}

std::vector<std::int32_t> LevelData::GetScoreRange(const LevelGoalsData& goals,
                                                   const AllGoalsData& allGoals) const {
    std::optional<std::vector<std::int32_t>> range =
        goals.GetGoalScoreRange(level, GetLettersCount(), allGoals);
    if (!range || range->empty()) {
        return {1, 2, 3};
    }
    return *range;
}

std::int32_t LevelData::GetStarsCount(std::int32_t score, const LevelGoalsData& goals,
                                      const AllGoalsData& allGoals) const {
    std::int32_t stars = 0;
    for (std::int32_t threshold : GetScoreRange(goals, allGoals)) {
        // Each threshold is tested on its own, so their order does not matter, and reaching one
        // exactly counts. Thresholds 10, 20, 30 with a score of 20 give 2 stars.
        stars += threshold <= score ? 1 : 0;
    }
    return stars;
}

std::optional<ExtraGoalData> LevelData::GetExtraGoal(const LevelGoalsData& goals,
                                                     const AllGoalsData& allGoals) const {
    return goals.GetExtraGoal(level, GetLettersCount(), allGoals);
}

GoalDifficultyType LevelData::GetDifficultyType(const LevelGoalsData& goals) const {
    return goals.GetDifficultyType(level);
}

CardData* LevelData::GetCardOnSamePosition(const CardData& otherCard) {
    // as_const selects the const overload; without it this method would call itself. The cast only
    // removes the const added here. The pointer refers into the card list, so changes that
    // reallocate the list invalidate it.
    return const_cast<CardData*>(std::as_const(*this).GetCardOnSamePosition(otherCard));
}

const CardData* LevelData::GetCardOnSamePosition(const CardData& otherCard) const {
    if (cards) {
        for (const CardData& card : *cards) {
            if (card.x == otherCard.x && card.y == otherCard.y && card.z == otherCard.z) {
                return &card;
            }
        }
    }
    return nullptr;
}

std::optional<std::vector<std::int32_t>> LevelData::GenerateScoreRange(const AlphabetData& alphabet,
                                                                       const ExtraDeckData& extraDeck,
                                                                       const LevelGoalsData& goals) const {
    if (level == 0) {
        return std::nullopt;
    }
    static constexpr std::array<float, 3> kEarly{0.3f, 0.5f, 0.65f};
    static constexpr std::array<float, 3> kMiddle{0.3f, 0.65f, 0.8f};
    static constexpr std::array<float, 3> kLate{0.5f, 0.8f, 0.95f};
    // The highest bound is tested first: levels from 41 use the late rates, 26 to 40 the middle
    // ones, and lower levels the early ones.
    const std::array<float, 3>& rates = level >= 41 ? kLate : level >= 26 ? kMiddle : kEarly;

    std::int32_t total = 0;
    if (words && !words->empty()) {
        for (const std::string& word : *words) {
            // Letters are scored and counted as UTF-16 units, since a Cyrillic letter takes two
            // bytes in UTF-8 and would inflate the length.
            std::u16string units = Engine::Utf8::ToUtf16(word);
            std::int32_t score = 0;
            for (char16_t unit : units) {
                score = WrapAdd(score, alphabet.GetLetterScore(unit));
            }
            // A word adds its letter sum times its length minus one: letters worth 1, 2 and 3 add
            // 6 * 2 = 12, and a single letter adds nothing. The product is formed in 64 bits, so
            // only WrapAdd narrows it.
            total = WrapAdd(total,
                            static_cast<std::int64_t>(score) * (static_cast<std::int64_t>(units.size()) - 1));
        }
    } else if (cards) {
        // Without words, each card's letter counts once, with no length factor.
        for (const CardData& card : *cards) {
            total = WrapAdd(total, alphabet.GetLetterScore(card.letter));
        }
    }
    // One card fewer than the deck holds earns the bonus: 10 cards at an addCardScore of 5 add 45.
    std::int64_t deckCards =
        static_cast<std::int64_t>(extraDeck.GetCardsAmount(GetDifficultyType(goals))) - 1;
    total = WrapAdd(total, static_cast<std::int64_t>(extraDeck.addCardScore) * deckCards);

    std::vector<std::int32_t> range;
    for (float rate : rates) {
        float threshold = rate * static_cast<float>(total);
        // Rounds to the nearest integer instead of truncating; in the default rounding mode a half
        // goes to the even side, so 2.5 becomes 2. A total of 100 at level 30 gives 30, 65 and 80.
        range.push_back(static_cast<std::int32_t>(std::nearbyint(static_cast<double>(threshold))));
    }
    return range;
}

}  // namespace Scheme
