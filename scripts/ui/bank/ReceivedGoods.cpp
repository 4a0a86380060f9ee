/*
 * Adds counts up instead of assigning them: an item of count 2 with an action of the same id gives
 * 3. A pack with neither gives an empty result.
 */
#include "scripts/ui/bank/ReceivedGoods.h"

namespace Game::Bank {

GoodsReceivingPanel::Items ReceivedGoods::ItemsAndActions(const Scheme::BankPackData& pack) {
    GoodsReceivingPanel::Items goods;
    if (pack.items) {
        for (const auto& [id, count] : *pack.items)
            goods[id] += count;
    }
    if (pack.actions) {
        for (const std::string& action : *pack.actions)
            goods[action] += 1;
    }
    return goods;
}

}  // namespace Game::Bank
