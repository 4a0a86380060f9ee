#include "tools/devserver/ReceiptCheck.h"

#include <nlohmann/json.hpp>

#include "sdk/store/ReceiptSigner.h"

namespace DevTools {

ReceiptCheck ReceiptCheck::Of(std::string_view receipt, std::string_view productId,
                              std::string_view packageName, std::string_view publicKeyPem) {
    ReceiptCheck check;
    try {
        const auto outer = nlohmann::json::parse(receipt);
        const auto payload = nlohmann::json::parse(outer.at("Payload").get<std::string>());
        const std::string json = payload.at("json").get<std::string>();
        if (publicKeyPem.empty() ||
            !Sdk::ReceiptSigner::Verify(json, payload.at("signature").get<std::string>(), publicKeyPem))
            return check;
        const auto purchase = nlohmann::json::parse(json);
        const std::string token = purchase.at("purchaseToken").get<std::string>();
        if (purchase.at("packageName").get<std::string>() != packageName ||
            purchase.at("productId").get<std::string>() != productId ||
            outer.at("TransactionID").get<std::string>() != token)
            return check;
        check.token = token;
        check.kind = purchase.at("purchaseState").get<int>() == 2 ? Kind::Pending : Kind::Paid;
    } catch (const nlohmann::json::exception&) {
        check.kind = Kind::Invalid;
    }
    return check;
}

}  // namespace DevTools
