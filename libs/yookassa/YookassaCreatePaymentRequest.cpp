#include "libs/yookassa/YookassaCreatePaymentRequest.h"

#include <array>
#include <cstddef>
#include <cstdio>

#include "engine/os/SecureRandom.h"
#include "libs/devices/DeviceInfo.h"
#include "libs/devices/PlatformUtils.h"
#include "libs/iap/IAP.h"
#include "libs/iap/IAPServer.h"
#include "libs/json/JsonUtils.h"
#include "libs/yookassa/YookassaCreatePaymentRequestData.h"
#include "libs/yookassa/YookassaReceipt.h"

namespace Yookassa {

using VardixGames::Core::PlatformUtils;
using VardixGames::Devices::DeviceInfo;
using VardixGames::IAP::IAP;
using VardixGames::IAP::IAPServer;

std::string YookassaCreatePaymentRequest::NewGuid() {
    std::array<std::byte, 16> bytes;
    Engine::SecureRandom::Fill(bytes);
    bytes[6] = (bytes[6] & std::byte{0x0f}) | std::byte{0x40};
    bytes[8] = (bytes[8] & std::byte{0x3f}) | std::byte{0x80};
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text += '-';
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned>(bytes[i]));
        text += hex;
    }
    return text;
}

std::string YookassaCreatePaymentRequest::Url() const {
    return "payment/" + IAPServer::projectName + "/" + IAP::GetPlatform() + "/yookassa";
}

std::optional<std::string> YookassaCreatePaymentRequest::PrepareJson() const {
    YookassaReceipt receipt;
    receipt.TransactionID = NewGuid();
    receipt.Payload = YookassaReceipt::PayloadData{email};
    YookassaCreatePaymentRequestData body;
    const std::string deviceId = PlatformUtils::GetDeviceId();
    body.playerId = deviceId;
    body.deviceId = deviceId;
    body.productId = productId;
    body.country = IAP::GetCountry();
    body.osVersion = PlatformUtils::GetOSVersion();
    body.receipt = VardixGames::Json::JsonUtils::GetJsonString(receipt);
    body.stat->singular->aifa = DeviceInfo::aifa;
    body.stat->singular->asid = DeviceInfo::asid;
    body.stat->singular->andi = DeviceInfo::andi;
    body.stat->singular->amid = DeviceInfo::amid;
    body.stat->project = IAP::GetProjectMeta();
    return VardixGames::Json::JsonUtils::GetJsonString(body);
}

}  // namespace Yookassa
