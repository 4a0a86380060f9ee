#pragma once
// The development settings the simulated store needs before it runs at all.

#include <filesystem>
#include <string>

namespace Sdk {

struct StoreSettings {
    bool development = false;      // the simulated store refuses to start without it
    std::string billingUrl;        // the billing server the game validates against; loopback only
    std::string packageName;       // the application identifier written into receipts
    std::string catalogueFile;     // JSON catalogue of products; none: nothing is for sale
    std::filesystem::path folder;  // the ledger and the receipt key

    // WC_SIMULATED_STORE=1, WC_BILLING_URL, WC_PACKAGE_NAME and WC_STORE_CATALOGUE; the folder
    // is "simulated-store" in the data folder.
    static StoreSettings FromEnvironment();
};

}  // namespace Sdk
