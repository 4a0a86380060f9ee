#pragma once
// Composite formatting as the game's texts use it: "{0}", "{1:N0}", "{0,5}", "{{" for a brace.
// Each argument prints in its own text form (numbers and booleans as NumberFormat gives them,
// anything with ToString() through it). A malformed item is logged and left as it stands.

#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/base/NumberFormat.h"

namespace Engine {

template <typename T>
concept HasFormattedToString = requires(const T& t, std::string_view format) {
    { t.ToString(format) } -> std::convertible_to<std::string>;
};

template <typename T>
concept HasToString = requires(const T& t) {
    { t.ToString() } -> std::convertible_to<std::string>;
};

// One argument of a composite format, captured by value.
class FormatArg {
public:
    using Formatter = std::function<std::string(std::string_view format)>;

    FormatArg(bool value) : value_(value) {}
    FormatArg(const char* value) : value_(std::string(value ? value : "")) {}
    FormatArg(std::string value) : value_(std::move(value)) {}
    FormatArg(std::string_view value) : value_(std::string(value)) {}
    FormatArg(float value) : value_(value) {}
    FormatArg(double value) : value_(value) {}

    template <std::integral T>
    requires(!std::is_same_v<T, bool>) FormatArg(T value) {
        if constexpr (std::is_signed_v<T>) {
            value_ = static_cast<std::int64_t>(value);
        } else {
            value_ = static_cast<std::uint64_t>(value);
        }
    }

    template <typename T>
    requires(HasFormattedToString<T> || HasToString<T>) FormatArg(const T& value) {
        if constexpr (HasFormattedToString<T>) {
            value_ = Formatter([value](std::string_view format) {
                if constexpr (HasToString<T>) {
                    if (format.empty())
                        return std::string(value.ToString());
                }
                return std::string(value.ToString(format));
            });
        } else {
            value_ = Formatter([value](std::string_view) { return std::string(value.ToString()); });
        }
    }

    std::string Text(std::string_view format, const NumberCulture& culture) const;

private:
    std::variant<bool, std::int64_t, std::uint64_t, float, double, std::string, Formatter> value_;
};

std::string FormatWith(const NumberCulture& culture, std::string_view pattern,
                       std::initializer_list<FormatArg> args);

template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatWith(NumberCulture::Invariant(), pattern, {FormatArg(args)...});
}

}  // namespace Engine
