#pragma once
// The registry of embedded A/B tests: restores the player's saved test states at start-up, stops
// the tests that are over, starts the new ones whose rules hold (drawing a group by weight) and
// activates every running test.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "libs/ab/ABTest.h"
#include "libs/core/IRNG.h"

namespace VardixGames::AB {

class AB {
public:
    AB() = delete;

    // A test whose id is embedded already is ignored (logged), so its group is never drawn twice.
    static void EmbedTest(std::unique_ptr<ABTest> test);
    // `forceStopped` null: no test is stopped by force. Groups are drawn from `rng`, or the shared
    // generator when it is null.
    static void Init(const Engine::OrderedMap<std::string, std::int32_t>& activeIds,
                     const std::vector<std::string>& completedIds,
                     const std::vector<std::string>* forceStopped, Core::IRNG* rng = nullptr);

    // The first embedded test with that id, or null.
    static ABTest* GetTest(const std::string& id);
    static const std::vector<std::unique_ptr<ABTest>>& EmbeddedTests();
    // In registration order.
    static std::vector<const ABTest*> GetActiveTests();
    static std::vector<const ABTest*> GetCompletedTests();

    // No tests (tests).
    static void Reset();
};

}  // namespace VardixGames::AB
