#pragma once
// One named value handed to a localized text: a number, a flag, a text or another key. Each
// prints in the runtime's own text form (integers as decimal digits, flags as True/False).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

namespace VardixGames::Lang {

class LangKey;

class LangValue {
public:
    // The absent value; blocks treat it as a missing name.
    LangValue() = default;
    LangValue(bool value) : value_(value) {}
    template <std::integral T>
    requires(!std::is_same_v<T, bool>) LangValue(T value) : value_(static_cast<std::int64_t>(value)) {}
    LangValue(float value) : value_(value) {}
    LangValue(double value) : value_(value) {}
    LangValue(const char* value) : value_(std::string(value ? value : "")) {}
    LangValue(std::string value) : value_(std::move(value)) {}
    LangValue(const LangKey& key);
    LangValue(std::shared_ptr<const LangKey> key);

    bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
    // The key this value holds, or null.
    const LangKey* Key() const;
    // The value when it is a whole number (the countdown's seconds).
    std::optional<std::int64_t> Integer() const;
    // The integer read from the text form, as the runtime's int.Parse reads it (surrounding
    // white space and one sign allowed, 32 bits); none when the text is no such number.
    std::optional<std::int32_t> ParseInt32() const;
    // The text form; a key prints as its id, the absent value as the empty text.
    std::string ToText() const;

private:
    std::variant<std::monostate, bool, std::int64_t, float, double, std::string,
                 std::shared_ptr<const LangKey>>
        value_;
};

}  // namespace VardixGames::Lang
