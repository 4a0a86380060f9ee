#include "scripts/debug/DebugTools.h"

#include "engine/scene/Scene.h"
#include "libs/admin/Admin.h"
#include "libs/admin/AdminPanel.h"
#include "libs/admin/Logs.h"
#include "scripts/core/DevTools.h"
#include "scripts/debug/AllCheats.h"
#include "scripts/debug/DebugActivatorBehaviour.h"
#include "scripts/debug/DebugToggleListener.h"
#include "scripts/debug/LogConsole.h"

namespace Game {

namespace {

using VardixGames::Admin::Admin;
using VardixGames::Admin::AdminPanel;
using VardixGames::Admin::Logs;
using VardixGames::Admin::TypeOf;

constexpr int kKeptLogLines = 100;

// The scene's log keeper, and the log console, hidden until the "Debug panel" switch shows it.
void AddToScene() {
    Logs::Create();
    AdminPanel::Register();
    Engine::GameObject* object = Engine::GameObject::Create("DebugConsole");
    Engine::Scene::DontDestroyOnLoad(object);
    LogConsole* console = LogConsole::Build(object);
    object->AddComponent<DebugToggleListener>()->console = &console->View();
}

void OpenConsole(const Engine::Action& onHide) {
    Admin::Show();
    if (!onHide.IsEmpty())
        Admin::onHide.Once(onHide);
}

}  // namespace

void DebugTools::Install() {
    DevTools::entry = {
        .addToScene = &AddToScene,
        .addDebugActivator = [](Engine::GameObject& menu) { DebugActivatorBehaviour::Build(menu); },
        .startLogs = [](bool debug) { Logs::Init(debug, kKeptLogLines); },
        .prepareConsole = [] { Admin::Init(&AllCheats::AddCheats); },
        .isLogActive = [] { return Logs::isActive; },
        .openConsole = &OpenConsole,
        .addLog = [](std::string_view text, Engine::LogLevel level) { Logs::Log(text, {}, TypeOf(level)); },
        .showLogPopup = [](std::string_view text,
                           Engine::LogLevel level) { Logs::ShowPopup(text, {}, TypeOf(level)); },
        .installed = true,
    };
}

}  // namespace Game
