#pragma once
// The indented form of a JSON text (the admin console's record views, the level editor's files):
// two spaces per level, one member or element per line, "key": value with one space after the
// colon, line feeds between lines. Integers keep their digits; other numbers are re-printed in
// their shortest 64-bit form.

#include <string>
#include <string_view>

namespace VardixGames::Json {

class JsonPretty {
public:
    // Throws JsonError when the text is not JSON.
    static std::string Print(std::string_view json);
};

}  // namespace VardixGames::Json
