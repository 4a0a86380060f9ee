/*
 * Holds the one client for the billing server and sends both kinds of request through it. Init
 * must accept a URL first; until then server is null and both calls return without running either
 * handler. ValidateReceipt also fills in the device's attribution ids before it posts.
 */
#include "libs/iap/IAPServer.h"

#include "engine/base/Log.h"
#include "libs/devices/DeviceInfo.h"
#include "libs/iap/PaymentCompleteRequest.h"
#include "libs/iap/ValidateReceiptRequest.h"
#include "sdk/store/LoopbackUrl.h"

namespace VardixGames::IAP {

namespace {

// Why the base URL cannot be used, or empty.
std::string Refusal(const std::string& url) {
    if (url.empty())
        return "The billing server URL is not set";
    // rfind from position 0 is a prefix test, so https later in the text does not count.
    if (url.rfind("https://", 0) == 0 || Sdk::LoopbackUrl::IsLoopback(url))
        return {};
    return "The billing server URL must be https (plain http only to this machine)";
}

}  // namespace

void IAPServer::Init(const std::string& url, const std::string& project, bool validation) {
    projectName = project;
    useServerValidation = validation;
    static Net::Server* const client = new Net::Server;  // never destroyed
    // Cleared first, so a refused URL also disables a server accepted by an earlier Init.
    server = nullptr;
    if (const std::string refusal = Refusal(url); !refusal.empty()) {
        Engine::Log::Error("[IAPServer] " + refusal + "; purchases stay pending");
        return;
    }
    *client = Net::Server(url);
    // 400 and 500 count as successes as well, so a purchase's outcome must be read from the
    // answer's body, not from the HTTP code.
    client->SetSuccessCodes({200, 400, 500});
    server = client;
}

void IAPServer::ValidateReceipt(ValidateReceiptData data,
                                Engine::Delegate<void(const ValidateReceiptResponse&)> statusHandler,
                                Engine::Action failHandler) {
    if (!server)
        return;
    using Devices::DeviceInfo;
    // The caller may have emptied either optional; both must hold a value before the writes below.
    if (!data.stat)
        data.stat.emplace();
    if (!data.stat->singular)
        data.stat->singular.emplace();
    data.stat->singular->asid = DeviceInfo::asid;
    data.stat->singular->aifa = DeviceInfo::aifa;
    data.stat->singular->andi = DeviceInfo::andi;
    data.stat->singular->amid = DeviceInfo::amid;
    auto request = std::make_shared<ValidateReceiptRequest>(std::move(data));
    request->UseServer(server);
    // The same handler fills both failure slots, so the caller cannot tell the two kinds of
    // failure apart.
    request->Process(std::move(statusHandler), failHandler, failHandler, Retries, false, TimeoutSeconds);
}

void IAPServer::CompletePayment(const std::string& transactionId,
                                Engine::Delegate<void(const PaymentCompleteResponse&)> statusHandler,
                                Engine::Action failHandler) {
    if (!server)
        return;
    auto request = std::make_shared<PaymentCompleteRequest>(transactionId);
    request->UseServer(server);
    request->Process(std::move(statusHandler), failHandler, failHandler, Retries, false, TimeoutSeconds);
}

void IAPServer::Reset() {
    // Only the pointer is dropped; the client object stays for requests under way.
    server = nullptr;
    projectName.clear();
    useServerValidation = false;
}

}  // namespace VardixGames::IAP
