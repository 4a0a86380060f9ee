#pragma once
// The payment completion request: POST "payment/complete/<project>/google" with the billing
// server's transaction id.

#include "libs/iap/PaymentCompleteRequestData.h"
#include "libs/iap/PaymentCompleteResponse.h"
#include "libs/net/BaseRequest.h"

namespace VardixGames::IAP {

class PaymentCompleteRequest : public Net::BaseRequest<PaymentCompleteResponse> {
public:
    explicit PaymentCompleteRequest(const std::string& transactionId) { data.transactionId = transactionId; }

    PaymentCompleteRequestData data;

    Net::HttpMethod Method() const override { return Net::HttpMethod::PostJson; }
    std::string Url() const override;
    std::optional<std::string> PrepareJson() const override;
};

}  // namespace VardixGames::IAP
