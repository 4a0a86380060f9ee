#include "engine/app/HeadlessBackend.h"

#include "engine/app/Input.h"

namespace Engine {

HeadlessBackend::HeadlessBackend(VirtualClock& clock, Vector2 screenSize)
    : clock_(&clock), screenSize_(screenSize) {}

void HeadlessBackend::PollEvents() {
    std::vector<InputEvent> events;
    events.swap(pending_);
    for (const InputEvent& event : events)
        Input::Apply(event);
}

}  // namespace Engine
