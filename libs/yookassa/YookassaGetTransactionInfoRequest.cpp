#include "libs/yookassa/YookassaGetTransactionInfoRequest.h"

#include "engine/net/UrlEncoding.h"
#include "libs/iap/IAP.h"
#include "libs/iap/IAPServer.h"

namespace Yookassa {

using VardixGames::IAP::IAP;
using VardixGames::IAP::IAPServer;

std::string YookassaGetTransactionInfoRequest::Url() const {
    return "transaction/" + IAPServer::projectName + "/" + IAP::GetPlatform() + "/" +
           Engine::UrlEncoding::PercentEncodeSegment(transactionId);
}

}  // namespace Yookassa
