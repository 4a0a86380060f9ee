#pragma once
// The compact JSON writer: appends tokens to one string with no whitespace. Numbers take their
// shortest round-trip digits (a float32 1.15 is "1.15", 10.0 is "10", 1e5 is "100000", 1e21 is
// "1e+21"); strings escape only the quote, the backslash and control characters and keep every
// other character's UTF-8 bytes as they are. The text written is always valid UTF-8 that the
// reader takes back: each broken UTF-8 sequence and each lone surrogate is written as U+FFFD.

#include <cstdint>
#include <string>
#include <string_view>

namespace VardixGames::Json {

class JsonWriter {
public:
    JsonWriter() { out_.reserve(256); }

    void Null() { out_ += "null"; }
    void Bool(bool value) { out_ += value ? "true" : "false"; }
    void Integer(std::int64_t value);
    void Unsigned(std::uint64_t value);
    // Non-finite numbers have no JSON form and are written as null.
    void Float(float value);
    void Double(double value);
    void String(std::string_view utf8);
    // An integer as a JSON string: the member name of an int-keyed map.
    void QuotedInteger(std::int64_t value);
    // One UTF-16 unit as a one-character string.
    void Char(char16_t unit);
    // Text that is already JSON: pre-encoded keys with their punctuation, brackets.
    void Raw(std::string_view json) { out_ += json; }
    void Raw(char c) { out_ += c; }

    const std::string& Text() const { return out_; }
    std::string Take() { return std::move(out_); }

private:
    std::string out_;
};

}  // namespace VardixGames::Json
