#include "scripts/core/Flags.h"

#include <memory>
#include <string_view>

#include "scripts/scheme/SchemeContext.h"

namespace Game {

namespace {
std::unique_ptr<VardixGames::AB::FlagsData>& Instance() {
    static std::unique_ptr<VardixGames::AB::FlagsData>& instance =
        *new std::unique_ptr<VardixGames::AB::FlagsData>;
    return instance;
}
}  // namespace

VardixGames::AB::FlagsData& Flags::data() {
    std::unique_ptr<VardixGames::AB::FlagsData>& instance = Instance();
    if (!instance) {
        instance = std::make_unique<VardixGames::AB::FlagsData>(ResourcePath);
        Scheme::SchemeContext::SetFlagSource([](std::string_view flag) { return data().HasFlag(flag); });
    }
    return *instance;
}

void Flags::Reset() {
    Instance().reset();
    Scheme::SchemeContext::SetFlagSource({});
}

}  // namespace Game
