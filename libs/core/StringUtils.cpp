#include "libs/core/StringUtils.h"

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
