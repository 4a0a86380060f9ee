#pragma once
// UTF-8 text helpers. Strings are UTF-8 everywhere; lengths and positions that the game's rules
// count in characters are counted in UTF-16 code units, as the original runtime counts them.
// Case mapping follows the Unicode tables (Latin and Cyrillic included), the same in every culture.

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

class Utf8 {
public:
    // What malformed bytes and lone surrogates become.
    static constexpr char32_t Replacement = 0xFFFD;

    // Malformed bytes decode to U+FFFD.
    static std::u32string Decode(std::string_view text);
    // The code point at byte `i`, advancing `i` past it (one byte for a malformed sequence).
    static char32_t DecodeNext(std::string_view text, std::size_t& i);
    static std::string Encode(std::u32string_view text);
    static std::string Encode(char32_t codePoint);
    static std::u16string ToUtf16(std::string_view text);
    static std::string FromUtf16(std::u16string_view text);

    static std::size_t Utf16Length(std::string_view text);
    // The substring from UTF-16 position `start`, `length` units long (clamped to the text).
    static std::string Utf16Substring(std::string_view text, std::size_t start,
                                      std::size_t length = std::u16string::npos);

    static std::string ToUpper(std::string_view text);
    static std::string ToLower(std::string_view text);
    static char32_t ToUpper(char32_t codePoint);
    static char32_t ToLower(char32_t codePoint);
    static bool IsUpper(char32_t codePoint);
    static bool IsLower(char32_t codePoint);
    static bool IsLetter(char32_t codePoint);
    static bool IsWhiteSpace(char32_t codePoint);
};

}  // namespace Engine
