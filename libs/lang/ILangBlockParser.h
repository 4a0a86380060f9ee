#pragma once
// A parser of one kind of "|name:piece:piece|" block in a localized text, found by its name.

#include <string>
#include <vector>

#include "libs/lang/LangKey.h"

namespace VardixGames::Lang {

class ILangBlockParser {
public:
    virtual ~ILangBlockParser() = default;

    // The block's first piece.
    virtual std::string GetName() const = 0;
    // The text that replaces the block: `block` without its bars, `parts` its pieces split at ":"
    // (empty ones kept), `values` the caller's named values.
    virtual std::string ParseBlock(const std::string& block, const std::vector<std::string>& parts,
                                   const LangValues& values) const = 0;

protected:
    // A piece the block lacks reads as the empty text.
    static const std::string& Piece(const std::vector<std::string>& parts, std::size_t index) {
        static const std::string none;
        return index < parts.size() ? parts[index] : none;
    }
    // The named value, or null when the name is missing or its value is absent.
    static const LangValue* Find(const LangValues& values, const std::string& name) {
        const LangValue* value = values.find(name);
        return value && !value->IsNull() ? value : nullptr;
    }
};

}  // namespace VardixGames::Lang
