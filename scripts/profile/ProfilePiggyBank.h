#pragma once
// The piggy bank (module "piggy_bank"): it fills with coins as the player advances and can be
// bought; it decides when the main menu opens its panel.

#include <cstdint>
#include <string>

#include "engine/base/Delegate.h"
#include "libs/core/Signal.h"
#include "scripts/profile/module/ProfileModule.h"
#include "scripts/scheme/ProfilePiggyBankData.h"

namespace Game {

class ProfilePiggyBank : public ProfileModule<Scheme::ProfilePiggyBankData> {
public:
    std::string GetModuleName() const override { return "piggy_bank"; }

    // Presents the coins of a piggy bank just bought; the screen that presents goods installs it.
    // Lives for the process (never destroyed at exit); FreshGame resets it.
    static inline Engine::Delegate<void(std::int32_t)>& showBoughtCoins =
        *new Engine::Delegate<void(std::int32_t)>;

    // Fired with the coins of every piggy bank bought.
    VardixGames::Core::Signal<std::int32_t> OnBought;

    // The coins in the bank at the current level.
    std::int32_t GetCoins() const;
    // The coins one level earlier, from 0.
    std::int32_t GetCoinsPrevious() const;
    bool IsFull() const;
    bool CanBuy() const;

    bool IsOpenedByLevel() const;
    void UpdateLevel();
    void Show();
    bool IsFound() const;
    bool NeedToShow() const;
    // Credits the bank's coins once the store has confirmed the payment.
    void Buy();
    void Reset();
};

}  // namespace Game
