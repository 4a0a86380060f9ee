#pragma once
// The development settings the simulated store needs before it runs at all.

#include <string>

namespace Sdk {

struct StoreSettings {
    bool development = false;   // the simulated store refuses to start without it
    std::string billingUrl;     // the billing server the game validates against; loopback only
    std::string packageName;    // the application identifier written into receipts
    std::string catalogueFile;  // JSON catalogue of products; none: nothing is for sale

    // WC_SIMULATED_STORE=1, WC_BILLING_URL, WC_PACKAGE_NAME and WC_STORE_CATALOGUE.
    static StoreSettings FromEnvironment();
};

}  // namespace Sdk
