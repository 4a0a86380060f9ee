#include "libs/core/StringExtensions.h"

#include <vector>

#include "engine/base/Utf8.h"

namespace VardixGames::Core {
namespace {

using Engine::Utf8;

std::u32string CapitalizeFirst(std::u32string piece) {
    if (!piece.empty())
        piece[0] = Utf8::ToUpper(piece[0]);
    return piece;
}

std::string JoinSnakePieces(std::string_view text, bool capitalizeFirstPiece) {
    std::u32string joined;
    bool first = true;
    std::u32string piece;
    auto flush = [&] {
        if (piece.empty())
            return;
        std::u32string lower = Utf8::Decode(Utf8::ToLower(Utf8::Encode(piece)));
        joined += (first && !capitalizeFirstPiece) ? lower : CapitalizeFirst(lower);
        first = false;
        piece.clear();
    };
    for (char32_t c : Utf8::Decode(text)) {
        if (c == U'_') {
            flush();
        } else {
            piece.push_back(c);
        }
    }
    flush();
    return Utf8::Encode(joined);
}

}  // namespace

std::string StringExtensions::ToSnakeCase(std::string_view text) {
    std::u32string chars = Utf8::Decode(text);
    if (chars.size() < 2)
        return Utf8::ToLower(text);
    std::u32string out(1, Utf8::ToLower(chars[0]));
    for (std::size_t i = 1; i < chars.size(); ++i) {
        if (Utf8::IsUpper(chars[i])) {
            out.push_back(U'_');
            out.push_back(Utf8::ToLower(chars[i]));
        } else {
            out.push_back(chars[i]);
        }
    }
    return Utf8::Encode(out);
}

std::string StringExtensions::FromSnakeToCamel(std::string_view text) {
    return JoinSnakePieces(text, false);
}

std::string StringExtensions::FromSnakeToTitle(std::string_view text) {
    return JoinSnakePieces(text, true);
}

}  // namespace VardixGames::Core
