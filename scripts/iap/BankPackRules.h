#pragma once
// The bank records' rules that reach the player: the grant of a bought pack and the
// requirements that decide whether a pack or free offer is offered now.

#include <vector>

#include "scripts/scheme/BankConfigData.h"
#include "scripts/scheme/BankPackData.h"
#include "scripts/scheme/FreeOfferRequirementData.h"
#include "scripts/scheme/PackRequirementsData.h"

namespace Game {

class BankPackRules {
public:
    BankPackRules() = delete;

    // The pack's items with the source "iap"/"iap" (one change signal), then its actions.
    static void Give(const Scheme::BankPackData& pack);
    // Within the level window and none of notBought ever bought.
    static bool IsMet(const Scheme::PackRequirementsData& requirements);
    static bool IsMet(const Scheme::FreeOfferRequirementData& requirements);
    // A pack without requirements has the default ones.
    static bool IsMet(const Scheme::BankPackData& pack);
    // The packs offered now, in configuration order.
    static std::vector<const Scheme::BankPackData*> GetMetPackDataList(const Scheme::BankConfigData& config);
    // How many items the pack gives (kinds, not counts).
    static std::size_t ItemCount(const Scheme::BankPackData& pack);
};

}  // namespace Game
