#pragma once
// A parsed JSON text held as one flat list of tokens in document order (objects keep their member
// order). Parsing is nlohmann-json's strict parser; nesting deeper than MaxDepth is refused, so a
// hostile document gives an error instead of exhausting the stack of whoever walks it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace VardixGames::Json {

class JsonValue;

enum class JsonKind : std::uint8_t { Null, Bool, Integer, Unsigned, Float, String, Array, Object, Key };

class JsonDocument {
public:
    static constexpr int MaxDepth = 64;

    struct Token {
        JsonKind kind = JsonKind::Null;
        bool boolean = false;
        std::uint32_t end = 0;  // one past the last token of this value
        union {
            std::int64_t integer;
            std::uint64_t unsignedInteger;
            double number;
            struct {
                std::uint32_t offset;
                std::uint32_t length;
            } text;
        };
        Token() : integer(0) {}
    };

    // Throws JsonError for text that is not one complete JSON value.
    static JsonDocument Parse(std::string_view text);

    JsonValue Root() const;

    const Token& At(std::uint32_t index) const { return tokens_[index]; }
    std::string_view Text(const Token& token) const {
        return std::string_view(strings_).substr(token.text.offset, token.text.length);
    }

private:
    friend class DocumentBuilder;

    std::vector<Token> tokens_;
    std::string strings_;
};

}  // namespace VardixGames::Json
