#include "scripts/core/DevTools.h"

namespace Game {

void DevTools::AddToScene() {
    if (entry.addToScene.IsAlive())
        entry.addToScene();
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

void DevTools::OpenConsole(const Engine::Action& onHide) {
    if (entry.openConsole.IsAlive())
        entry.openConsole(onHide);
}

}  // namespace Game
