#pragma once
// Cheats on the purchase record and the store's restore of purchases.

namespace Game {

class PaymentsCheats {
public:
    PaymentsCheats() = delete;

    static constexpr const char* Category = "Payments";

    static void Init();
    static void AddCheats();
};

}  // namespace Game
