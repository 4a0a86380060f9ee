#pragma once
// "|ru_incline:I:R:D:V:T:P|": one of the six Russian case forms, chosen by the value "case"
// ("i", "r", "d", "v", "t" or "p", any letter case); the nominative by default.

#include "libs/lang/ILangBlockParser.h"

namespace VardixGames::Lang {

class LangRuInclineParser : public ILangBlockParser {
public:
    std::string GetName() const override { return "ru_incline"; }
    std::string ParseBlock(const std::string& block, const std::vector<std::string>& parts,
                           const LangValues& values) const override;
};

}  // namespace VardixGames::Lang
