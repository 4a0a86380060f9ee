#pragma once
// The "extra_deck" configuration: the deck's size, what more cards cost and give, and the letter
// algorithms with the levels they serve.

#include <cstdint>
#include <optional>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "libs/json/VersionedConfig.h"
#include "scripts/scheme/AlgorithmSequence.h"
#include "scripts/scheme/DeckAlgorithmData.h"
#include "scripts/scheme/ExtraDeckAlgorithmWeightType.h"
#include "scripts/scheme/ExtraDeckAmountData.h"
#include "scripts/scheme/GoalDifficultyType.h"

namespace Scheme {

struct ExtraDeckData : VersionedConfig {
    std::int32_t maxUsePerLevel = -1;  // -1: no limit
    ExtraDeckAlgorithmWeightType extraDeckAlgorithmWeightType = ExtraDeckAlgorithmWeightType::fromGroup;
    std::optional<ExtraDeckAmountData> extraDeckAmountData;
    std::int32_t addCardAmount = 0;
    std::int32_t addCardForAdAmount = 0;
    std::int32_t addCardScore = 0;
    VardixGames::Json::List<std::int32_t> addCardPrices;
    VardixGames::Json::List<std::int32_t> returnCardPrices;
    std::optional<AlgorithmSequence> algorithmSequence;
    VardixGames::Json::List<DeckAlgorithmData> algorithms;

    // The price of the n-th addition or return (from 0); past the end, the last price. None when
    // the configuration lists no prices at all.
    std::optional<std::int32_t> GetAdditionPrice(std::uint32_t counter) const {
        return PriceAt(addCardPrices, counter);
    }
    std::optional<std::int32_t> GetReturningPrice(std::uint32_t counter) const {
        return PriceAt(returnCardPrices, counter);
    }
    // The deck's size for the difficulty (easy for any other value). Without an amounts record the
    // defaults of an empty one (10 each) apply.
    std::int32_t GetCardsAmount(GoalDifficultyType difficulty) const;

    bool operator==(const ExtraDeckData&) const = default;

    VARDIX_JSON_RECORD(ExtraDeckData, maxUsePerLevel, extraDeckAlgorithmWeightType, extraDeckAmountData,
                       addCardAmount, addCardForAdAmount, addCardScore, addCardPrices, returnCardPrices,
                       algorithmSequence, algorithms, version)

private:
    static std::optional<std::int32_t> PriceAt(const VardixGames::Json::List<std::int32_t>& prices,
                                               std::uint32_t counter) {
        if (!prices || prices->empty()) {
            return std::nullopt;
        }
        return counter < prices->size() ? (*prices)[counter] : prices->back();
    }
};

}  // namespace Scheme
