#pragma once
// The state of one web payment: GET "transaction/<project>/google/<transaction id>".

#include <string>

#include "libs/net/BaseRequest.h"
#include "libs/yookassa/YookassaGetTransactionInfoResponse.h"

namespace Yookassa {

class YookassaGetTransactionInfoRequest
    : public VardixGames::Net::BaseRequest<YookassaGetTransactionInfoResponse> {
public:
    explicit YookassaGetTransactionInfoRequest(std::string transactionId)
        : transactionId(std::move(transactionId)) {}

    std::string transactionId;

    std::string Url() const override;
};

}  // namespace Yookassa
