#pragma once
// What the development billing server makes of a store receipt: signed by the simulated
// store's key, for this package and product, and paid (or still pending).

#include <string>
#include <string_view>

namespace DevTools {

struct ReceiptCheck {
    enum class Kind { Invalid, Pending, Paid };

    Kind kind = Kind::Invalid;
    std::string token;  // the purchase token, when the receipt is readable and signed

    static ReceiptCheck Of(std::string_view receipt, std::string_view productId, std::string_view packageName,
                           std::string_view publicKeyPem);
};

}  // namespace DevTools
