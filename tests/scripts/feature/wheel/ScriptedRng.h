#pragma once
// A generator for the wheel's draws that answers each range draw with the next scripted value and
// records the ranges it was asked for; a draw past the script fails the test.

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <string_view>
#include <utility>
#include <vector>

#include "libs/core/IRNG.h"

namespace Game {

class ScriptedRng : public VardixGames::Core::IRNG {
public:
    ScriptedRng(std::initializer_list<float> answers = {}) : answers_(answers) {}

    std::vector<std::pair<float, float>> asked;

    std::int32_t IntRange(std::int32_t min, std::int32_t maxInclude) override {
        return static_cast<std::int32_t>(Next(static_cast<float>(min), static_cast<float>(maxInclude)));
    }
    float FloatRange(float min, float max) override { return Next(min, max); }
    float FloatRandom() override { return Next(0, 1); }
    void SetSeed(std::int32_t) override {}
    void SetSeed(std::string_view) override {}
    std::int32_t RefreshSeed() override { return 0; }

private:
    std::deque<float> answers_;

    float Next(float min, float max) {
        asked.emplace_back(min, max);
        if (answers_.empty()) {
            ADD_FAILURE() << "unscripted draw in [" << min << ", " << max << "]";
            return min;
        }
        const float answer = answers_.front();
        answers_.pop_front();
        EXPECT_GE(answer, min);
        EXPECT_LE(answer, max);
        return answer;
    }
};

}  // namespace Game
