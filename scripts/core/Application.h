#pragma once
// The entry component of the main scene: from the frame loop it drives every delayed call and
// timer of the game, from the pause report it keeps the pause flag and tells the notifications,
// and it opens links for the screens. The key-value store flushes itself (frame end, pause, quit).

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Delegate.h"
#include "engine/scene/Component.h"
#include "scripts/audio/SoundCfg.h"
#include "scripts/core/ItemsCfg.h"

namespace Game {

class Application : public Engine::Component {
public:
    static Application* instance;

    // The sound configuration; the scene that makes the application sets it.
    SoundCfg sounds;
    // The application's sounds; silent clips while there is no application object.
    static SoundCfg& snd();
    ItemsCfg itemsConfig;
    // The item icons; the default table while there is no application object.
    static const ItemsCfg& items();

    // Set when the start-up has handed over to the first screen.
    static inline bool isStarted = false;
    // The store had no key "tutorial" when the start-up began.
    static inline bool isFirstSession = false;
    // Set by the level editor mode, whose test plays send no analytics.
    static inline bool isEditor = false;
    // What a pause and a resume tell the notifications, which lie above; the main scene installs
    // them.
    static inline Engine::Action& onPause = *new Engine::Action;
    static inline Engine::Action& onResume = *new Engine::Action;
    // What opening a link tells the ad gate, which lies above: the pause that follows is the
    // game's own, so no ad waits for the player's return. The ads' pause watcher installs it.
    static inline Engine::Action& onLeaveForLink = *new Engine::Action;

    ~Application() override;

    // True from a pause report to the next resume.
    bool IsPaused() const { return isPaused_; }

    static void Quit();
    // Ends the run with a failure status (a start-up step that cannot go on).
    static void QuitWithFailure();
    // 0 unless QuitWithFailure ran.
    static int ExitStatus() { return exitStatus_; }

    // Through the desktop's URL opener; the log line only while the console log is active.
    static void OpenURL(const std::string& url);
    // Percent-encoding for a query value; a blank becomes "%20", never "+".
    static std::string MyEscapeURL(std::string_view text);
    // Refused, with a log line, for an address that is no plain e-mail address.
    static void MailTo(const std::string& email, std::string_view subject, std::string_view body);
    // The "mailto:" link MailTo opens; null, with the log line, for a refused address.
    static std::optional<std::string> MailLink(const std::string& email, std::string_view subject,
                                               std::string_view body);
    static void OpenStoreLink();
    // F1 released this frame opens the admin console.
    static void ReadKeyboardInput();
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
    static inline int exitStatus_ = 0;
    bool isPaused_ = false;
};

}  // namespace Game
