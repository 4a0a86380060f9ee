/*
 * Keeps the latest log lines in memory and raises popups for the serious ones. Init hooks a
 * listener into the engine's log, which passes each line to Log; that records it and hands errors
 * and exceptions to the live Logs component. The record and the settings are static, so recording
 * works without a component and just the popups need one.
 */
#include "libs/admin/Logs.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "libs/admin/DebugLoggerContainer.h"
#include "libs/admin/DebugLoggerItem.h"

namespace VardixGames::Admin {

namespace {

// Allocated once and never freed, so lines logged while the program shuts down still find a live
// list.
std::deque<std::string>& Recorded() {
    static auto& messages = *new std::deque<std::string>;
    return messages;
}

// Our log carries no stack traces.
void OnEngineLog(Engine::LogLevel level, std::string_view text) {
    Logs::Log(text, {}, TypeOf(level));
}

// Adding and removing must name the same listener, so one object is kept for both.
const Engine::Log::Listener& Listener() {
    static const auto& listener = *new Engine::Log::Listener(&OnEngineLog);
    return listener;
}

}  // namespace

void Logs::Init(bool active, int count) {
    isActive = active;
    maxCount = count;
    // Removing first keeps a repeated Init from registering twice, which would record each line
    // twice.
    Engine::Log::RemoveListener(Listener());
    Engine::Log::AddListener(Listener());
}

void Logs::Log(std::string_view logString, std::string_view stackTrace, LogType type) {
    if (!isActive)
        return;
    std::deque<std::string>& messages = Recorded();
    messages.emplace_back(logString);
    // With a limit of 50 the 51st line pushes out the first. A limit of 0 or less keeps nothing,
    // and the empty check then ends the loop. The cast keeps the comparison signed, as a negative
    // limit would otherwise become huge.
    while (static_cast<int>(messages.size()) > maxCount && !messages.empty())
        messages.pop_front();
    if (type == LogType::Error || type == LogType::Exception)
        ShowPopup(logString, stackTrace, type);
}

void Logs::ShowPopup(std::string_view logString, std::string_view stackTrace, LogType type) {
    // With no component alive the line stays recorded but gets no popup.
    if (instance)
        instance->ShowItem(type, logString, stackTrace);
}

std::string Logs::GetLog(bool inverted) {
    std::string text;
    auto append = [&text](const std::string& message) { text += message + "\n"; };
    const std::deque<std::string>& messages = Recorded();
    if (inverted)
        std::for_each(messages.rbegin(), messages.rend(), append);
    else
        std::for_each(messages.begin(), messages.end(), append);
    return text;
}

const std::deque<std::string>& Logs::Messages() {
    return Recorded();
}

Logs* Logs::Create() {
    Engine::GameObject* object = Engine::GameObject::Create("Logs");
    // Popups must survive a change of scene, and the container hangs below this object.
    Engine::Scene::DontDestroyOnLoad(object);
    return object->AddComponent<Logs>();
}

void Logs::Reset() {
    Engine::Log::RemoveListener(Listener());
    Recorded().clear();
    isActive = false;
    maxCount = 50;
}

void Logs::ShowItem(LogType type, std::string_view logString, std::string_view stackTrace) {
    DebugLoggerItem::Create(Container())->Show(type, logString, stackTrace);
}

void Logs::Awake() {
    instance = this;
}

void Logs::OnDestroy() {
    // An older component going away must not unhook a newer one that has replaced it.
    if (instance == this)
        instance = nullptr;
}

Engine::GameObject* Logs::Container() {
    // Made at the first popup and reused afterwards; if the column has since been destroyed, a new
    // one is built.
    if (!container_)
        container_ = DebugLoggerContainer::Create(&Object())->root;
    return container_.Get();
}

}  // namespace VardixGames::Admin
