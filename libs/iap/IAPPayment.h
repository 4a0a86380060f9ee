#pragma once
// One completed payment as the purchase module reports it to the game.

#include <string>

namespace VardixGames::IAP {

struct IAPPayment {
    std::string alias;
    std::string storeId;
    std::string transactionId;  // the billing server's id on the platform store
    std::string stringPrice;
    std::string currencyCode;
    double price = 0.0;
};

}  // namespace VardixGames::IAP
