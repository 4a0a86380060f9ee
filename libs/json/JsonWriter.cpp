#include "libs/json/JsonWriter.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "engine/base/Utf8.h"

namespace VardixGames::Json {

namespace {

constexpr char kHex[] = "0123456789abcdef";
constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";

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

// The shortest digits that read back to the value, laid out as JavaScript prints numbers: plain
// digits for magnitudes from 1e-6 up to 1e21 (100000, 0.000001), exponent form beyond (1e+21, 1e-7).
template <typename T>
void AppendShortest(std::string& out, T value) {
    if (value == 0) {
        out += '0';  // also for -0
        return;
    }
    char buffer[40];
    char* end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
    std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    if (text.front() == '-') {
        out += '-';
        text.remove_prefix(1);
    }
    std::size_t e = text.find('e');
    std::string digits(text.substr(0, e));
    if (digits.size() > 1) {
        digits.erase(1, 1);  // the point after the first digit
    }
    int exponent = 0;
    std::string_view power = text.substr(e + 1);
    std::from_chars(power.data() + (power.front() == '+' ? 1 : 0), power.data() + power.size(), exponent);
    int k = static_cast<int>(digits.size());
    int n = exponent + 1;  // the point stands after n digits
    if (k <= n && n <= 21) {
        out += digits;
        out.append(static_cast<std::size_t>(n - k), '0');
    } else if (0 < n && n <= 21) {
        out.append(digits, 0, static_cast<std::size_t>(n));
        out += '.';
        out.append(digits, static_cast<std::size_t>(n));
    } else if (-6 < n && n <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-n), '0');
        out += digits;
    } else {
        out += digits[0];
        if (k > 1) {
            out += '.';
            out.append(digits, 1);
        }
        out += n - 1 >= 0 ? "e+" : "e-";
        out += std::to_string(std::abs(n - 1));
    }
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
    AppendShortest(out_, value);
}

void JsonWriter::Double(double value) {
    if (!std::isfinite(value)) {
        Null();
        return;
    }
    AppendShortest(out_, value);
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
        if (c >= 0x80) {
            // Whole sequences stay in the run; a broken one becomes the replacement character.
            std::size_t at = static_cast<std::size_t>(p - utf8.data());
            std::size_t next = at;
            bool replaced = Engine::Utf8::DecodeNext(utf8, next) == Engine::Utf8::Replacement &&
                            utf8.substr(at, next - at) != kReplacementUtf8;
            if (replaced) {
                out_.append(run, p);
                out_ += kReplacementUtf8;
                run = utf8.data() + next;
            }
            p = utf8.data() + next - 1;
            continue;
        }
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
    // A lone surrogate encodes as the replacement character.
    String(Engine::Utf8::Encode(static_cast<char32_t>(unit)));
}

}  // namespace VardixGames::Json
