#pragma once
// The player's stock of countable items (module "storage"): spending and adding with a
// balance-change statistics event each, and lives that recover one per configured period up to
// the limit, one lower while a level is being played.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/DateTime.h"
#include "engine/base/Delegate.h"
#include "engine/base/OrderedMap.h"
#include "libs/core/Signal.h"
#include "scripts/profile/module/ProfileModule.h"
#include "scripts/scheme/ProfileItemsData.h"
#include "scripts/stats/BalanceChangeSource.h"

namespace Game {

class ProfileItems : public ProfileModule<Scheme::ProfileItemsData> {
public:
    static constexpr const char* Lives = "lives";
    static constexpr const char* Coins = "coins";
    static constexpr const char* BoosterWildCard = "wild";
    static constexpr const char* BoosterHammer = "hammer";
    static constexpr const char* BoosterWordFinder = "finder";
    static constexpr const char* BoosterRandomizer = "randomizer";
    static constexpr const char* GoldSpin = "gold_spin";

    // Whether a level is being played; level play installs it, and without it no level is.
    static inline Engine::Delegate<bool()>& isLevelPlaying = *new Engine::Delegate<bool()>;

    std::string GetModuleName() const override { return "storage"; }

    VardixGames::Core::Signal<>& OnChanged() { return onChanged_; }
    VardixGames::Core::Signal<>& OnLifeChanged() { return onLifeChanged_; }

    std::int32_t GetCount(std::string_view itemName) const;
    // False, changing nothing, when the item is absent or fewer than `count` are held.
    bool ConsumeItem(const std::string& itemName, std::int32_t count, const BalanceChangeSource& source,
                     bool dispatchSignal = true);
    void AccrueItem(const std::string& itemName, std::int32_t count, const BalanceChangeSource& source,
                    bool dispatchSignal = true);
    void AccrueItems(const Engine::OrderedMap<std::string, std::int32_t>* items,
                     const BalanceChangeSource& source);
    bool BuyVirtual(std::int32_t price, const BalanceChangeSource& source);
    void SetCountByCheat(const std::string& itemName, std::int32_t count);

    bool NoLives() const { return GetCount(Lives) <= 0; }
    bool IsLivesNotFull() const;
    bool LifeRecoveryStarted() const;

    std::int32_t GetVisibleAmountOfLives() const;
    void SpendLife();
    void AddLives(std::int32_t count, const BalanceChangeSource& source);
    void StartLifeRecovery();
    void UpdateLives();
    // When the lives will be full at the running recovery's pace.
    Engine::DateTime GetLivesRecoveryTime() const;

private:
    static bool LevelPlaying();
    void SendBalanceChange(const std::string& itemName, bool income, std::int32_t count, std::int32_t balance,
                           const BalanceChangeSource& source) const;

    VardixGames::Core::Signal<> onChanged_;
    VardixGames::Core::Signal<> onLifeChanged_;
};

}  // namespace Game
