#include "engine/app/HeadlessBackend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

#include "engine/app/Host.h"

namespace {

using Engine::Host;

// Without a virtual clock the frames keep to the real clock, and the waits sleep rather than spin.
TEST(HeadlessBackendTest, PacesFramesOnTheRealClockWithoutSpinning) {
    Host::Reset();
    Engine::HeadlessBackend backend;
    Host::SetBackend(&backend);
    Host::SetTargetFrameRate(50);
    auto wallStart = std::chrono::steady_clock::now();
    std::clock_t processorStart = std::clock();
    EXPECT_EQ(Host::Run(11), 11);  // ten waits of 20 ms
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    double processor = static_cast<double>(std::clock() - processorStart) / CLOCKS_PER_SEC;
    Host::Reset();
    EXPECT_GE(wall, 0.199);
    EXPECT_LT(processor, wall / 2);
}

}  // namespace
