#pragma once
// Where JsonUtils::FromFirebase reads the remote-config service's string values. The service
// installs its getter once it has fetched; until then, and after Reset, every value is empty.

#include <string>
#include <string_view>

#include "engine/base/Delegate.h"

namespace VardixGames::Json {

class RemoteConfigSource {
public:
    using Getter = Engine::Delegate<std::string(std::string_view)>;

    static void Set(Getter getter);
    static void Reset();
    // The value under `key`, empty when the service holds none.
    static std::string Get(std::string_view key);
};

}  // namespace VardixGames::Json
