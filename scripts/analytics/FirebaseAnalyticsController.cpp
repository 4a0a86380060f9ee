#include "scripts/analytics/FirebaseAnalyticsController.h"

#include <exception>
#include <string>

#include "engine/base/Log.h"
#include "libs/core/Stats.h"
#include "sdk/firebase/FirebaseService.h"

namespace Game {

namespace {

std::string MessageOf(const std::exception_ptr& exception) {
    try {
        if (exception)
            std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return "unknown exception";
}

}  // namespace

void FirebaseAnalyticsController::Init() {
    using Handler =
        VardixGames::Core::Bus<VardixGames::Core::StatEvent>::Handler<VardixGames::Core::ExceptionEvent>;
    static const Handler handler(&FirebaseAnalyticsController::LogException);
    VardixGames::Core::Stats::Remove<VardixGames::Core::ExceptionEvent>(handler);
    VardixGames::Core::Stats::Add<VardixGames::Core::ExceptionEvent>(handler);
    Sdk::FirebaseService::Current().LogEvent("app_open");
}

void FirebaseAnalyticsController::LogException(const VardixGames::Core::ExceptionEvent& e) {
    std::string message = MessageOf(e.exception);
    Engine::Log::Error("Stat Ex: " + message);
    Sdk::FirebaseService::Current().RecordException(message, "");
}

}  // namespace Game
