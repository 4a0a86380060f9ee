#pragma once
// The web payment store. Until web payments exist it keeps the player's e-mail and its handler
// and never becomes ready: nothing is sold through it and no purchase is started.

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Delegate.h"
#include "libs/iap/StoreInterface.h"

namespace Yookassa {

class StoreYookassa : public VardixGames::IAP::StoreInterface {
public:
    using EmailHandler = Engine::Delegate<void(const std::optional<std::string>& email)>;

    StoreYookassa(std::optional<std::string> email, EmailHandler emailHandler)
        : email_(std::move(email)), emailHandler_(std::move(emailHandler)) {}

    void SetProducts(std::vector<VardixGames::IAP::IAPProduct>* products) override { products_ = products; }
    void Init() override {}
    bool IsInited() const override { return false; }
    void Buy(const std::string& /*productId*/) override {}
    std::string GetPrice(const std::string& /*productId*/) const override { return {}; }
    void RestorePurchases(const Engine::Action& /*successAction*/,
                          const Engine::Action& /*completeAction*/) override {}
    bool CanRestorePurchases() const override { return false; }

    const std::optional<std::string>& Email() const { return email_; }

private:
    std::optional<std::string> email_;
    EmailHandler emailHandler_;
    std::vector<VardixGames::IAP::IAPProduct>* products_ = nullptr;
};

}  // namespace Yookassa
