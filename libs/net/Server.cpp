#include "libs/net/Server.h"

#include <algorithm>

#include "engine/app/Clock.h"
#include "libs/core/TimeExtensions.h"

namespace VardixGames::Net {

Server* Server::instance = nullptr;

bool Server::IsSuccessCode(long httpCode) const {
    return std::find(successCodes.begin(), successCodes.end(), static_cast<std::int64_t>(httpCode)) !=
           successCodes.end();
}

void Server::SetServerTime(std::int64_t serverTime) {
    SetServerTime(Core::TimeExtensions::MillisecondsToDateTime(serverTime));
}

void Server::SetServerTime(Engine::DateTime serverTime) {
    diff = serverTime - Engine::Clock::UtcNow();
}

Engine::DateTime Server::GetTime() const {
    return Engine::Clock::UtcNow() + diff;
}

std::int64_t Server::GetTimestamp() const {
    return Core::TimeExtensions::ToUnixTimestamp(GetTime());
}

void Server::AddHeaders(Engine::HttpRequest& request) const {
    if (headersFactory.IsAlive())
        headersFactory(request);
}

std::string Server::DecodeForm(const Form& form) {
    // Undoing the body's escapes gives back the raw fields, so they are joined as they stand.
    std::string text;
    for (const auto& [name, value] : form) {
        if (!text.empty())
            text += '&';
        text += name + "=" + value;
    }
    return text;
}

}  // namespace VardixGames::Net
