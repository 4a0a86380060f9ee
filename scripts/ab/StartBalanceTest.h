#pragma once
// The built-in test of the starting balance, embedded after the configured tests.

#include "scripts/ab/AbTest.h"

namespace Game {

class StartBalanceTest : public AbTest {
public:
    static constexpr const char* Id = "start_balance_new";

    StartBalanceTest() : AbTest(Id) {}
};

}  // namespace Game
