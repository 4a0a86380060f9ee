#pragma once
// The web payment routes of the development server: the price list of the bank's web-store
// products, payment creation (checking the receipt text and that the player is the device),
// payment states, the device's paid payments and simulated payment pages with Pay and Cancel
// buttons that set the state and return the browser to the return page.

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace httplib {
class Server;
}  // namespace httplib

namespace DevTools {

class WebStoreService {
public:
    struct Price {
        std::string productId;
        double cost = 0;
    };

    WebStoreService(std::string project, std::vector<Price> prices);
    // Where the server answers once bound; the payment pages live below it.
    void SetBaseUrl(std::string baseUrl);

    // Every pack of the bank configuration with a web-store product, priced in roubles.
    static std::vector<Price> PricesFromBank(const std::filesystem::path& bank);

    void AddRoutes(httplib::Server& server);
    // Marks a paid web payment completed; false when the id is not a web payment.
    bool Complete(const std::string& transactionId, int& status);

private:
    using Json = nlohmann::ordered_json;

    struct Payment {
        std::string transactionId;
        std::string productId;
        std::string deviceId;
        double cost = 0;
        int status = 0;
    };

    std::pair<int, Json> Create(const std::string& body);
    Json Data(const Payment& payment) const;
    std::string PagePath(const std::string& transactionId) const { return "/webpay/" + transactionId; }

    std::string project_;
    std::vector<Price> prices_;
    std::string idPrefix_;
    std::string baseUrl_;
    std::mutex mutex_;  // the server answers on several threads
    std::map<std::string, Payment> payments_;
};

}  // namespace DevTools
