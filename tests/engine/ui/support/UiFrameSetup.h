#pragma once
// Hooks the UI into the frame driver: after each reset the event system, layout and the
// headless recorder are installed again, and TextOf reads Text components.

namespace TestSupport {

// Safe to call more than once; UI tests call it before making their first FrameDriver.
void UseUiInFrameDriver();

}  // namespace TestSupport
