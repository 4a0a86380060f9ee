#pragma once
// The creation of a web payment: POST JSON "payment/<project>/google/yookassa" with the buyer's
// device, the product and a receipt text carrying a fresh GUID and the e-mail.

#include <string>

#include "libs/net/BaseRequest.h"
#include "libs/yookassa/YookassaCreatePaymentResponse.h"

namespace Yookassa {

class YookassaCreatePaymentRequest : public VardixGames::Net::BaseRequest<YookassaCreatePaymentResponse> {
public:
    YookassaCreatePaymentRequest(std::string email, std::string productId)
        : email(std::move(email)), productId(std::move(productId)) {}

    std::string email;
    std::string productId;

    VardixGames::Net::HttpMethod Method() const override { return VardixGames::Net::HttpMethod::PostJson; }
    std::string Url() const override;
    // Every attempt carries a new receipt GUID.
    std::optional<std::string> PrepareJson() const override;

    // 36 lower-case hexadecimal digits and hyphens of a random (version 4) GUID.
    static std::string NewGuid();
};

}  // namespace Yookassa
