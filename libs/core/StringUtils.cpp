#include "libs/core/StringUtils.h"

#include <algorithm>

#include "engine/base/Utf8.h"
#include "libs/core/DefaultRNG.h"

namespace VardixGames::Core {
namespace {

bool IsAllowedSymbol(char32_t c, const std::u32string& allowed) {
    return allowed.find(c) != std::u32string::npos;
}

bool IsNameLetterOrDigit(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') ||
           (c >= U'А' && c <= U'я') || c == U'Ё' || c == U'ё';
}

}  // namespace

const Engine::NumberCulture& StringUtils::culture() {
    static const Engine::NumberCulture spaced{" ", ".", 3};
    return spaced;
}

std::string StringUtils::ToDelimiterString(std::int32_t value) {
    return Engine::NumberFormat::Format(static_cast<std::int64_t>(value), "#,0", culture());
}

std::optional<std::int32_t> StringUtils::TryParseInt32(std::string_view text, bool* overflow) {
    auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (overflow) {
        *overflow = false;
    }
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || !std::all_of(text.begin(), text.end(), digit)) {
        return std::nullopt;
    }
    const std::int64_t limit = negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
    std::int64_t number = 0;
    for (char c : text) {
        number = number * 10 + (c - '0');
        if (number > limit) {
            if (overflow) {
                *overflow = true;
            }
            return std::nullopt;
        }
    }
    return static_cast<std::int32_t>(negative ? -number : number);
}

std::vector<std::string> StringUtils::Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (;;) {
        std::size_t at = separator.empty() ? std::string_view::npos : text.find(separator);
        pieces.emplace_back(text.substr(0, at));
        if (at == std::string_view::npos)
            return pieces;
        text.remove_prefix(at + separator.size());
    }
}

std::string StringUtils::FirstCharToUpper(std::string_view input) {
    if (input.empty())
        return std::string(input);
    std::u16string units = Engine::Utf8::ToUtf16(input);
    std::string first = Engine::Utf8::ToUpper(Engine::Utf8::FromUtf16(units.substr(0, 1)));
    return first + Engine::Utf8::FromUtf16(std::u16string_view(units).substr(1));
}

bool StringUtils::IsPlayerNameCorrect(const std::optional<std::string>& input, int minSize,
                                      std::string_view allowedSymbols) {
    if (!input || static_cast<int>(Engine::Utf8::Utf16Length(*input)) < minSize)
        return false;
    const std::u32string allowed = Engine::Utf8::Decode(allowedSymbols);
    for (char32_t c : Engine::Utf8::Decode(Engine::Utf8::ToLower(*input))) {
        bool lowerLetter = (c >= U'a' && c <= U'z') || (c >= U'а' && c <= U'я') || c == U'ё';
        if (lowerLetter || (c >= U'0' && c <= U'9') || IsAllowedSymbol(c, allowed))
            return true;
    }
    return false;
}

std::string StringUtils::ClearPlayerNameInput(std::string_view input, int maxSize,
                                              std::string_view allowedSymbols) {
    const std::u32string allowed = Engine::Utf8::Decode(allowedSymbols);
    std::u32string kept;
    for (char32_t c : Engine::Utf8::Decode(input)) {
        if (!IsNameLetterOrDigit(c) && !IsAllowedSymbol(c, allowed))
            continue;
        if (IsAllowedSymbol(c, allowed) && !kept.empty() && kept.back() == c)
            continue;
        kept.push_back(c);
    }
    return Engine::Utf8::Utf16Substring(Engine::Utf8::Encode(kept), 0, maxSize < 0 ? 0 : maxSize);
}

std::string StringUtils::CreatePassword(int length) {
    static constexpr std::string_view alphabet =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890";
    DefaultRNG rng;
    std::string password;
    for (int i = 0; i < length; ++i) {
        password += alphabet[rng.IntRange(0, static_cast<std::int32_t>(alphabet.size()) - 1)];
    }
    return password;
}

}  // namespace VardixGames::Core
