#pragma once
// Writes a parsed JSON value back out as text, compact or indented, and can pass the string values
// found below chosen member names through a mask: the one walk behind pretty printing and redaction.

#include <set>
#include <string>
#include <string_view>

#include "libs/json/JsonValue.h"

namespace VardixGames::Json {

class JsonWriter;

class JsonReprint {
public:
    using Mask = std::string (*)(std::string_view);

    // Indented: two spaces per level, one member or element per line, ": " after a key.
    // Compact: no whitespace at all.
    explicit JsonReprint(bool indented) : indented_(indented) {}

    // Every string value at any depth below a member named in `keys` is written through `mask`.
    // The keys must outlive this object.
    JsonReprint& MaskBelow(const std::set<std::string, std::less<>>& keys, Mask mask);

    std::string Print(JsonValue root) const;

private:
    void Write(JsonWriter& out, JsonValue value, int depth, bool masked) const;
    void Break(JsonWriter& out, int depth) const;

    bool indented_;
    const std::set<std::string, std::less<>>* maskedKeys_ = nullptr;
    Mask mask_ = nullptr;
};

}  // namespace VardixGames::Json
