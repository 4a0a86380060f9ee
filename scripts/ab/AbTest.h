#pragma once
// A test described by the configuration record "ab_tests": its groups swap configuration
// records, and its start and stop rules are given by name.

#include <cstdint>
#include <string>

#include "scripts/ab/GameTest.h"
#include "scripts/scheme/AbTestData.h"

namespace Game {

class AbTest : public GameTest {
public:
    // The test-code version; records asking for a higher one are never run.
    static constexpr std::int32_t version = 1;

    explicit AbTest(Scheme::AbTestData data) : data(std::move(data)) {}

    std::string GetId() const override { return data.id.value_or(std::string()); }
    // Every start rule holds; an unknown rule never does.
    bool StartRequirements() override;
    // No stop rule fails; unknown rules are ignored, so an empty list stops at once.
    bool StopRequirements() override;
    VardixGames::Core::WeightList<std::int32_t> GetGroups() override;
    // Swaps the record under `cfg` for the group's, when the group is one of the test's.
    void ApplyConfig() override;

    Scheme::AbTestData data;

private:
    bool StartRuleHolds(const Scheme::TestRequirementData& rule) const;
    bool StopRuleFails(const Scheme::TestRequirementData& rule) const;
};

}  // namespace Game
