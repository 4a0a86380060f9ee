#pragma once
// An optional tag on a signal handler: an enumeration value or an integer, equal only to a value of
// the same type with the same number. An absent tag never equals a present one.

#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace VardixGames::Core {

class SignalTag {
public:
    SignalTag() = default;

    template <typename T>
    requires(std::is_enum_v<T> || std::is_integral_v<T>) SignalTag(T value)
        : type_(&typeid(T)), value_(static_cast<std::int64_t>(value)) {}

    bool IsPresent() const { return type_ != nullptr; }

    bool operator==(const SignalTag& other) const {
        if (!type_ || !other.type_)
            return type_ == other.type_;
        return value_ == other.value_ && *type_ == *other.type_;
    }

private:
    const std::type_info* type_ = nullptr;
    std::int64_t value_ = 0;
};

}  // namespace VardixGames::Core
