#pragma once
// The entry component of the main scene: from the frame loop it drives every delayed call and
// timer of the game, and from the pause report it keeps the pause flag. The key-value store flushes
// itself (frame end, pause, quit).

#include "engine/scene/Component.h"
#include "scripts/audio/SoundCfg.h"

namespace Game {

class Application : public Engine::Component {
public:
    static Application* instance;

    // The sound configuration; the scene that makes the application sets it.
    SoundCfg sounds;
    // The application's sounds; silent clips while there is no application object.
    static SoundCfg& snd();

    ~Application() override;

    // True from a pause report to the next resume.
    bool IsPaused() const { return isPaused_; }

    static void Quit();
    // No tap reaches any control until input is enabled again (while an animation must not be cut)
    // or until the disable's owner is gone: the animation's object, or the application object for
    // a disable without one (a reload of the main scene ends it).
    static void DisableTouchInput();
    static void DisableTouchInput(Engine::LifeWatch owner);
    // On again, whoever switched it off.
    static void EnableTouchInput();

    // The frame's part of the application: due delayed calls, then the frame time on the ticker.
    void FrameTick();

    void OnApplicationPause(bool paused) override;

protected:
    void Start() override;

private:
    bool isPaused_ = false;
};

}  // namespace Game
