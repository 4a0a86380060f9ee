#pragma once
// "|ru_plural:NAME:ONE:FEW:MANY|": the Russian plural form for the number named NAME
// (1 when there is none): 1, 21, 101 take ONE; 2-4, 22-24 FEW; 0, 5-20, 25-30 MANY.

#include "libs/lang/ILangBlockParser.h"

namespace VardixGames::Lang {

class LangRuPluralParser : public ILangBlockParser {
public:
    std::string GetName() const override { return "ru_plural"; }
    std::string ParseBlock(const std::string& block, const std::vector<std::string>& parts,
                           const LangValues& values) const override;
};

}  // namespace VardixGames::Lang
