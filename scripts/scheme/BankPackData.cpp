#include "scripts/scheme/BankPackData.h"

#include "libs/devices/PlatformUtils.h"

namespace Scheme {

bool BankPackData::IsExist() const {
    return store && store->contains(VardixGames::Core::PlatformUtils::GetName());
}

std::string BankPackData::GetProductId(const std::string& storeName) const {
    if (!IsExist())
        return {};
    const std::string name = storeName.empty() ? VardixGames::Core::PlatformUtils::GetName() : storeName;
    const std::string* found = store->find(name);
    return found ? *found : std::string();
}

}  // namespace Scheme
