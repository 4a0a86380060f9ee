#pragma once
// An A/B test as the engine runs it: its id and the group the player was put in (-1: none yet).

#include <cstdint>
#include <string>

namespace VardixGames::AB {

class ABTest {
public:
    virtual ~ABTest() = default;
    virtual std::string GetId() const = 0;

    std::int32_t abGroup = -1;
};

}  // namespace VardixGames::AB
