#pragma once
// The A/B engine as the start-up drives it: the embedded tests, and the player's active and
// completed tests, kept exactly as saved so that storing them again loses nothing.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "libs/ab/ABTest.h"

namespace Game {

class AB {
public:
    AB() = delete;

    static void EmbedTest(std::unique_ptr<VardixGames::AB::ABTest> test);
    // The saved states become the engine's; no test is started or stopped yet.
    static void Init(const Engine::OrderedMap<std::string, std::int32_t>& activeTests,
                     const std::vector<std::string>& completedTests,
                     const std::vector<std::string>& forceStopped);

    static const std::vector<std::unique_ptr<VardixGames::AB::ABTest>>& EmbeddedTests();
    static std::vector<const VardixGames::AB::ABTest*> GetActiveTests();
    static std::vector<const VardixGames::AB::ABTest*> GetCompletedTests();

    // No tests (tests; a second start-up in one process starts from here too).
    static void Reset();
};

}  // namespace Game
