#pragma once
// Where a stored profile record that cannot be read goes before the empty record replaces it: its
// text is copied to a key of its own, named after the module and the time, and the loss is logged.

#include <string>
#include <string_view>

#include "libs/json/JsonError.h"

namespace Game {

class ProfileQuarantine {
public:
    ProfileQuarantine() = delete;

    // "<module>.unreadable.<UTC time in ISO form>"; a second copy of the same moment adds ".2".
    static std::string KeyFor(std::string_view moduleName);

    // Copies the text stored under the module's key aside and writes it to disk at once. The log
    // line names where the text went, the member path and the kind of error; never the text.
    static void KeepAside(std::string_view moduleName, const VardixGames::Json::JsonError& error);
};

}  // namespace Game
