#include "libs/lang/LangKey.h"

namespace VardixGames::Lang {

LangKey LangKey::Create(std::string id) {
    return LangKey(std::move(id));
}

LangKey LangKey::Create(std::string id, std::shared_ptr<LangValues> values) {
    LangKey key(std::move(id));
    if (values)
        key.values = std::move(values);
    return key;
}

LangKey LangKey::Create(std::string id, LangValues values) {
    return Create(std::move(id), std::make_shared<LangValues>(std::move(values)));
}

LangKey& LangKey::Add(const std::string& name, LangValue value) {
    (*values)[name] = std::move(value);
    return *this;
}

}  // namespace VardixGames::Lang
