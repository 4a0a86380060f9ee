#pragma once
// How each member type travels in JSON: Codec<T>::Write appends the value's compact text,
// Codec<T>::Read fills a value from a parsed one and throws JsonError on a value of the wrong kind.
// Numbers are strict: no true for an int, no fraction for an int, 32-bit values range-checked.
// Strings, lists, maps and nested records may be null in the text. Held in std::optional, null is
// none; held as the plain type, null reads as absent: a member keeps its default, an element of a
// collection is the type's empty value. Null for a number, boolean, character or enumeration is an
// error. Types with a text form of their own plug in through StringForm<T>.

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "libs/json/JsonError.h"
#include "libs/json/JsonValue.h"
#include "libs/json/JsonWriter.h"

namespace VardixGames::Json {

template <typename T>
struct Codec;

// The hook for types that travel as JSON strings (the calendar's dates and spans): specialise it
// with static std::string Format(const T&) and static T Parse(std::string_view), which throws a
// std::exception for a text it cannot read.
template <typename T>
struct StringForm;

template <typename T>
concept HasStringForm = requires(const T& value, std::string_view text) {
    { StringForm<T>::Format(value) } -> std::convertible_to<std::string>;
    { StringForm<T>::Parse(text) } -> std::convertible_to<T>;
};

// A record declares its members with VARDIX_JSON_RECORD (JsonRecord.h).
template <typename T>
concept JsonRecordType = requires {
    T::JsonMembers();
    { T::JsonRecordName } -> std::convertible_to<std::string_view>;
};

namespace Detail {

[[noreturn]] void ThrowKind(std::string_view expected, JsonValue value);
[[noreturn]] void ThrowRange(std::string_view type, JsonValue value);
// Reads an integral JSON number (an integer token, or a float token without a fraction) as int64,
// or reports the value as out of range for `type`.
std::int64_t ReadInteger(JsonValue value, std::string_view type, std::int64_t min, std::int64_t max);
std::uint64_t ReadUnsigned(JsonValue value, std::string_view type, std::uint64_t max);
char16_t ReadChar(JsonValue value);
std::int32_t ParseIntKey(std::string_view key);

}  // namespace Detail

template <>
struct Codec<bool> {
    static void Write(JsonWriter& writer, bool value) { writer.Bool(value); }
    static void Read(JsonValue value, bool& out) {
        if (value.Kind() != JsonKind::Bool) {
            Detail::ThrowKind("true or false", value);
        }
        out = value.Bool();
    }
};

template <std::signed_integral T>
struct Codec<T> {
    static void Write(JsonWriter& writer, T value) { writer.Integer(value); }
    static void Read(JsonValue value, T& out) {
        out =
            static_cast<T>(Detail::ReadInteger(value, sizeof(T) == 4 ? "int32" : "integer",
                                               std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }
};

template <std::unsigned_integral T>
requires(!std::same_as<T, bool> && !std::same_as<T, char16_t>) struct Codec<T> {
    static void Write(JsonWriter& writer, T value) { writer.Unsigned(value); }
    static void Read(JsonValue value, T& out) {
        out = static_cast<T>(Detail::ReadUnsigned(value, sizeof(T) == 4 ? "uint32" : "unsigned integer",
                                                  std::numeric_limits<T>::max()));
    }
};

template <>
struct Codec<float> {
    static void Write(JsonWriter& writer, float value) { writer.Float(value); }
    static void Read(JsonValue value, float& out);
};

template <>
struct Codec<double> {
    static void Write(JsonWriter& writer, double value) { writer.Double(value); }
    static void Read(JsonValue value, double& out);
};

template <>
struct Codec<std::string> {
    static void Write(JsonWriter& writer, const std::string& value) { writer.String(value); }
    static void Read(JsonValue value, std::string& out) {
        if (value.IsNull()) {
            return;
        }
        if (value.Kind() != JsonKind::String) {
            Detail::ThrowKind("a string", value);
        }
        out.assign(value.String());
    }
};

// One UTF-16 unit (the original's char): a one-character string; reading takes its first character,
// which must fit one unit.
template <>
struct Codec<char16_t> {
    static void Write(JsonWriter& writer, char16_t value) { writer.Char(value); }
    static void Read(JsonValue value, char16_t& out) { out = Detail::ReadChar(value); }
};

// Enumerations travel as their integer values; values outside the enumeration are kept as they are.
template <typename T>
requires std::is_enum_v<T>
struct Codec<T> {
    using Underlying = std::underlying_type_t<T>;
    static void Write(JsonWriter& writer, T value) {
        Codec<Underlying>::Write(writer, static_cast<Underlying>(value));
    }
    static void Read(JsonValue value, T& out) {
        Underlying number{};
        Codec<Underlying>::Read(value, number);
        out = static_cast<T>(number);
    }
};

template <HasStringForm T>
struct Codec<T> {
    static void Write(JsonWriter& writer, const T& value) { writer.String(StringForm<T>::Format(value)); }
    static void Read(JsonValue value, T& out) {
        if (value.Kind() != JsonKind::String) {
            Detail::ThrowKind("a string", value);
        }
        try {
            out = StringForm<T>::Parse(value.String());
        } catch (const JsonError&) {
            throw;
        } catch (const std::exception& error) {
            throw JsonError("a string not in the member's text form", error.what());
        }
    }
};

template <typename T>
struct Codec<std::optional<T>> {
    static void Write(JsonWriter& writer, const std::optional<T>& value) {
        if (value) {
            Codec<T>::Write(writer, *value);
        } else {
            writer.Null();
        }
    }
    static void Read(JsonValue value, std::optional<T>& out) {
        if (value.IsNull()) {
            out.reset();
            return;
        }
        T read{};
        Codec<T>::Read(value, read);
        out = std::move(read);
    }
};

template <typename T>
struct Codec<std::vector<T>> {
    static void Write(JsonWriter& writer, const std::vector<T>& values) {
        writer.Raw('[');
        bool first = true;
        for (const T& element : values) {
            if (!first) {
                writer.Raw(',');
            }
            first = false;
            Codec<T>::Write(writer, element);
        }
        writer.Raw(']');
    }
    static void Read(JsonValue value, std::vector<T>& out) {
        if (value.IsNull()) {
            return;
        }
        if (value.Kind() != JsonKind::Array) {
            Detail::ThrowKind("an array", value);
        }
        out.clear();
        out.reserve(value.ElementCount());
        std::size_t index = 0;
        value.ForEachElement([&](JsonValue element) {
            try {
                T read{};
                Codec<T>::Read(element, read);
                out.push_back(std::move(read));
            } catch (JsonError& error) {
                error.AddIndex(index);
                throw;
            }
            ++index;
        });
    }
};

// Maps keep their enumeration order; int32 keys travel as quoted decimal numbers.
template <typename K, typename V>
requires(std::same_as<K, std::string> ||
         std::same_as<K, std::int32_t>) struct Codec<Engine::OrderedMap<K, V>> {
    static void Write(JsonWriter& writer, const Engine::OrderedMap<K, V>& map) {
        writer.Raw('{');
        bool first = true;
        for (const auto& [key, element] : map) {
            if (!first) {
                writer.Raw(',');
            }
            first = false;
            if constexpr (std::same_as<K, std::string>) {
                writer.String(key);
            } else {
                writer.QuotedInteger(key);
            }
            writer.Raw(':');
            Codec<V>::Write(writer, element);
        }
        writer.Raw('}');
    }
    static void Read(JsonValue value, Engine::OrderedMap<K, V>& out) {
        if (value.IsNull()) {
            return;
        }
        if (value.Kind() != JsonKind::Object) {
            Detail::ThrowKind("an object", value);
        }
        out.clear();
        value.ForEachMember([&](std::string_view key, JsonValue element) {
            // A key that is no number is not put into the error's path: it is input, not a place.
            K mapKey;
            if constexpr (std::same_as<K, std::string>) {
                mapKey = std::string(key);
            } else {
                mapKey = Detail::ParseIntKey(key);
            }
            try {
                V read{};
                Codec<V>::Read(element, read);
                out.set(std::move(mapKey), std::move(read));
            } catch (JsonError& error) {
                error.AddKey(key);
                throw;
            }
        });
    }
};

// Records: every member in table order; on reading, members absent from the text keep the
// constructor's defaults, unknown keys are skipped whole, and a repeated key's last value wins.
template <JsonRecordType T>
struct Codec<T> {
    static void Write(JsonWriter& writer, const T& record) {
        const auto& members = T::JsonMembers();
        const auto& prefixes = Prefixes();
        std::size_t index = 0;
        std::apply(
            [&](const auto&... member) {
                ((writer.Raw(prefixes[index++]), member.Write(writer, record)), ...);
            },
            members);
        writer.Raw(std::tuple_size_v<std::remove_cvref_t<decltype(members)>> == 0 ? "{}" : "}");
    }

    static void Read(JsonValue value, T& record) {
        if (value.IsNull()) {
            return;
        }
        if (value.Kind() != JsonKind::Object) {
            Detail::ThrowKind("an object", value);
        }
        const auto& members = T::JsonMembers();
        value.ForEachMember([&](std::string_view key, JsonValue element) {
            std::apply(
                [&](const auto&... member) {
                    (void)((member.key == key && (ReadMember(member, element, record), true)) || ...);
                },
                members);
        });
    }

private:
    template <typename Member>
    static void ReadMember(const Member& member, JsonValue element, T& record) {
        try {
            member.Read(element, record);
        } catch (JsonError& error) {
            error.AddMember(T::JsonRecordName, member.key);
            throw;
        }
    }

    // Each key pre-encoded with its punctuation: "{\"x\":" first, ",\"y\":" after.
    static const auto& Prefixes() {
        static const auto prefixes = std::apply(
            [](const auto&... member) {
                std::size_t index = 0;
                return std::array<std::string, sizeof...(member)>{
                    (std::string(index++ == 0 ? "{\"" : ",\"") + std::string(member.key) + "\":")...};
            },
            T::JsonMembers());
        return prefixes;
    }
};

}  // namespace VardixGames::Json
