#pragma once
// The web store's price list: GET "product/<project>/google/".

#include "libs/net/BaseRequest.h"
#include "libs/yookassa/YookassaRetriveProductsResponse.h"

namespace Yookassa {

class YookassaRetriveProductsRequest : public VardixGames::Net::BaseRequest<YookassaRetriveProductsResponse> {
public:
    std::string Url() const override;
};

}  // namespace Yookassa
