#include "scripts/debug/StatsCheats.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "libs/core/DelayedCall.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/stats/VardixStats.h"

namespace Game {

void StatsCheats::ToggleDebugServer() {
    VardixStats::SetStatDebugServer(!VardixStats::StatDebugServer());
}

void StatsCheats::ToggleDebugPanel() {
    VardixStats::SetShowDebugPanel(!VardixStats::ShowDebugPanel());
    Profile::settings->onToggleDebug.Fire();
}

void StatsCheats::ToggleWarnings() {
    VardixStats::SetShowWarnings(!VardixStats::ShowWarnings());
}

void StatsCheats::ToggleCommonFieldsInWarning() {
    VardixStats::addCommonFieldsToWarning = !VardixStats::addCommonFieldsToWarning;
}

void StatsCheats::TestDelayedCallException() {
    auto runs = std::make_shared<int>(0);
    VardixGames::Core::DelayedCall::Every(Engine::Action([runs] {
        const int run = ++*runs;
        if (run > 5)
            throw std::runtime_error(Engine::Format("Test exception {0}", run));
        Engine::Log::Message(Engine::Format("Frame {0}", run));
    }));
}

}  // namespace Game
