#pragma once
// One product the game registered with the purchase module: its alias (a bank pack id), the
// store's product id and kind, and the price text only the web store fills in.

#include <optional>
#include <string>

#include "sdk/store/StoreTypes.h"

namespace VardixGames::IAP {

struct IAPProduct {
    std::string alias;
    std::string productId;
    Sdk::ProductType productType = Sdk::ProductType::Consumable;
    std::optional<std::string> localizedPrice;
};

}  // namespace VardixGames::IAP
