#include "libs/lang/LangEnPluralParser.h"

namespace VardixGames::Lang {

std::string LangEnPluralParser::ParseBlock(const std::string&, const std::vector<std::string>& parts,
                                           const LangValues& values) const {
    const LangValue* value = Find(values, Piece(parts, 1));
    const bool singular = !value || value->ParseInt32().value_or(1) == 1;
    return Piece(parts, singular ? 2 : 3);
}

}  // namespace VardixGames::Lang
