#pragma once
// The log keeper of the development tools: while active it records the engine's last log lines and
// pops up every error and exception above the whole screen; a tap on a popup copies it together
// with the recorded log. The component is the scene's popup host; the record is static.

#include <deque>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"
#include "libs/admin/LogType.h"

namespace VardixGames::Admin {

class Logs : public Engine::Component {
public:
    static inline bool isActive = false;
    static inline int maxCount = 50;
    // The scene's keeper; popups appear only while it exists.
    static inline Logs* instance = nullptr;

    // Sets both and listens to the engine's log (once, however often it is called).
    static void Init(bool active = true, int count = 100);
    static void SetActive(bool value) { isActive = value; }
    static void Log(std::string_view logString, std::string_view stackTrace, LogType type);
    // Shows a popup whether the keeper is active or not, when the scene has a keeper.
    static void ShowPopup(std::string_view logString, std::string_view stackTrace, LogType type);
    // Every recorded message followed by "\n", oldest first unless inverted.
    static std::string GetLog(bool inverted = false);
    static const std::deque<std::string>& Messages();

    // Makes the scene's keeper on its own object, kept across scene loads.
    static Logs* Create();
    // Back to a fresh process: nothing recorded, inactive, no longer listening (tests).
    static void Reset();

    void ShowItem(LogType type, std::string_view logString, std::string_view stackTrace);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::GameObject* Container();

    Engine::Weak<Engine::GameObject> container_;
};

}  // namespace VardixGames::Admin
