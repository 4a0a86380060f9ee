#include "libs/net/RequestLog.h"

#include "engine/base/Log.h"
#include "libs/json/JsonRedaction.h"

namespace VardixGames::Net {

void RequestLog::Outgoing(const Server& server, HttpMethod method, std::string_view url,
                          std::string_view json, const Server::Form& form) {
    if (!server.logEnabled)
        return;
    std::string line = "[Server] >> " + std::string(url);
    if (server.logBodies && method == HttpMethod::PostJson)
        line += " Json:" + Json::JsonRedaction::Mask(json);
    if (server.logBodies && method == HttpMethod::Post) {
        Server::Form masked;
        for (const auto& [name, value] : form) {
            const bool sensitive = Json::JsonRedaction::SensitiveKeys().contains(name);
            masked.emplace_back(name, sensitive ? Json::JsonRedaction::MaskValue(value) : value);
        }
        line += " Form:" + Server::DecodeForm(masked);
    }
    Engine::Log::Message(line);
}

void RequestLog::Incoming(const Server& server, std::string_view url, const Engine::HttpResponse& response) {
    if (!server.logEnabled)
        return;
    std::string line =
        "[Server] << " + std::string(url) + " (HTTP " + std::to_string(response.statusCode) + ")";
    if (server.logBodies)
        line += ": " + Json::JsonRedaction::Mask(response.body);
    Engine::Log::Message(line);
}

void RequestLog::SendFailed(std::string_view url, const Engine::HttpResponse& response) {
    Engine::Log::Error("[Server] Error while sending request! Url: " + std::string(url) +
                       " Error: " + response.error);
}

void RequestLog::ErrorResponse(std::string_view url, const Engine::HttpResponse& response) {
    Engine::Log::Error("[Server] Error response from server! Url: " + std::string(url) +
                       " Error: " + response.error);
}

void RequestLog::UnreadableAnswer(std::string_view url, std::string_view reason) {
    Engine::Log::Error("[Server] Unreadable answer from server! Url: " + std::string(url) +
                       " Error: " + std::string(reason));
}

void RequestLog::ImpossibleTimestamp(std::string_view url) {
    Engine::Log::Error("[Server] Answer with an impossible timestamp; server time kept. Url: " +
                       std::string(url));
}

}  // namespace VardixGames::Net
