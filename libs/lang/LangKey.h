#pragma once
// A text key ("#level_win_score") with the named values its text's blocks are filled from.

#include <memory>
#include <string>

#include "engine/base/OrderedMap.h"
#include "libs/lang/LangValue.h"

namespace VardixGames::Lang {

using LangValues = Engine::OrderedMap<std::string, LangValue>;

class LangKey {
public:
    std::string id;
    // Never null: a key made without values has an empty dictionary of its own.
    std::shared_ptr<LangValues> values = std::make_shared<LangValues>();

    LangKey() = default;
    explicit LangKey(std::string keyId) : id(std::move(keyId)) {}

    static LangKey Create(std::string id);
    // The key keeps that very dictionary (shared, not copied); null gives an empty one.
    static LangKey Create(std::string id, std::shared_ptr<LangValues> values);
    static LangKey Create(std::string id, LangValues values);

    // Sets the named value, replacing one of the same name.
    LangKey& Add(const std::string& name, LangValue value);
};

}  // namespace VardixGames::Lang
