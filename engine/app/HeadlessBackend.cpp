#include "engine/app/HeadlessBackend.h"

#include "engine/app/Input.h"

namespace Engine {

HeadlessBackend::HeadlessBackend(Vector2 screenSize) : screenSize_(screenSize) {}

HeadlessBackend::HeadlessBackend(VirtualClock& clock, Vector2 screenSize)
    : clock_(&clock), screenSize_(screenSize) {}

void HeadlessBackend::PollEvents() {
    std::vector<InputEvent> events;
    events.swap(pending_);
    for (const InputEvent& event : events)
        Input::Apply(event);
}

void HeadlessBackend::WaitForNextFrame(double seconds) {
    if (clock_)
        clock_->Advance(seconds);
    else
        pacer_.Wait(seconds);
}

}  // namespace Engine
