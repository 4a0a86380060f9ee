/*
 * Pays out bought packs and tests bank records against the player's level and purchase history.
 * GetMetPackDataList filters the configuration through the pack overload of IsMet, which passes on
 * to the one for requirements. Optional lists that are absent reach the profile as null pointers.
 */
#include "scripts/iap/BankPackRules.h"

#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/profile/ProfilePayments.h"
#include "scripts/stats/BalanceChangeSource.h"

namespace Game {

void BankPackRules::Give(const Scheme::BankPackData& pack) {
    Profile::items->AccrueItems(
        pack.items ? &*pack.items : nullptr,
        BalanceChangeSource{BalanceChangeSource::TypeIap, BalanceChangeSource::SourceIap});
    Profile::PerformActions(pack.actions ? &*pack.actions : nullptr);
}

bool BankPackRules::IsMet(const Scheme::PackRequirementsData& requirements) {
    const std::int32_t level = Profile::levels->CurrentLevel();
    // Both ends of the window count: for 5 to 10, levels 5 and 10 pass and 11 fails. The history
    // is asked only when the level fits.
    return requirements.minLevel <= level && level <= requirements.maxLevel &&
           !Profile::payments->WasBoughtAtLeastOnce(requirements.notBought ? &*requirements.notBought
                                                                           : nullptr);
}

bool BankPackRules::IsMet(const Scheme::FreeOfferRequirementData& requirements) {
    return Profile::levels->CurrentLevel() >= requirements.level;
}

bool BankPackRules::IsMet(const Scheme::BankPackData& pack) {
    return IsMet(pack.requirements.value_or(Scheme::PackRequirementsData{}));
}

std::vector<const Scheme::BankPackData*> BankPackRules::GetMetPackDataList(
    const Scheme::BankConfigData& config) {
    // The pointers lead into the configuration's own list, so they must not be used after it
    // changes or goes away.
    std::vector<const Scheme::BankPackData*> met;
    if (!config.packs)
        return met;
    for (const Scheme::BankPackData& pack : *config.packs) {
        if (IsMet(pack))
            met.push_back(&pack);
    }
    return met;
}

std::size_t BankPackRules::ItemCount(const Scheme::BankPackData& pack) {
    return pack.items ? pack.items->size() : 0;
}

}  // namespace Game
