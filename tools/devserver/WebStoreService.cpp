/*
 * Simulates a web payment provider by keeping payments in memory and serving the HTTP routes that
 * create, list, show and decide them. A payment starts at status 0 when Create accepts the game's
 * request, moves to Paid or Invalid when a button on its page is pressed, and goes from Paid to
 * Completed through Complete. The server's threads share the payments and the base URL under one
 * mutex, which Create and Data expect their caller to hold. SetBaseUrl has to run before payments
 * are handed out, since their page links are built from it.
 */
#include "tools/devserver/WebStoreService.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <random>
#include <regex>
#include <sstream>
#include <stdexcept>

#include <httplib.h>

namespace DevTools {

namespace {

// Status 0, which has no name here, is a payment nobody has decided yet. The pages move 0 to Paid
// or Invalid, and Complete moves Paid to Completed; no step leads back.
constexpr int Paid = 1, Completed = 2, Invalid = -1;

// The status repeats the HTTP code inside the body, and the timestamp is in milliseconds since the
// system clock's epoch.
nlohmann::ordered_json Envelope(const nlohmann::ordered_json& data, int status) {
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    return {{"data", data}, {"status", status}, {"version", "1"}, {"timestamp", now.count()}};
}

void Answer(httplib::Response& response, int code, const nlohmann::ordered_json& body) {
    response.status = code;
    response.set_content(body.dump(), "application/json");
}

// A missing key and a value that is not a string both give an empty text, so callers need one test
// for both and no exception leaves a request handler.
std::string Text(const nlohmann::json& body, const char* key) {
    const auto found = body.find(key);
    return found != body.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// What the game must send: a receipt text with a lower-case GUID and an e-mail.
bool IsReceipt(const std::string& text) {
    // With exceptions off, malformed text parses to a discarded value, which the object test below
    // refuses.
    const nlohmann::json receipt = nlohmann::json::parse(text, nullptr, false);
    if (!receipt.is_object() || !receipt.contains("Payload") || !receipt["Payload"].is_object())
        return false;
    // Static, so the pattern is compiled once and not for each payment. The match below covers the
    // whole text, so extra characters around the GUID fail.
    static const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    return std::regex_match(Text(receipt, "TransactionID"), guid) &&
           Text(receipt["Payload"], "email").find('@') != std::string::npos;
}

const char* const PageStyle =
    "<meta name=viewport content='width=device-width'><style>body{font-family:sans-serif;text-align:center;"
    "background:#FFF8EC;color:#3A2E2A}button{font-size:1.4em;margin:.5em;padding:.5em 2em;border:0;"
    "border-radius:1em;color:#fff}</style>";

// The game keeps the ids it granted for good, so a server started anew must never hand out an
// id of an earlier run: each run's ids carry a tag of their own.
std::string RunTag() {
    // The tag is lower-case hex because the page routes accept just [0-9a-f]+ between "web-" and
    // the counter. Another alphabet here would make the pages of new payments unreachable.
    std::ostringstream tag;
    tag << std::hex << std::random_device()();
    return tag.str();
}

// Default stream formatting drops trailing zeros, so 149.0 shows as "149", where std::to_string
// would give "149.000000".
std::string PlainNumber(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

}  // namespace

WebStoreService::WebStoreService(std::string project, std::vector<Price> prices)
    : project_(std::move(project)), prices_(std::move(prices)), idPrefix_("web-" + RunTag() + "-") {}

// Until this is called the links in Data have no host. The lock matters because request threads
// read the URL while building answers.
void WebStoreService::SetBaseUrl(std::string baseUrl) {
    std::lock_guard lock(mutex_);
    baseUrl_ = std::move(baseUrl);
}

// Throws when the file cannot be opened, is not valid JSON or has no "packs", so a bad bank
// configuration stops the start-up instead of giving an empty shop.
std::vector<WebStoreService::Price> WebStoreService::PricesFromBank(const std::filesystem::path& bank) {
    std::ifstream in(bank, std::ios::binary);
    if (!in)
        throw std::runtime_error("no bank configuration at " + bank.string());
    const nlohmann::json config = nlohmann::json::parse(in);
    std::vector<Price> prices;
    for (const auto& pack : config.at("packs")) {
        const auto store = pack.find("store");
        if (store == pack.end() || !store->contains("yookassa") ||
            (*store)["yookassa"].get<std::string>().empty())
            continue;
        // The price follows from the number of products accepted so far: the first costs 149, the
        // second 249, the third 349. Skipped packs do not use up a step.
        prices.push_back(
            {(*store)["yookassa"].get<std::string>(), 149.0 + 100.0 * static_cast<double>(prices.size())});
    }
    return prices;
}

// Reads baseUrl_ without locking, so the caller must hold mutex_. The product id is left out here;
// the device list adds it to its own entries.
WebStoreService::Json WebStoreService::Data(const Payment& payment) const {
    return {{"transactionId", payment.transactionId},
            {"originalTransactionId", nullptr},
            {"status", payment.status},
            {"confirmationUrl", baseUrl_ + PagePath(payment.transactionId)},
            {"returnUrl", baseUrl_ + PagePath(payment.transactionId) + "/done"},
            {"date", 0},
            {"isTest", true},
            {"country", "ru"},
            {"currency", "RUB"},
            {"cost", payment.cost}};
}

// Runs with mutex_ already held by the route; locking again here would deadlock, as std::mutex is
// not recursive. Returns the HTTP code together with the body that repeats it.
std::pair<int, WebStoreService::Json> WebStoreService::Create(const std::string& text) {
    const nlohmann::json body = nlohmann::json::parse(text, nullptr, false);
    if (!body.is_object())
        return {400, Envelope(nullptr, 400)};
    const std::string productId = Text(body, "productId");
    const std::string deviceId = Text(body, "deviceId");
    const auto price = std::find_if(prices_.begin(), prices_.end(),
                                    [&](const Price& p) { return p.productId == productId; });
    // The receipt arrives as a string that itself holds JSON, so IsReceipt parses it a second
    // time. An empty device id is refused first, since otherwise a missing player id would equal a
    // missing device id.
    if (price == prices_.end() || deviceId.empty() || Text(body, "playerId") != deviceId ||
        !IsReceipt(Text(body, "receipt"))) {
        std::cout << "[webstore] refused a payment of " << productId << std::endl;
        return {400, Envelope(nullptr, 400)};
    }
    // Payments are never erased, so the size plus one is a fresh number within the run: with the
    // tag 1f3a the first two are web-1f3a-1 and web-1f3a-2. Removing entries would need a separate
    // counter.
    Payment payment{idPrefix_ + std::to_string(payments_.size() + 1), productId, deviceId, price->cost, 0};
    payments_[payment.transactionId] = payment;
    std::cout << "[webstore] " << productId << ": " << payment.transactionId << " created" << std::endl;
    return {200, Envelope(Data(payment), 200)};
}

// Takes the lock itself, so it must not be called with mutex_ held. For an unknown id, status is
// left untouched. A known payment gives true whatever its state, so the caller has to look at
// status: a second call reports 2 again, an undecided payment 0, a cancelled one -1.
bool WebStoreService::Complete(const std::string& transactionId, int& status) {
    std::lock_guard lock(mutex_);
    const auto found = payments_.find(transactionId);
    if (found == payments_.end())
        return false;
    if (found->second.status == Paid)
        found->second.status = Completed;
    status = found->second.status;
    std::cout << "[webstore] " << transactionId << " status " << status << std::endl;
    return true;
}

// The handlers keep the this pointer, so the service must outlive the server it adds them to.
void WebStoreService::AddRoutes(httplib::Server& server) {
    server.Get(
        "/product/" + project_ + "/google/", [this](const httplib::Request&, httplib::Response& response) {
            Json list = Json::array();
            // Needs no lock, because prices_ is set in the constructor and not changed afterwards.
            for (const Price& price : prices_)
                list.push_back({{"productId", price.productId}, {"cost", price.cost}, {"currency", "RUB"}});
            Answer(response, 200, Envelope(list, 200));
        });
    server.Post("/payment/" + project_ + "/google/yookassa",
                [this](const httplib::Request& request, httplib::Response& response) {
                    std::lock_guard lock(mutex_);
                    const auto [code, body] = Create(request.body);
                    Answer(response, code, body);
                });
    // The id pattern of the next route excludes slashes, so it cannot also match a "device/..."
    // path.
    server.Get("/transaction/" + project_ + "/google/device/([^/]+)",
               [this](const httplib::Request& request, httplib::Response& response) {
                   std::lock_guard lock(mutex_);
                   // A request without the parameter gives an empty text and so lists the device's
                   // payments in every state.
                   const bool paidOnly = request.get_param_value("status") == "1";
                   Json list = Json::array();
                   for (const auto& [id, payment] : payments_) {
                       // Under the paid-only filter a payment drops out as soon as Complete has
                       // set it to 2, so it is not offered to the game again.
                       if (payment.deviceId != request.matches[1] || (paidOnly && payment.status != Paid))
                           continue;
                       Json entry = Data(payment);
                       entry["productId"] = payment.productId;
                       entry["extra"] = {{"yookassa", {{"value", id}}}};
                       list.push_back(entry);
                   }
                   Answer(response, 200, Envelope(list, 200));
               });
    server.Get("/transaction/" + project_ + "/google/([^/]+)",
               [this](const httplib::Request& request, httplib::Response& response) {
                   std::lock_guard lock(mutex_);
                   const auto found = payments_.find(request.matches[1]);
                   if (found == payments_.end())
                       return Answer(response, 404, Envelope(nullptr, 404));
                   Answer(response, 200, Envelope(Data(found->second), 200));
               });
    // The simulated payment pages. Their ids are the server's own, so no outside text reaches
    // the HTML.
    server.Get("/webpay/(web-[0-9a-f]+-[0-9]+)",
               [this](const httplib::Request& request, httplib::Response& response) {
                   std::lock_guard lock(mutex_);
                   const auto found = payments_.find(request.matches[1]);
                   if (found == payments_.end())
                       return void(response.status = 404);
                   // The path has no host, so the forms post back to whichever address the page
                   // was opened from.
                   const std::string path = PagePath(found->first);
                   response.set_content(
                       std::string("<!doctype html><title>Payment</title>") + PageStyle + "<h1>" +
                           found->second.productId + "</h1><p>" + PlainNumber(found->second.cost) +
                           " RUB</p><form method=post action='" + path +
                           "/pay'><button style='background:#3BA55C'>Pay</button></form><form method=post "
                           "action='" +
                           path + "/cancel'><button style='background:#D9534F'>Cancel</button></form>",
                       "text/html; charset=utf-8");
               });
    // Builds one handler per button. The inner lambda copies status and this, because decide
    // itself is gone once AddRoutes returns.
    auto decide = [this](int status) {
        return [this, status](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex_);
            const auto found = payments_.find(request.matches[1]);
            if (found == payments_.end())
                return void(response.status = 404);
            // The first decision stands: pressing Cancel on an old page after Pay leaves 1, and a
            // completed payment is not reopened.
            if (found->second.status == 0)
                found->second.status = status;
            std::cout << "[webstore] " << found->first << " status " << found->second.status << std::endl;
            // 303 makes the browser fetch the next page with GET, which is how /done is
            // registered, and reloading that page does not post the form again.
            response.set_redirect(PagePath(found->first) + "/done", 303);
        };
    };
    server.Post("/webpay/(web-[0-9a-f]+-[0-9]+)/pay", decide(Paid));
    server.Post("/webpay/(web-[0-9a-f]+-[0-9]+)/cancel", decide(Invalid));
    // Reads no payment, so it needs no lock and answers for any id of the right form.
    server.Get(
        "/webpay/(web-[0-9a-f]+-[0-9]+)/done", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string("<!doctype html><title>Done</title>") + PageStyle +
                                     "<h1>Done</h1><p>Go back to the game and close its payment window.</p>",
                                 "text/html; charset=utf-8");
        });
}

}  // namespace DevTools
