#pragma once
// Drives the whole engine the way a player would, for UI tests: a fresh host and scene on a
// virtual clock with the headless backend, frames stepped one by one, objects found by name or
// path, taps and keys sent through the input path (so the event system delivers them, as it
// would a mouse), and texts read back.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/app/HeadlessBackend.h"
#include "engine/app/KeyCode.h"
#include "engine/app/VirtualClock.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Vector2.h"

namespace TestSupport {

class FrameDriver {
public:
    // The text a text-showing component on the object holds, if there is one.
    using TextReader = std::function<std::optional<std::string>(const Engine::GameObject&)>;

    // Starts from a fresh game (FreshGame), then runs every setup step (see AddSetup).
    FrameDriver();
    ~FrameDriver();
    FrameDriver(const FrameDriver&) = delete;
    FrameDriver& operator=(const FrameDriver&) = delete;

    // Modules that hook into the frame once (tween and routine runners, the event system, the
    // renderer) register how to hook in again after a reset; setups run in the order added.
    static void AddSetup(const std::function<void()>& setup);
    // The UI's text component tells the driver how to read it.
    static void SetTextReader(TextReader reader);

    Engine::VirtualClock& Clock() { return clock_; }
    Engine::HeadlessBackend& Backend() { return backend_; }

    // Each frame first advances the clock by the frame time (1/60 s unless set).
    void SetFrameTime(double seconds) { frameTime_ = seconds; }
    double FrameTime() const { return frameTime_; }
    void StepFrame();
    void StepFrames(int count);
    // Enough whole frames for the given time to pass.
    void StepSeconds(double seconds);
    // Frames until the condition holds (checked before each frame), at most maxFrames; true if it held.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 600);

    // Active objects only, like a player sees them; FindAny includes inactive ones.
    Engine::GameObject* Find(std::string_view nameOrPath) const;
    Engine::GameObject* FindAny(std::string_view nameOrPath) const;
    // The text shown on the object (or the nearest active descendant that shows one, breadth
    // first); a test failure when there is none.
    std::string TextOf(std::string_view nameOrPath) const;
    std::string TextOf(const Engine::GameObject& object) const;

    // The centre of the object's rectangle on screen.
    static Engine::Vector2 ScreenCentreOf(const Engine::GameObject& object);
    // Press on the frame after this call, release on the next: two frames. False (and a test
    // failure) when no active object has the name.
    bool Tap(std::string_view nameOrPath);
    void TapAt(Engine::Vector2 screen);
    // Press at `from`, move in `steps` frames to `to`, release there.
    void Drag(Engine::Vector2 from, Engine::Vector2 to, int steps = 5);
    // Down in one frame, up in the next.
    void PressKey(Engine::KeyCode key);
    // Held from the next frame until released (Shift while tapping).
    void HoldKey(Engine::KeyCode key);
    void ReleaseKey(Engine::KeyCode key);
    void TypeText(const std::string& utf8);

    // The raw events, delivered at the next frame.
    void PointerDown(Engine::Vector2 screen);
    void PointerUp(Engine::Vector2 screen);
    void PointerMove(Engine::Vector2 screen);

private:
    Engine::VirtualClock clock_;
    Engine::HeadlessBackend backend_;
    double frameTime_ = 1.0 / 60.0;
};

}  // namespace TestSupport
