#pragma once
// Shows or hides the in-game log console by the statistics' showDebugPanel switch, applied on
// every debug-toggle signal of the settings. Each time it becomes active the console starts
// hidden for the run, whatever the stored switch says.

#include "engine/base/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"

namespace Game {

class ProfileSettings;

class DebugToggleListener : public Engine::Component {
public:
    Engine::Weak<Engine::GameObject> console;

protected:
    void OnEnable() override;
    // A profile wipe makes new settings: the listener follows them.
    void Update() override;
    void OnDisable() override;

private:
    void OnDebugToggleSignal();
    void Subscribe();
    Engine::Action Handler() { return Engine::Action::Bind(this, &DebugToggleListener::OnDebugToggleSignal); }

    // The settings listened to; a profile wipe replaces them, their signal with them.
    ProfileSettings* subscribed_ = nullptr;
};

}  // namespace Game
