#pragma once
// An A/B test the game knows by its id: a configured test, or a test restored from the player's
// saved states with its group.

#include <cstdint>
#include <string>

#include "libs/ab/ABTest.h"

namespace Game {

class AbTest : public VardixGames::AB::ABTest {
public:
    // The highest test version this game runs; records asking for more are left out.
    static constexpr std::int32_t version = 1;

    explicit AbTest(std::string id, std::int32_t group = -1) : id_(std::move(id)) { abGroup = group; }

    std::string GetId() const override { return id_; }

private:
    std::string id_;
};

}  // namespace Game
