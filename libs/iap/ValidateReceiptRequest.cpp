/*
 * Builds the address and JSON body of a validation from the current project name and the data the
 * request owns.
 */
#include "libs/iap/ValidateReceiptRequest.h"

#include "libs/iap/IAP.h"
#include "libs/iap/IAPServer.h"
#include "libs/json/JsonUtils.h"

namespace VardixGames::IAP {

std::string ValidateReceiptRequest::Url() const {
    return "payment/" + IAPServer::projectName + "/" + IAP::GetPlatform();
}

std::optional<std::string> ValidateReceiptRequest::PrepareJson() const {
    return Json::JsonUtils::GetJsonString(data);
}

}  // namespace VardixGames::IAP
