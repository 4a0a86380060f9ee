#include "scripts/stats/StatSendRequest.h"

#include "engine/base/Log.h"
#include "engine/net/HttpRequest.h"
#include "engine/routine/HttpWait.h"
#include "libs/core/AsyncUtils.h"
#include "scripts/stats/VardixStats.h"

namespace Game {

void StatSendRequest::Send(std::string url, std::string jsonStr, Done done) {
    VardixGames::Core::AsyncUtils::RunRoutine(
        Post(std::move(url), std::move(jsonStr), VardixStats::IsDebug(), std::move(done)));
}

Engine::Routine StatSendRequest::Post(std::string url, std::string jsonStr, bool logErrors, Done done) {
    Engine::HttpRequest request = Engine::HttpRequest::PostJson(std::move(url), std::move(jsonStr));
    request.SetTimeout(timeoutSeconds);
    Engine::HttpResponse response;
    {
        Engine::HttpWait exchange(std::move(request));
        response = co_await exchange;
    }
    const bool success = response.completed && response.statusCode >= 200 && response.statusCode < 300;
    if (!success && logErrors) {
        Engine::Log::Error("[Stat] Sending error " + response.error);
    }
    if (done.IsAlive()) {
        done(success);
    }
}

}  // namespace Game
