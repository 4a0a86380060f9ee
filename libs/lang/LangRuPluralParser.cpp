#include "libs/lang/LangRuPluralParser.h"

namespace VardixGames::Lang {

std::string LangRuPluralParser::ParseBlock(const std::string&, const std::vector<std::string>& parts,
                                           const LangValues& values) const {
    const LangValue* value = Find(values, Piece(parts, 1));
    // A value that is no number counts like a missing one.
    const std::int32_t n = value ? value->ParseInt32().value_or(1) : 1;
    // Remainders keep the sign of n, as C++ and the original runtime both define them.
    const std::int32_t lastDigit = n % 10;
    const std::int32_t lastTwo = n % 100;
    if (lastDigit == 1 && lastTwo != 11)
        return Piece(parts, 2);
    if (lastDigit >= 2 && lastDigit <= 4 && (lastTwo < 10 || lastTwo > 19))
        return Piece(parts, 3);
    return Piece(parts, 4);
}

}  // namespace VardixGames::Lang
