#include "libs/lang/CountdownParser.h"

#include "libs/lang/LangUtils.h"

namespace VardixGames::Lang {

std::string CountdownParser::ParseBlock(const std::string&, const std::vector<std::string>& parts,
                                        const LangValues& values) const {
    const LangValue* value = Find(values, Piece(parts, 2));
    // Callers pass whole seconds; anything else shows as zero rather than failing the text.
    const std::int64_t seconds = value ? value->Integer().value_or(0) : 0;
    return LangUtils::GetReadableCountdown(seconds, Piece(parts, 1));
}

}  // namespace VardixGames::Lang
