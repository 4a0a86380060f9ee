/*
 * Builds the address and JSON body of a completion; the project name is read from IAPServer at
 * each call, not stored.
 */
#include "libs/iap/PaymentCompleteRequest.h"

#include "libs/iap/IAP.h"
#include "libs/iap/IAPServer.h"
#include "libs/json/JsonUtils.h"

namespace VardixGames::IAP {

std::string PaymentCompleteRequest::Url() const {
    return "payment/complete/" + IAPServer::projectName + "/" + IAP::GetPlatform();
}

std::optional<std::string> PaymentCompleteRequest::PrepareJson() const {
    return Json::JsonUtils::GetJsonString(data);
}

}  // namespace VardixGames::IAP
