#pragma once
// A test on the widget frame that steps whole frames until a point in time since the test began.

#include <gtest/gtest.h>

#include "tests/libs/ui/support/WidgetFrame.h"

namespace TestSupport {

class WidgetFrameTest : public ::testing::Test {
protected:
    // Frames until `seconds` have passed since the test began.
    void StepTo(double seconds) {
        while (elapsed < seconds) {
            frame.Driver().StepFrame();
            elapsed += frame.Driver().FrameTime();
        }
    }

    WidgetFrame frame;
    double elapsed = 0;
};

}  // namespace TestSupport
