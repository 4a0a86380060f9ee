#include "libs/lang/LangValue.h"

#include <charconv>

#include "engine/base/NumberFormat.h"
#include "libs/lang/LangKey.h"

namespace VardixGames::Lang {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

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
    const std::string text = ToText();
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsSpace(text[begin]))
        ++begin;
    while (end > begin && IsSpace(text[end - 1]))
        --end;
    if (begin < end && text[begin] == '+')
        ++begin;
    std::int32_t result = 0;
    auto [last, error] = std::from_chars(text.data() + begin, text.data() + end, result);
    if (begin == end || error != std::errc() || last != text.data() + end)
        return std::nullopt;
    return result;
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
