#include "libs/yookassa/YookassaRetriveProductsRequest.h"

#include "libs/iap/IAP.h"
#include "libs/iap/IAPServer.h"

namespace Yookassa {

using VardixGames::IAP::IAP;
using VardixGames::IAP::IAPServer;

std::string YookassaRetriveProductsRequest::Url() const {
    return "product/" + IAPServer::projectName + "/" + IAP::GetPlatform() + "/";
}

}  // namespace Yookassa
