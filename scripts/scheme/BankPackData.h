#pragma once
// One pack the game sells: its id, when it shows, its product id per store and what it grants.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "libs/json/JsonRecord.h"
#include "libs/json/JsonTypes.h"
#include "scripts/scheme/PackRequirementsData.h"
#include "sdk/store/StoreTypes.h"

namespace Scheme {

struct BankPackData {
    VardixGames::Json::NullableString id;
    std::int32_t order = 0;
    std::optional<PackRequirementsData> requirements = PackRequirementsData{};
    bool consumable = false;
    std::int32_t benefit = 0;
    VardixGames::Json::StringMap<std::string> store = Engine::OrderedMap<std::string, std::string>{};
    VardixGames::Json::StringMap<std::int32_t> items = Engine::OrderedMap<std::string, std::int32_t>{};
    VardixGames::Json::List<std::string> actions = std::vector<std::string>{};

    // The pack is sold on the platform ("android" has an entry).
    bool IsExist() const;
    // The product id in that store ("" or "android": the platform); "" when the pack is not sold.
    std::string GetProductId(const std::string& storeName = {}) const;
    Sdk::ProductType GetIAPType() const {
        return consumable ? Sdk::ProductType::Consumable : Sdk::ProductType::NonConsumable;
    }

    bool operator==(const BankPackData&) const = default;

    VARDIX_JSON_RECORD(BankPackData, id, order, requirements, consumable, benefit, store, items, actions)
};

}  // namespace Scheme
