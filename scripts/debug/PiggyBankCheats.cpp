#include "scripts/debug/PiggyBankCheats.h"

#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "libs/admin/Admin.h"
#include "scripts/debug/CheatForms.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileConfig.h"
#include "scripts/profile/ProfilePiggyBank.h"
#include "scripts/scheme/PiggyBankData.h"
#include "scripts/ui/menu/PiggyMenuButton.h"

namespace Game {

using VardixGames::Admin::Admin;

namespace {

void Changed() {
    Profile::piggyBank->SetDirty();
    if (PiggyMenuButton::instance)
        PiggyMenuButton::instance->UpdateView();
}

}  // namespace

void PiggyBankCheats::CleanAll() {
    Profile::piggyBank->data.emplace();
    Changed();
}

void PiggyBankCheats::AddCoins(std::int32_t coins) {
    std::int32_t& start = Profile::piggyBank->data->startCoins;
    start = static_cast<std::int32_t>(static_cast<std::uint32_t>(start) + static_cast<std::uint32_t>(coins));
    Changed();
}

bool PiggyBankCheats::FillTo(std::int32_t targetCoins) {
    const Scheme::PiggyBankData& config = ProfileConfig::PiggyBank();
    if (config.coinsPerLevel == 0) {
        Engine::Log::Warning("[Cheats] The piggy bank earns no coins per level: it cannot be filled");
        return false;
    }
    Scheme::ProfilePiggyBankData& bank = *Profile::piggyBank->data;
    const double levels =
        std::ceil((static_cast<double>(targetCoins) - bank.startCoins) / config.coinsPerLevel);
    const double startLevel = Profile::levels->CurrentLevel() - levels;
    if (startLevel < std::numeric_limits<std::int32_t>::min() ||
        startLevel > std::numeric_limits<std::int32_t>::max()) {
        Engine::Log::Warning("[Cheats] The piggy bank's start level would leave the level range");
        return false;
    }
    bank.startLevel = static_cast<std::int32_t>(startLevel);
    Changed();
    return true;
}

bool PiggyBankCheats::FillCanBuy() {
    return FillTo(ProfileConfig::PiggyBank().buyFromCoins);
}

bool PiggyBankCheats::FillFull() {
    return FillTo(ProfileConfig::PiggyBank().maxCoins);
}

void PiggyBankCheats::Init() {
    Admin::AddFactory(Engine::Action(&PiggyBankCheats::AddCheats));
}

void PiggyBankCheats::AddCheats() {
    Admin::AddTextArea(
        Category, "Profile data", [] { return CheatForms::RecordText(Profile::piggyBank); },
        [](const std::string& text) {
            if (!CheatForms::ReplaceRecord(Profile::piggyBank, text))
                return false;
            Changed();
            return true;
        });
    Admin::AddAction(Category, "Clean all", &CleanAll);
    for (std::int32_t coins : {25, 100, 500})
        Admin::AddAction(Category, "+" + std::to_string(coins), [coins] { AddCoins(coins); });
    Admin::AddAction(Category, "Fill can buy", &FillCanBuy);
    Admin::AddAction(Category, "Fill full", &FillFull);
}

}  // namespace Game
