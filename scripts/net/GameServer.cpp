#include "scripts/net/GameServer.h"

#include <cstdlib>
#include <memory>
#include <vector>

#include "libs/net/Server.h"

namespace VardixGames::Net {

std::optional<std::string> GameServer::BaseUrl() {
    const char* setting = std::getenv("WC_GAME_SERVER_URL");
    if (!setting || !*setting)
        return std::nullopt;
    std::string url = setting;
    if (url.back() != '/')
        url += '/';
    return url;
}

void GameServer::Init() {
    // Requests keep a pointer to their server, so every server made lives for the whole run (never
    // destroyed at exit); FreshGame only unsets the default.
    static auto& servers = *new std::vector<std::unique_ptr<Server>>;
    std::optional<std::string> url = BaseUrl();
    if (!url) {
        Server::SetDefault(nullptr);
        return;
    }
    servers.push_back(std::make_unique<Server>(*url));
    Server::SetDefault(servers.back().get());
}

}  // namespace VardixGames::Net
