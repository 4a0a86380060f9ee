#pragma once
// One row of a marathon score table: the place (from 1), who holds it, the score and the crown
// (-1 none). The player's own row has no nickname and no avatar.

#include <cstdint>
#include <string>

namespace Game {

struct PlayerResultData {
    std::int32_t place = 0;
    std::string nickname;
    std::string avatar;
    std::int32_t score = 0;
    std::int32_t crown = -1;

    bool isPlayer() const { return nickname.empty(); }

    bool operator==(const PlayerResultData&) const = default;
};

}  // namespace Game
