#pragma once
// The built-in test of the starting balance: a new player, remotely switched on, gets the
// "profile" record of the group, and in the run the test starts a stock made from it.

#include <string>

#include "scripts/ab/BuiltInTest.h"

namespace Game {

class StartBalanceTest : public BuiltInTest {
public:
    static constexpr const char* Id = "start_balance_new";

    std::string GetId() const override { return Id; }
    bool StartRequirements() override;
    void Activate() override;
    // Group 1 plays "profile_start_balance_new"; a record that loads nothing keeps the current one.
    void ApplyConfig() override;
};

}  // namespace Game
