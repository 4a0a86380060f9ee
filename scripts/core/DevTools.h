#pragma once
// The one way from the game into the development tools (console, log keeper, cheats), which only
// development builds link: the tools install their entry at start. A release build has none, so
// every call here does nothing, the log reads as inactive and no player can reach the console.

#include "engine/base/Delegate.h"

namespace Game {

class DevTools {
public:
    DevTools() = delete;

    struct Entry {
        Engine::Action addToScene;
        Engine::Delegate<void(bool)> startLogs;
        Engine::Action prepareConsole;
        Engine::Delegate<bool()> isLogActive;
        Engine::Delegate<void(const Engine::Action&)> openConsole;
    };
    // Live for the process; FreshGame installs the tools anew.
    static inline Entry& entry = *new Entry;

    // The main scene is made: the tools put their own objects on it.
    static void AddToScene();
    // The start-up has read the profile's debug flag.
    static void StartLogs(bool debug);
    // The start-up is about to hand over: the console's cheats are made on its first opening.
    static void PrepareConsole();
    static bool IsLogActive();
    // `onHide` runs once when the console closes; never without tools.
    static void OpenConsole(const Engine::Action& onHide = {});
};

}  // namespace Game
