#pragma once
// What the profile keeps of one A/B test: when it started for the player.

#include "engine/base/DateTime.h"
#include "libs/json/JsonRecord.h"

namespace Scheme {

struct TestData {
    Engine::DateTime startTime;

    bool operator==(const TestData&) const = default;

    VARDIX_JSON_RECORD(TestData, startTime)
};

}  // namespace Scheme
