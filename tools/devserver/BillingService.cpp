#include "tools/devserver/BillingService.h"

#include <chrono>
#include <iostream>

#include <httplib.h>

#include "engine/os/Files.h"
#include "sdk/common/RandomText.h"
#include "tools/devserver/ReceiptCheck.h"
#include "tools/devserver/WebStoreService.h"

namespace DevTools {

namespace {

constexpr int Invalid = -1, NotValidated = 0, Validated = 1, Completed = 2;

std::int64_t NowMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

nlohmann::ordered_json Envelope(const nlohmann::ordered_json& data, int status, const char* error = nullptr) {
    return {{"error", error ? nlohmann::ordered_json(error) : nlohmann::ordered_json()},
            {"data", data},
            {"status", status},
            {"version", "1"},
            {"timestamp", NowMilliseconds()}};
}

std::string Text(const nlohmann::json& body, const char* key) {
    const auto found = body.find(key);
    return found != body.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

BillingService::BillingService(BillingSettings settings)
    : settings_(std::move(settings)), ledger_(settings_.ledgerFile) {}

void BillingService::InjectFault(const std::string& path, Fault fault) {
    std::lock_guard lock(mutex_);
    faults_[path] = std::move(fault);
}

void BillingService::AddRoutes(httplib::Server& server) {
    auto route = [this](std::string path,
                        std::pair<int, Json> (BillingService::*answer)(const std::string&)) {
        return [this, path, answer](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex_);
            if (const auto found = faults_.find(path); found != faults_.end()) {
                if (const auto fault = found->second(request.body)) {
                    response.status = fault->httpCode;
                    response.set_content(fault->body, "application/json");
                    return;
                }
            }
            const auto [code, body] = (this->*answer)(request.body);
            response.status = code;
            response.set_content(body.dump(), "application/json");
        };
    };
    server.Post(ValidatePath(), route(ValidatePath(), &BillingService::Validate));
    server.Post(CompletePath(), route(CompletePath(), &BillingService::Complete));
}

std::pair<int, nlohmann::ordered_json> BillingService::Validate(const std::string& text) {
    const nlohmann::json body = nlohmann::json::parse(text, nullptr, false);
    if (!body.is_object())
        return {400, Envelope(nullptr, 400, "the body is not a JSON object")};
    const std::string productId = Text(body, "productId");
    const std::string key = Engine::Files::Read(settings_.publicKeyFile).value_or("");
    const ReceiptCheck check = ReceiptCheck::Of(Text(body, "receipt"), productId, settings_.packageName, key);

    Json data = {{"transactionId", nullptr},
                 {"status", Invalid},
                 {"productId", productId},
                 {"cost", body.value("cost", 0.0)},
                 {"currency", Text(body, "currency")},
                 {"country", Text(body, "country")},
                 {"osVersion", Text(body, "osVersion")}};
    if (check.kind == ReceiptCheck::Kind::Invalid) {
        std::cout << "[billing] " << productId << ": the receipt is invalid" << std::endl;
        return {200, Envelope(data, 200)};
    }
    BillingEntry entry;
    if (const BillingEntry* known = ledger_.FindToken(check.token))
        entry = *known;
    else
        entry = {check.token, "srv-" + Sdk::RandomText::Hex(12), productId, NotValidated};
    const BillingEntry before = entry;
    if (check.kind == ReceiptCheck::Kind::Paid && entry.status == NotValidated)
        entry.status = Validated;
    const bool changed = ledger_.FindToken(check.token) == nullptr || entry.status != before.status;
    if (changed && !ledger_.Put(entry))
        return {500, Envelope(nullptr, 500, "the ledger cannot be written")};
    data["transactionId"] = entry.transactionId;
    data["status"] = entry.status;
    std::cout << "[billing] " << productId << ": " << entry.transactionId << " status " << entry.status
              << std::endl;
    return {200, Envelope(data, 200)};
}

std::pair<int, nlohmann::ordered_json> BillingService::Complete(const std::string& text) {
    const nlohmann::json body = nlohmann::json::parse(text, nullptr, false);
    const std::string transactionId = body.is_object() ? Text(body, "transactionId") : std::string();
    if (int webStatus = 0; webStore_ && webStore_->Complete(transactionId, webStatus)) {
        const Json data = {{"transactionId", transactionId}, {"status", webStatus}};
        const int code = webStatus == Completed ? 200 : 400;
        return {code, Envelope(data, code)};
    }
    const BillingEntry* known = ledger_.FindTransaction(transactionId);
    if (!known)
        return {400, Envelope(nullptr, 400, "unknown transaction")};
    BillingEntry entry = *known;
    if (entry.status == Validated) {
        entry.status = Completed;
        if (!ledger_.Put(entry))
            return {500, Envelope(nullptr, 500, "the ledger cannot be written")};
    }
    std::cout << "[billing] " << entry.productId << ": " << entry.transactionId << " status " << entry.status
              << std::endl;
    const Json data = {{"transactionId", entry.transactionId},
                       {"status", entry.status},
                       {"productId", entry.productId},
                       {"cost", 0},
                       {"currency", nullptr},
                       {"country", nullptr},
                       {"osVersion", nullptr}};
    return {entry.status == Completed ? 200 : 400, Envelope(data, entry.status == Completed ? 200 : 400)};
}

}  // namespace DevTools
