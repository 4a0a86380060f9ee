#pragma once
// The game server is a deployment setting: WC_GAME_SERVER_URL. Without it there is no game
// server, and requests that need one fail at once.

#include <optional>
#include <string>

namespace VardixGames::Net {

class GameServer {
public:
    GameServer() = delete;

    // The setting's URL ending in "/", none when unset or empty.
    static std::optional<std::string> BaseUrl();
    // Makes the shared server from the setting (none without it); again at every start-up.
    static void Init();
};

}  // namespace VardixGames::Net
