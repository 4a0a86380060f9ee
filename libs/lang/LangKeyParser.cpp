#include "libs/lang/LangKeyParser.h"

#include <optional>

#include "libs/lang/Lang.h"

namespace VardixGames::Lang {

std::string LangKeyParser::ParseBlock(const std::string& block, const std::vector<std::string>& parts,
                                      const LangValues& values) const {
    const LangValue* value = Find(values, Piece(parts, 1));
    if (!value)
        return "|" + block + "|";
    if (parts.size() <= 3)
        return Lang::GetValue(*value);
    // A last name without a value after it is left out.
    LangValues nested;
    for (std::size_t i = 2; i + 1 < parts.size(); i += 2)
        nested[parts[i]] = parts[i + 1];
    return Lang::GetValue(*value, &nested);
}

}  // namespace VardixGames::Lang
