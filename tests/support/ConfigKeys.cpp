#include "tests/support/ConfigKeys.h"

namespace TestSupport {

const std::vector<std::string>& ConfigKeys::All() {
    static const std::vector<std::string> keys = {"level_random",   "extra_deck",   "profile",
                                                  "stars_gift",     "ads",          "daily_gift",
                                                  "bank",           "stats",        "active_ab_tests",
                                                  "ab_tests",       "flags",        "replacements",
                                                  "all_goal_table", "level_goals",  "shuffle_card_config",
                                                  "piggy_bank",     "ads_offer",    "coins_reward_appeared",
                                                  "wheel",          "hint_service", "triple_offer",
                                                  "starter_pack",   "marathon",     "avatars",
                                                  "calendar",       "support"};
    return keys;
}

}  // namespace TestSupport
