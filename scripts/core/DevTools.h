#pragma once
// The one way from the game into the development tools (console, log keeper, cheats), which only
// development builds link: the tools install their entry at start. A release build has none, so
// every call here does nothing, the log reads as inactive and no player can reach the console.

#include <string_view>

#include "engine/base/Delegate.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

namespace Game {

class DevTools {
public:
    DevTools() = delete;

    struct Entry {
        Engine::Action addToScene;
        Engine::Delegate<void(Engine::GameObject&)> addDebugActivator;
        Engine::Delegate<void(bool)> startLogs;
        Engine::Action prepareConsole;
        Engine::Delegate<bool()> isLogActive;
        Engine::Delegate<void(const Engine::Action&)> openConsole;
        Engine::Delegate<void(std::string_view, Engine::LogLevel)> addLog;
        Engine::Delegate<void(std::string_view, Engine::LogLevel)> showLogPopup;
        bool installed = false;
    };
    // Live for the process; FreshGame installs the tools anew.
    static Entry& entry;

    // The main scene is made: the tools put their own objects on it.
    static void AddToScene();
    // The main menu is made: the tools hide the switch of debug mode in it.
    static void AddDebugActivator(Engine::GameObject& menu);
    // The start-up has read the profile's debug flag.
    static void StartLogs(bool debug);
    // The start-up is about to hand over: the console's cheats are made on its first opening.
    static void PrepareConsole();
    static bool IsLogActive();
    // Records a line in the tools' log beside the engine's (while the log is active).
    static void AddLog(std::string_view text, Engine::LogLevel level);
    // Pops a line up on screen whether the log is active or not.
    static void ShowLogPopup(std::string_view text, Engine::LogLevel level);
    // Whether this game has the tools at all (a development build).
    static bool IsInstalled() { return entry.installed; }
    // `onHide` runs once when the console closes; never without tools.
    static void OpenConsole(const Engine::Action& onHide = {});
};

}  // namespace Game
