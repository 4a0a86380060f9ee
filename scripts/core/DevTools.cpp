#include "scripts/core/DevTools.h"

namespace Game {

DevTools::Entry& DevTools::entry = *new DevTools::Entry;

void DevTools::AddToScene() {
    if (entry.addToScene.IsAlive())
        entry.addToScene();
}

void DevTools::AddDebugActivator(Engine::GameObject& menu) {
    if (entry.addDebugActivator.IsAlive())
        entry.addDebugActivator(menu);
}

void DevTools::StartLogs(bool debug) {
    if (entry.startLogs.IsAlive())
        entry.startLogs(debug);
}

void DevTools::PrepareConsole() {
    if (entry.prepareConsole.IsAlive())
        entry.prepareConsole();
}

bool DevTools::IsLogActive() {
    return entry.isLogActive.IsAlive() && entry.isLogActive();
}

void DevTools::AddLog(std::string_view text, Engine::LogLevel level) {
    if (entry.addLog.IsAlive())
        entry.addLog(text, level);
}

void DevTools::ShowLogPopup(std::string_view text, Engine::LogLevel level) {
    if (entry.showLogPopup.IsAlive())
        entry.showLogPopup(text, level);
}

void DevTools::OpenConsole(const Engine::Action& onHide) {
    if (entry.openConsole.IsAlive())
        entry.openConsole(onHide);
}

}  // namespace Game
