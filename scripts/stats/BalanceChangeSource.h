#pragma once
// Why a count of coins, lives or boosters changed: a type (free, bought, ad-rewarded) and a
// source name. Both stay unset until the caller sets them.

#include <optional>
#include <string>

namespace Game {

struct BalanceChangeSource {
    std::optional<std::string> type;
    std::optional<std::string> name;

    static constexpr const char* TypeFree = "free";
    static constexpr const char* TypeIap = "iap";
    static constexpr const char* TypeIaa = "iaa";

    static constexpr const char* SourceIap = "iap";
    static constexpr const char* SourceDailyFree = "daily_free";
    static constexpr const char* SourceDailyRwr = "daily_rewarded";
    static constexpr const char* SourceStarsGift = "stars_gift";
    static constexpr const char* SourceExtraGoal = "extra_goal";
    static constexpr const char* SourceBuyLives = "buy_lives";
    static constexpr const char* SourceBuyWild = "buy_wild";
    static constexpr const char* SourceBuyHammer = "buy_hammer";
    static constexpr const char* SourceBuyWordFinder = "buy_finder";
    static constexpr const char* SourceBuyRandomizer = "buy_randomizer";
    static constexpr const char* SourceBuyExtraCards = "buy_extra_cards";
    static constexpr const char* SourceBuyReturnCards = "buy_return_cards";
    static constexpr const char* SourceTimer = "timer";
    static constexpr const char* SourceStartLevel = "start_level";
    static constexpr const char* SourceWinLevel = "win_level";
    static constexpr const char* SourceTutorial = "tutorial";
    static constexpr const char* SourceUse = "use";
    static constexpr const char* SourceRewardCoins = "reward_appeared_icon";
    static constexpr const char* SourceWheel = "spin_wheel";
    static constexpr const char* SourceGoldWheel = "spin_gold_wheel";
    static constexpr const char* SourceBuyHint = "buy_word_hint";

    static BalanceChangeSource Named(std::string sourceName) { return {std::nullopt, std::move(sourceName)}; }
};

}  // namespace Game
