#pragma once
// "|countdown:FORMAT:NAME|": the readable countdown of the whole seconds named NAME
// (0 when there is none) in one of the LangUtils formats.

#include "libs/lang/ILangBlockParser.h"

namespace VardixGames::Lang {

class CountdownParser : public ILangBlockParser {
public:
    std::string GetName() const override { return "countdown"; }
    std::string ParseBlock(const std::string& block, const std::vector<std::string>& parts,
                           const LangValues& values) const override;
};

}  // namespace VardixGames::Lang
