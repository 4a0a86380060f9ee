#pragma once
// The "bank" configuration: the bank tutorial level, the web store switch and every pack sold.

#include <cstdint>
#include <string>
#include <vector>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "libs/json/VersionedConfig.h"
#include "scripts/scheme/BankPackData.h"
#include "scripts/scheme/FreeOfferData.h"

namespace Scheme {

struct BankConfigData : VersionedConfig {
    std::int32_t tutorialLevel = 0;
    bool enableYookassa = false;
    VardixGames::Json::List<BankPackData> packs = std::vector<BankPackData>{};
    VardixGames::Json::List<FreeOfferData> free = std::vector<FreeOfferData>{};

    // The first pack with this id, or null.
    const BankPackData* GetPackData(const std::string& packName) const;
    // The first pack whose platform product id is this one, or null.
    const BankPackData* GetPackDataWithProductId(const std::string& productId) const;

    bool operator==(const BankConfigData&) const = default;

    VARDIX_JSON_RECORD(BankConfigData, tutorialLevel, enableYookassa, packs, free, version)
};

}  // namespace Scheme
