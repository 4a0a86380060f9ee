#pragma once
// A sample of a built-in test (never embedded by the game): English players from level 20 on,
// remotely switched on, play group 1 with the "replacements_lock_card" level replacements.

#include <string>

#include "scripts/ab/BuiltInTest.h"

namespace Game {

class ExampleGameTest : public BuiltInTest {
public:
    static constexpr const char* Id = "id";

    std::string GetId() const override { return Id; }
    bool StartRequirements() override;
    // The group's replacements, then the levels reloaded with them.
    void ApplyConfig() override;
};

}  // namespace Game
