#pragma once
// The frame driver with everything widgets run on: the UI, tweens, routines, delayed calls and
// the ticker in the application's place of the frame, all reset between tests.

#include <memory>

#include "tests/support/frame/FrameDriver.h"

namespace TestSupport {

class WidgetFrame {
public:
    WidgetFrame();
    ~WidgetFrame();
    WidgetFrame(const WidgetFrame&) = delete;
    WidgetFrame& operator=(const WidgetFrame&) = delete;

    FrameDriver& Driver() { return *driver_; }

private:
    std::unique_ptr<FrameDriver> driver_;
};

}  // namespace TestSupport
