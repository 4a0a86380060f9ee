#pragma once
// The billing routes of the development server: receipt validation and payment completion for
// one project, with the verdicts a real billing server gives. Receipts are checked against the
// simulated store's public key file, read anew at each validation (the game may have made a new
// key since). Tests may replace any route's answer with a fault.

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/devserver/BillingLedger.h"

namespace httplib {
class Server;
}  // namespace httplib

namespace DevTools {

class WebStoreService;

struct BillingSettings {
    std::string project = "mirolan";
    std::string packageName;
    std::filesystem::path publicKeyFile;
    std::filesystem::path ledgerFile;
};

struct FaultReply {
    int httpCode = 500;
    std::string body;
};

class BillingService {
public:
    // Asked with the request body before each answer of a route; none: the real answer.
    using Fault = std::function<std::optional<FaultReply>(const std::string& body)>;

    explicit BillingService(BillingSettings settings);

    void AddRoutes(httplib::Server& server);
    void InjectFault(const std::string& path, Fault fault);
    // Completions of web payments go to the web store; null: none.
    void UseWebStore(WebStoreService* webStore) { webStore_ = webStore; }

    std::string ValidatePath() const { return "/payment/" + settings_.project + "/google"; }
    std::string CompletePath() const { return "/payment/complete/" + settings_.project + "/google"; }

private:
    using Json = nlohmann::ordered_json;

    // The HTTP code and the body of each answer.
    std::pair<int, Json> Validate(const std::string& body);
    std::pair<int, Json> Complete(const std::string& body);

    BillingSettings settings_;
    std::mutex mutex_;  // the server answers on several threads
    BillingLedger ledger_;
    std::map<std::string, Fault> faults_;
    WebStoreService* webStore_ = nullptr;
};

}  // namespace DevTools
