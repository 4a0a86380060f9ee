#pragma once
// "|key:NAME:P1:V1:...|": inserts the named value (a key is translated), with the pairs after
// the name as the nested key's values.

#include "libs/lang/ILangBlockParser.h"

namespace VardixGames::Lang {

class LangKeyParser : public ILangBlockParser {
public:
    std::string GetName() const override { return "key"; }
    std::string ParseBlock(const std::string& block, const std::vector<std::string>& parts,
                           const LangValues& values) const override;
};

}  // namespace VardixGames::Lang
