#include "libs/lang/LangValue.h"

#include "engine/base/NumberFormat.h"
#include "libs/core/StringUtils.h"
#include "libs/lang/LangKey.h"

namespace VardixGames::Lang {

LangValue::LangValue(const LangKey& key) : value_(std::make_shared<const LangKey>(key)) {}

LangValue::LangValue(std::shared_ptr<const LangKey> key) {
    if (key)
        value_ = std::move(key);
}

const LangKey* LangValue::Key() const {
    if (const auto* key = std::get_if<std::shared_ptr<const LangKey>>(&value_))
        return key->get();
    return nullptr;
}

std::optional<std::int64_t> LangValue::Integer() const {
    if (const auto* number = std::get_if<std::int64_t>(&value_))
        return *number;
    return std::nullopt;
}

std::optional<std::int32_t> LangValue::ParseInt32() const {
    return Core::StringUtils::TryParseInt32(ToText());
}

std::string LangValue::ToText() const {
    struct Printer {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(bool v) const { return Engine::NumberFormat::ToText(v); }
        std::string operator()(std::int64_t v) const { return Engine::NumberFormat::ToText(v); }
        std::string operator()(float v) const { return Engine::NumberFormat::ToText(v); }
        std::string operator()(double v) const { return Engine::NumberFormat::ToText(v); }
        std::string operator()(const std::string& v) const { return v; }
        std::string operator()(const std::shared_ptr<const LangKey>& v) const { return v->id; }
    };
    return std::visit(Printer{}, value_);
}

}  // namespace VardixGames::Lang
