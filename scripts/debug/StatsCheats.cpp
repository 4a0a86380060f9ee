/*
 * Puts the statistics debug switches in the admin console. Init hands AddCheats over as a factory,
 * and AddCheats pairs each flip method with a getter for the same flag. The flags live in
 * VardixStats, so nothing is cached here and each flip starts from the current value. One further
 * action schedules a repeating call that fails on purpose.
 */
#include "scripts/debug/StatsCheats.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "libs/admin/Admin.h"
#include "libs/core/DelayedCall.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/stats/VardixStats.h"

namespace Game {

using VardixGames::Admin::Admin;

void StatsCheats::ToggleDebugServer() {
    VardixStats::SetStatDebugServer(!VardixStats::StatDebugServer());
}

void StatsCheats::ToggleDebugPanel() {
    VardixStats::SetShowDebugPanel(!VardixStats::ShowDebugPanel());
    // Fired after the flag is stored, so a listener that reads ShowDebugPanel sees the new value.
    Profile::settings->onToggleDebug.Fire();
}

void StatsCheats::ToggleWarnings() {
    VardixStats::SetShowWarnings(!VardixStats::ShowWarnings());
}

void StatsCheats::ToggleCommonFieldsInWarning() {
    VardixStats::addCommonFieldsToWarning = !VardixStats::addCommonFieldsToWarning;
}

void StatsCheats::TestDelayedCallException() {
    // The count is shared, so copies of the callable still advance the same number. Each tap
    // creates its own count and starts again at 1.
    auto runs = std::make_shared<int>(0);
    VardixGames::Core::DelayedCall::Every(Engine::Action([runs] {
        const int run = ++*runs;
        // The count never goes back down, so any run after the sixth would throw as well.
        if (run > 5)
            throw std::runtime_error(Engine::Format("Test exception {0}", run));
        Engine::Log::Message(Engine::Format("Frame {0}", run));
    }));
}

void StatsCheats::Init() {
    Admin::AddFactory(Engine::Action(&StatsCheats::AddCheats));
}

void StatsCheats::AddCheats() {
    Admin::AddToggle(Category, "Debug server", &ToggleDebugServer, &VardixStats::StatDebugServer);
    Admin::AddToggle(Category, "Debug panel", &ToggleDebugPanel, &VardixStats::ShowDebugPanel);
    Admin::AddToggle(Category, "Debug warnings", &ToggleWarnings, &VardixStats::ShowWarnings);
    Admin::AddToggle(Category, "Add common fields to warning", &ToggleCommonFieldsInWarning,
                     [] { return VardixStats::addCommonFieldsToWarning; });
    Admin::AddAction(Category, "Test DelayedCall exception", &TestDelayedCallException);
}

}  // namespace Game
