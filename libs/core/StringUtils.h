#pragma once
// Text helpers: number grouping for prices and scores, the framework's integer parse and split,
// resource-folder capitals, player-name rules, and the random per-install code.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/NumberFormat.h"

namespace VardixGames::Core {

class StringUtils {
public:
    // Groups of three digits separated by a space, "." for decimals.
    static const Engine::NumberCulture& culture();
    static void InitDelimiterString() { culture(); }
    static std::string ToDelimiterString(std::int32_t value);

    // The framework's int parse: blanks around the number, an optional sign, digits. Empty for any
    // other text and for a number beyond 32 bits; `overflow`, when given, tells the second apart.
    static std::optional<std::int32_t> TryParseInt32(std::string_view text, bool* overflow = nullptr);
    // The pieces between the separators, empty ones kept: "a||b" by "|" is "a", "", "b".
    static std::vector<std::string> Split(std::string_view text, std::string_view separator);

    static std::string FirstCharToUpper(std::string_view input);

    static bool IsPlayerNameCorrect(const std::optional<std::string>& input, int minSize = 2,
                                    std::string_view allowedSymbols = "_");
    // Keeps Latin and Cyrillic letters, digits and the allowed symbols; collapses runs of each
    // allowed symbol; cuts to maxSize characters.
    static std::string ClearPlayerNameInput(std::string_view input, int maxSize = 16,
                                            std::string_view allowedSymbols = "_");

    static std::string CreatePassword(int length);
};

}  // namespace VardixGames::Core
