#include "scripts/debug/DebugTools.h"

#include "libs/admin/Admin.h"
#include "libs/admin/AdminPanel.h"
#include "libs/admin/Logs.h"
#include "scripts/core/DevTools.h"
#include "scripts/debug/AllCheats.h"

namespace Game {

namespace {

using VardixGames::Admin::Admin;
using VardixGames::Admin::AdminPanel;
using VardixGames::Admin::Logs;

constexpr int kKeptLogLines = 100;

void OpenConsole(const Engine::Action& onHide) {
    Admin::Show();
    if (!onHide.IsEmpty())
        Admin::onHide.Once(onHide);
}

}  // namespace

void DebugTools::Install() {
    DevTools::entry = {
        .addToScene =
            [] {
                Logs::Create();
                AdminPanel::Register();
            },
        .startLogs = [](bool debug) { Logs::Init(debug, kKeptLogLines); },
        .prepareConsole = [] { Admin::Init(&AllCheats::AddCheats); },
        .isLogActive = [] { return Logs::isActive; },
        .openConsole = &OpenConsole,
    };
}

}  // namespace Game
