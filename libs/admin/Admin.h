#pragma once
// The admin console: it knows nothing of the game. Game code registers factories; every opening
// runs them, each adds its rows through the operations below, and the window is built from the
// rows in the order they came. A factory or row callback that throws is logged as an exception
// and goes no further; a throwing factory leaves the window closed.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Delegate.h"
#include "libs/admin/AdminActions.h"
#include "libs/core/Signal.h"

namespace VardixGames::Admin {

class AdminPanel;

class Admin {
public:
    Admin() = delete;

    // Live for the process; Reset empties them.
    static inline Core::Signal<>& onHide = *new Core::Signal<>;
    static inline std::vector<Engine::Action>& cheatsFactories = *new std::vector<Engine::Action>;
    static inline std::vector<std::shared_ptr<AdminAction>>& cheats =
        *new std::vector<std::shared_ptr<AdminAction>>;
    // Run at the next Show and then forgotten: the start-up puts the game's cheats here, so they
    // register their factories on the first opening.
    static inline Engine::Action& cheatsFactory = *new Engine::Action;

    static void Init(const Engine::Action& factory) { cheatsFactory = factory; }
    static void Show();
    // Closes the window and fires onHide; nothing when it is closed. Text windows of ShowLog stay.
    static void Hide();
    static void Toggle();
    // The open window, or null.
    static AdminPanel* Panel();
    static bool IsOpen() { return Panel() != nullptr; }

    // Factories are kept once each, by identity (the same function on the same receiver).
    static void AddFactory(const Engine::Action& factory);
    static bool RemoveFactory(const Engine::Action& factory);

    // Meant for factories while Show runs; the returned record may still be adjusted.
    static AdminButtonAction& AddAction(std::string category, std::string name, std::function<void()> action);
    static AdminToggleAction& AddToggle(std::string category, std::string name,
                                        std::function<void()> toggleAction, std::function<bool()> getter);
    static AdminInputAction& AddInput(std::string category, std::string name, Getter getter,
                                      Setter setter = {});
    static AdminTextAreaAction& AddTextArea(std::string category, std::string name, Getter getter,
                                            Setter setter = {});
    static AdminValueAction& ShowValue(std::string category, std::string name, Getter getter);

    // A read-only text window at the top of the scene, open until its own close.
    static void ShowLog(const std::string& text, const std::string& headerText);

    // Runs a factory or row callback; a throw is logged as an exception naming `what`, and false
    // returned.
    static bool Guard(std::string_view what, const std::function<void()>& call);

    // Back to a fresh process: window gone, no factories, no rows, no listeners (tests).
    static void Reset();

private:
    template <typename Record, typename... Args>
    static Record& Append(Args&&... args);
};

}  // namespace VardixGames::Admin
