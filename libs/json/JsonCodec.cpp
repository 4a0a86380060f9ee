#include "libs/json/JsonCodec.h"

#include <charconv>

#include "engine/base/Utf8.h"

namespace VardixGames::Json::Detail {

void ThrowKind(std::string_view expected, JsonValue value) {
    throw JsonError("expected " + std::string(expected) + ", got " + std::string(value.Describe()));
}

void ThrowRange(std::string_view type, JsonValue value) {
    std::string number;
    switch (value.Kind()) {
        case JsonKind::Integer:
            number = std::to_string(value.Integer());
            break;
        case JsonKind::Unsigned:
            number = std::to_string(value.Unsigned());
            break;
        default: {
            char buffer[32];
            auto result = std::to_chars(buffer, buffer + sizeof buffer, value.Float());
            number.assign(buffer, result.ptr);
        }
    }
    throw JsonError("out of range for " + std::string(type),
                    number + " is out of range for " + std::string(type));
}

namespace {

// A float token that holds a whole number (1.0, 2e3) is accepted where an integer is expected.
bool IsWhole(double number) {
    return std::isfinite(number) && std::trunc(number) == number;
}

}  // namespace

std::int64_t ReadInteger(JsonValue value, std::string_view type, std::int64_t min, std::int64_t max) {
    switch (value.Kind()) {
        case JsonKind::Integer:
            if (value.Integer() < min || value.Integer() > max) {
                ThrowRange(type, value);
            }
            return value.Integer();
        case JsonKind::Unsigned:
            ThrowRange(type, value);
        case JsonKind::Float: {
            double number = value.Float();
            if (!IsWhole(number)) {
                throw JsonError("expected an integer for " + std::string(type) + ", got a fraction");
            }
            // Outside [-2^63, 2^63) the conversion itself would be undefined.
            constexpr double kTwoTo63 = 9223372036854775808.0;
            if (number < -kTwoTo63 || number >= kTwoTo63) {
                ThrowRange(type, value);
            }
            auto integer = static_cast<std::int64_t>(number);
            if (integer < min || integer > max) {
                ThrowRange(type, value);
            }
            return integer;
        }
        default:
            ThrowKind("an integer", value);
    }
}

std::uint64_t ReadUnsigned(JsonValue value, std::string_view type, std::uint64_t max) {
    switch (value.Kind()) {
        case JsonKind::Integer:
            if (value.Integer() < 0 || static_cast<std::uint64_t>(value.Integer()) > max) {
                ThrowRange(type, value);
            }
            return static_cast<std::uint64_t>(value.Integer());
        case JsonKind::Unsigned:
            if (value.Unsigned() > max) {
                ThrowRange(type, value);
            }
            return value.Unsigned();
        case JsonKind::Float: {
            double number = value.Float();
            if (!IsWhole(number)) {
                throw JsonError("expected an integer for " + std::string(type) + ", got a fraction");
            }
            if (number < 0 || number >= 18446744073709551616.0 || static_cast<std::uint64_t>(number) > max) {
                ThrowRange(type, value);
            }
            return static_cast<std::uint64_t>(number);
        }
        default:
            ThrowKind("an integer", value);
    }
}

char16_t ReadChar(JsonValue value) {
    if (value.Kind() != JsonKind::String) {
        ThrowKind("a one-character string", value);
    }
    std::string_view text = value.String();
    if (text.empty()) {
        throw JsonError("expected a one-character string, got an empty string");
    }
    // The first character; one outside the basic plane would need two units, and half of it is no
    // character that could be written back.
    std::size_t end = 0;
    char32_t code = Engine::Utf8::DecodeNext(text, end);
    if (code >= 0x10000) {
        throw JsonError("expected a character of one UTF-16 unit, got one outside the basic plane");
    }
    return static_cast<char16_t>(code);
}

std::int32_t ParseIntKey(std::string_view key) {
    std::int32_t number = 0;
    const char* begin = key.data();
    const char* end = key.data() + key.size();
    auto result = std::from_chars(begin, end, number);
    if (key.empty() || result.ec != std::errc() || result.ptr != end) {
        throw JsonError("map key is not an int32", "map key \"" + std::string(key) + "\" is not an int32");
    }
    return number;
}

}  // namespace VardixGames::Json::Detail

namespace VardixGames::Json {

void Codec<float>::Read(JsonValue value, float& out) {
    double number = 0;
    Codec<double>::Read(value, number);
    if (std::fabs(number) > std::numeric_limits<float>::max()) {
        Detail::ThrowRange("float32", value);
    }
    out = static_cast<float>(number);
}

void Codec<double>::Read(JsonValue value, double& out) {
    switch (value.Kind()) {
        case JsonKind::Integer:
            out = static_cast<double>(value.Integer());
            return;
        case JsonKind::Unsigned:
            out = static_cast<double>(value.Unsigned());
            return;
        case JsonKind::Float:
            out = value.Float();
            return;
        default:
            Detail::ThrowKind("a number", value);
    }
}

}  // namespace VardixGames::Json
