#include "libs/yookassa/YookassaGetTransactionsRequest.h"

#include "engine/net/UrlEncoding.h"
#include "libs/devices/PlatformUtils.h"
#include "libs/iap/IAP.h"
#include "libs/iap/IAPServer.h"

namespace Yookassa {

using VardixGames::IAP::IAP;
using VardixGames::IAP::IAPServer;

std::string YookassaGetTransactionsRequest::Url() const {
    return PathFor(
        Engine::UrlEncoding::PercentEncodeSegment(VardixGames::Core::PlatformUtils::GetDeviceId()));
}

std::string YookassaGetTransactionsRequest::LogUrl() const {
    return PathFor("***");
}

std::string YookassaGetTransactionsRequest::PathFor(const std::string& deviceSegment) const {
    return "transaction/" + IAPServer::projectName + "/" + IAP::GetPlatform() + "/device/" + deviceSegment +
           "?status=1";
}

}  // namespace Yookassa
