#pragma once
// The state of a purchase on the billing server.

#include <cstdint>

namespace VardixGames::IAP {

enum class PurchaseStatus : std::int32_t {
    Invalid = -1,
    NotValidated = 0,
    Validated = 1,
    Completed = 2,
    Refunded = 3
};

}  // namespace VardixGames::IAP
