#pragma once
// "|en_plural:NAME:SINGULAR:PLURAL|": SINGULAR for exactly 1 (or no value), PLURAL otherwise.

#include "libs/lang/ILangBlockParser.h"

namespace VardixGames::Lang {

class LangEnPluralParser : public ILangBlockParser {
public:
    std::string GetName() const override { return "en_plural"; }
    std::string ParseBlock(const std::string& block, const std::vector<std::string>& parts,
                           const LangValues& values) const override;
};

}  // namespace VardixGames::Lang
