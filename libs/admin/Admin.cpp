/*
 * Collects cheat rows from registered factories and opens or closes the one console window that
 * shows them. Show runs the pending start-up factory, then the registered ones; these call
 * AddAction, AddInput and the like, which append records to the shared cheats list, and the
 * finished list is handed to the new panel. AdminPanel::instance is the only record of whether the
 * window is open. Factories run through Guard, so an exception ends the opening instead of
 * reaching the caller.
 */
#include "libs/admin/Admin.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "libs/admin/AdminPanel.h"
#include "libs/admin/AdminTextAreaPanel.h"

namespace VardixGames::Admin {

void Admin::Show() {
    // Emptied before it runs, so a start-up factory that throws is not tried again; the next Show
    // goes on without it. This comes ahead of the IsOpen test, so a pending factory is used up
    // even when the window is already open.
    const Engine::Action factory = std::exchange(cheatsFactory, {});
    if (factory.IsAlive() && !Guard("cheats factory", [&factory] { factory(); }))
        return;
    if (IsOpen())
        return;
    // Rows of the previous opening go first, otherwise each opening would append the same rows
    // again.
    cheats.clear();
    // A factory may add or remove factories; this opening runs the list as it was.
    const std::vector<Engine::Action> factories = cheatsFactories;
    for (const Engine::Action& each : factories) {
        if (!each.IsAlive())
            continue;
        if (!Guard("factory", [&each] { each(); })) {
            // Drops the rows added by the factories before the failing one, so no half-built list
            // stays behind.
            cheats.clear();
            return;
        }
    }
    Engine::GameObject* window = Engine::Resources::Instantiate(AdminPanel::ResourcePath);
    if (!window)
        return;
    if (auto* built = window->GetComponent<AdminPanel>())
        built->Init(cheats);
}

void Admin::Hide() {
    AdminPanel* open = AdminPanel::instance;
    if (!open)
        return;
    // Cleared before onHide fires, so a listener sees IsOpen as false and may call Show without it
    // returning early.
    AdminPanel::instance = nullptr;
    Engine::Scene::Destroy(&open->Object());
    onHide.Fire();
}

void Admin::Toggle() {
    if (IsOpen())
        Hide();
    else
        Show();
}

AdminPanel* Admin::Panel() {
    return AdminPanel::instance;
}

void Admin::AddFactory(const Engine::Action& factory) {
    if (std::find(cheatsFactories.begin(), cheatsFactories.end(), factory) == cheatsFactories.end())
        cheatsFactories.push_back(factory);
}

bool Admin::RemoveFactory(const Engine::Action& factory) {
    // The result tells whether the factory was registered. A removal made by a running factory
    // counts from the next opening, since Show walks a copy.
    return std::erase(cheatsFactories, factory) > 0;
}

template <typename Record, typename... Args>
Record& Admin::Append(Args&&... args) {
    // The list holds pointers, so the returned reference stays good while later rows make the
    // vector grow. It lasts only as long as someone shares the record; cheats lets go of it at the
    // next opening or Reset.
    auto record = std::make_shared<Record>(std::forward<Args>(args)...);
    cheats.push_back(record);
    return *record;
}

AdminButtonAction& Admin::AddAction(std::string category, std::string name, std::function<void()> action) {
    return Append<AdminButtonAction>(std::move(category), std::move(name), std::move(action));
}

AdminToggleAction& Admin::AddToggle(std::string category, std::string name,
                                    std::function<void()> toggleAction, std::function<bool()> getter) {
    return Append<AdminToggleAction>(std::move(category), std::move(name), std::move(toggleAction),
                                     std::move(getter));
}

AdminInputAction& Admin::AddInput(std::string category, std::string name, Getter getter, Setter setter) {
    return Append<AdminInputAction>(std::move(category), std::move(name), std::move(getter),
                                    std::move(setter));
}

AdminTextAreaAction& Admin::AddTextArea(std::string category, std::string name, Getter getter,
                                        Setter setter) {
    return Append<AdminTextAreaAction>(std::move(category), std::move(name), std::move(getter),
                                       std::move(setter));
}

AdminValueAction& Admin::ShowValue(std::string category, std::string name, Getter getter) {
    return Append<AdminValueAction>(std::move(category), std::move(name), std::move(getter));
}

void Admin::ShowLog(const std::string& text, const std::string& headerText) {
    Engine::GameObject* window = Engine::Resources::Instantiate(AdminTextAreaPanel::ResourcePath);
    if (!window)
        return;
    if (auto* textWindow = window->GetComponent<AdminTextAreaPanel>())
        textWindow->InitText(text, headerText);
}

bool Admin::Guard(std::string_view what, const std::function<void()>& call) {
    try {
        call();
        return true;
    } catch (...) {
        // The catch-all also takes thrown values that are not std::exception, hence
        // current_exception rather than a message.
        Engine::Log::Exception("[Admin] " + std::string(what) + " failed", std::current_exception());
        return false;
    }
}

void Admin::Reset() {
    if (AdminPanel* open = AdminPanel::instance) {
        // Closes the window without firing onHide, unlike Hide.
        AdminPanel::instance = nullptr;
        Engine::Scene::Destroy(&open->Object());
    }
    onHide.RemoveAll();
    cheatsFactories.clear();
    cheats.clear();
    cheatsFactory = {};
}

}  // namespace VardixGames::Admin
