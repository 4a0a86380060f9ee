#include "scripts/scheme/BankConfigData.h"

namespace Scheme {

const BankPackData* BankConfigData::GetPackData(const std::string& packName) const {
    if (!packs)
        return nullptr;
    for (const BankPackData& pack : *packs) {
        if (pack.id == packName)
            return &pack;
    }
    return nullptr;
}

const BankPackData* BankConfigData::GetPackDataWithProductId(const std::string& productId) const {
    if (!packs || productId.empty())
        return nullptr;
    for (const BankPackData& pack : *packs) {
        if (pack.GetProductId() == productId)
            return &pack;
    }
    return nullptr;
}

}  // namespace Scheme
