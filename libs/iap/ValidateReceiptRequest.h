/*
 * Ties the validation body to its answer type, so that the base request can be processed with a
 * handler for ValidateReceiptResponse.
 */
#pragma once
// The receipt validation request: POST "payment/<project>/google" with the receipt data.

#include "libs/iap/ValidateReceiptData.h"
#include "libs/iap/ValidateReceiptResponse.h"
#include "libs/net/BaseRequest.h"

namespace VardixGames::IAP {

class ValidateReceiptRequest : public Net::BaseRequest<ValidateReceiptResponse> {
public:
    // The data is moved in, so the request does not depend on the caller's copy while it runs.
    explicit ValidateReceiptRequest(ValidateReceiptData data) : data(std::move(data)) {}

    ValidateReceiptData data;

    Net::HttpMethod Method() const override { return Net::HttpMethod::PostJson; }
    std::string Url() const override;
    std::optional<std::string> PrepareJson() const override;
};

}  // namespace VardixGames::IAP
