#pragma once
// Registers the builders of the bank and the offer popups.

namespace Game::Bank {

class BankScreens {
public:
    BankScreens() = delete;

    static void Register();
};

}  // namespace Game::Bank
