#include "sdk/store/StoreSettings.h"

#include <cstdlib>

#include "engine/os/DataFolder.h"

namespace Sdk {

namespace {

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

StoreSettings StoreSettings::FromEnvironment() {
    StoreSettings settings;
    settings.development = Variable("WC_SIMULATED_STORE") == "1";
    settings.billingUrl = Variable("WC_BILLING_URL");
    settings.packageName = Variable("WC_PACKAGE_NAME");
    settings.catalogueFile = Variable("WC_STORE_CATALOGUE");
    settings.folder = Engine::DataFolder::Path() / "simulated-store";
    return settings;
}

}  // namespace Sdk
