#pragma once
// What the items-received panel shows for a bought pack: its items, then each of its actions as
// an item of count 1 ("removeAds"); an action repeating an id adds to that item's count.

#include "scripts/scheme/BankPackData.h"
#include "scripts/ui/menu/GoodsReceivingPanel.h"

namespace Game::Bank {

class ReceivedGoods {
public:
    ReceivedGoods() = delete;

    static GoodsReceivingPanel::Items ItemsAndActions(const Scheme::BankPackData& pack);
};

}  // namespace Game::Bank
