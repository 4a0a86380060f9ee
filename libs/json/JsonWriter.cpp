#include "libs/json/JsonWriter.h"

#include <array>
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

// Formats straight into the output's spare room (every number fits 32 characters).
template <typename T>
void AppendNumber(std::string& out, T value, char quote = 0) {
    std::size_t size = out.size();
    out.resize(size + 34);
    char* begin = out.data() + size;
    if (quote) {
        *begin++ = quote;
    }
    char* end = std::to_chars(begin, out.data() + out.size(), value).ptr;
    if (quote) {
        *end++ = quote;
    }
    out.resize(static_cast<std::size_t>(end - out.data()));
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

namespace {

// Bytes that a JSON string cannot hold as they are.
constexpr std::array<bool, 256> kEscaped = [] {
    std::array<bool, 256> table{};
    for (int c = 0; c < 0x20; ++c) {
        table[c] = true;
    }
    table['"'] = true;
    table['\\'] = true;
    return table;
}();

}  // namespace

void JsonWriter::String(std::string_view utf8) {
    out_ += '"';
    const char* run = utf8.data();
    const char* end = utf8.data() + utf8.size();
    for (const char* p = run; p != end; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        if (!kEscaped[c]) {
            continue;
        }
        out_.append(run, p);
        run = p + 1;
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
    out_.append(run, end);
    out_ += '"';
}

void JsonWriter::QuotedInteger(std::int64_t value) {
    AppendNumber(out_, value, '"');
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
