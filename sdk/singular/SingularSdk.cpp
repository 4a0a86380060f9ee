#include "sdk/singular/SingularSdk.h"

#include "sdk/singular/Singular.h"

namespace Sdk {

void SingularSdk::InitializeSingularSdk() {
    Singular::Current().Configure(options);
    Singular::Current().Start();
}

void SingularSdk::SendEvent(const std::string& name) {
    Singular::Current().Event(name);
}

void SingularSdk::AdRevenue(const SingularAdRevenue& revenue) {
    Singular::Current().AdRevenue(revenue);
}

}  // namespace Sdk
