#pragma once
// This device's paid web payments not yet completed:
// GET "transaction/<project>/google/device/<device id>?status=1".

#include <string>

#include "libs/net/BaseRequest.h"
#include "libs/yookassa/YookassaGetTransactionsResponse.h"

namespace Yookassa {

class YookassaGetTransactionsRequest : public VardixGames::Net::BaseRequest<YookassaGetTransactionsResponse> {
public:
    std::string Url() const override;
    // The device id is personal: log lines show the path without it.
    std::string LogUrl() const override;

private:
    std::string PathFor(const std::string& deviceSegment) const;
};

}  // namespace Yookassa
