#include "scripts/ui/rewardcoins/Timer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Game {
namespace {

// A timer of 1 s stepped in quarter seconds; the journal shows each update ("u") and end ("E").
struct Steps {
    explicit Steps(bool isActive, bool isAutoReset)
        : timer(
              isActive, 1.0f, isAutoReset, [this] { journal += "u"; }, [this] { journal += "E"; }) {}

    void Run(int frames, bool conditionEnd, bool conditionUpdate) {
        for (int i = 0; i < frames; ++i)
            timer.Update(conditionEnd, conditionUpdate, 0.25f);
    }

    std::string journal;
    Timer timer;
};

TEST(TimerTest, CountsWhileAllowedAndEndsOnlyWhenTheOwnerLetsIt) {
    struct Case {
        const char* name;
        bool isActive;
        bool isAutoReset;
        bool conditionEnd;
        bool conditionUpdate;
        const char* journal;
        float timer;
    };
    const Case cases[] = {
        // Four counted frames reach the time; every frame after that ends while it stays there.
        {"ends on every frame once reached", true, false, true, true, "uuuuEE", 1.0f},
        // Auto reset starts over after the end.
        {"auto reset counts again", true, true, true, true, "uuuuEu", 0.25f},
        // Once reached, it waits for the end condition instead of counting on.
        {"ready waits for the end", true, false, false, true, "uuuu", 1.0f},
        {"never counts without the update condition", true, false, true, false, "", 0.0f},
        {"inactive does nothing", false, false, true, true, "", 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Steps steps(c.isActive, c.isAutoReset);
        steps.Run(6, c.conditionEnd, c.conditionUpdate);
        EXPECT_EQ(steps.journal, c.journal);
        EXPECT_FLOAT_EQ(steps.timer.timer, c.timer);
    }
}

TEST(TimerTest, ResetStartsOverOnlyWhileActive) {
    Steps active(true, false);
    active.Run(3, true, true);
    active.timer.Reset();
    active.Run(3, true, true);
    EXPECT_EQ(active.journal, "uuuuuu");  // six counted frames and not yet four in a row
    EXPECT_FLOAT_EQ(active.timer.timer, 0.75f);

    Steps stopped(true, false);
    stopped.Run(2, true, true);
    stopped.timer.isActive = false;
    stopped.timer.Reset();
    EXPECT_FLOAT_EQ(stopped.timer.timer, 0.5f);
}

TEST(TimerTest, AnEndThatStopsTheTimerKeepsItFromStartingOver) {
    int ends = 0;
    Timer* self = nullptr;
    Timer timer(true, 0.5f, true, {}, [&] {
        ++ends;
        self->isActive = false;
    });
    self = &timer;
    for (int i = 0; i < 5; ++i)
        timer.Update(true, true, 0.25f);
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(timer.timer, 0.5f);
}

TEST(TimerTest, DisposeForgetsBothActions) {
    Steps steps(true, true);
    steps.timer.Dispose();
    steps.Run(6, true, true);
    EXPECT_EQ(steps.journal, "");
    EXPECT_FLOAT_EQ(steps.timer.timer, 0.25f);  // it still counts and starts over
}

}  // namespace
}  // namespace Game
