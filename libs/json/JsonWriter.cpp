#include "libs/json/JsonWriter.h"

#include <charconv>
#include <cmath>

namespace VardixGames::Json {

namespace {

constexpr char kHex[] = "0123456789abcdef";

void AppendUnicodeEscape(std::string& out, unsigned code) {
    out += "\\u";
    out += kHex[(code >> 12) & 0xF];
    out += kHex[(code >> 8) & 0xF];
    out += kHex[(code >> 4) & 0xF];
    out += kHex[code & 0xF];
}

template <typename T>
void AppendNumber(std::string& out, T value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

}  // namespace

void JsonWriter::Integer(std::int64_t value) {
    AppendNumber(out_, value);
}

void JsonWriter::Unsigned(std::uint64_t value) {
    AppendNumber(out_, value);
}

void JsonWriter::Float(float value) {
    if (!std::isfinite(value)) {
        Null();
        return;
    }
    AppendNumber(out_, value);
}

void JsonWriter::Double(double value) {
    if (!std::isfinite(value)) {
        Null();
        return;
    }
    AppendNumber(out_, value);
}

void JsonWriter::String(std::string_view utf8) {
    out_ += '"';
    std::size_t run = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c >= 0x20 && c != '"' && c != '\\') {
            continue;
        }
        out_.append(utf8.data() + run, i - run);
        run = i + 1;
        switch (c) {
            case '"':
                out_ += "\\\"";
                break;
            case '\\':
                out_ += "\\\\";
                break;
            case '\b':
                out_ += "\\b";
                break;
            case '\f':
                out_ += "\\f";
                break;
            case '\n':
                out_ += "\\n";
                break;
            case '\r':
                out_ += "\\r";
                break;
            case '\t':
                out_ += "\\t";
                break;
            default:
                AppendUnicodeEscape(out_, c);
        }
    }
    out_.append(utf8.data() + run, utf8.size() - run);
    out_ += '"';
}

void JsonWriter::Char(char16_t unit) {
    if (unit >= 0xD800 && unit <= 0xDFFF) {
        out_ += '"';
        AppendUnicodeEscape(out_, unit);
        out_ += '"';
        return;
    }
    char bytes[3];
    std::size_t length;
    if (unit < 0x80) {
        bytes[0] = static_cast<char>(unit);
        length = 1;
    } else if (unit < 0x800) {
        bytes[0] = static_cast<char>(0xC0 | (unit >> 6));
        bytes[1] = static_cast<char>(0x80 | (unit & 0x3F));
        length = 2;
    } else {
        bytes[0] = static_cast<char>(0xE0 | (unit >> 12));
        bytes[1] = static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
        bytes[2] = static_cast<char>(0x80 | (unit & 0x3F));
        length = 3;
    }
    String(std::string_view(bytes, length));
}

}  // namespace VardixGames::Json
