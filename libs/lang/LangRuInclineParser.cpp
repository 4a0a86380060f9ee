#include "libs/lang/LangRuInclineParser.h"

#include "engine/base/Utf8.h"

namespace VardixGames::Lang {

std::string LangRuInclineParser::ParseBlock(const std::string&, const std::vector<std::string>& parts,
                                            const LangValues& values) const {
    const LangValue* value = Find(values, "case");
    const std::string grammaticalCase = value ? Engine::Utf8::ToLower(value->ToText()) : "i";
    static constexpr const char* cases[] = {"r", "d", "v", "t", "p"};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        if (grammaticalCase == cases[i])
            return Piece(parts, i + 2);
    }
    return Piece(parts, 1);
}

}  // namespace VardixGames::Lang
