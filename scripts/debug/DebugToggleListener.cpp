#include "scripts/debug/DebugToggleListener.h"

#include "engine/base/Delegate.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/stats/VardixStats.h"

namespace Game {

void DebugToggleListener::OnEnable() {
    Subscribe();
    VardixStats::HideDebugPanelForThisRun();
    OnDebugToggleSignal();
}

void DebugToggleListener::Update() {
    if (subscribed_ != Profile::settings.get())
        Subscribe();
}

void DebugToggleListener::OnDisable() {
    // Old settings took the handler with them.
    if (subscribed_ && subscribed_ == Profile::settings.get())
        subscribed_->onToggleDebug.Remove(Handler());
    subscribed_ = nullptr;
}

void DebugToggleListener::OnDebugToggleSignal() {
    if (Engine::GameObject* object = console.Get())
        object->SetActive(VardixStats::ShowDebugPanel());
}

void DebugToggleListener::Subscribe() {
    subscribed_ = Profile::settings.get();
    if (subscribed_)
        subscribed_->onToggleDebug.Add(Handler());
}

}  // namespace Game
