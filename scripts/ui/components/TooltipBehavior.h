#pragma once
// A hint switched on by a tap on its control: it closes after its lifetime, at the next touch
// if asked, or at a second tap, and says when it closed. Enabled exactly while shown.

#include <memory>

#include "engine/base/TimeSpan.h"
#include "engine/scene/Component.h"
#include "libs/core/Signal.h"

namespace Core::Ui {

class TooltipBehavior : public Engine::Component {
public:
    VardixGames::Core::Signal<> CloseSignal;
    // Zero: until closed otherwise.
    Engine::TimeSpan lifetime = Engine::TimeSpan::Zero;
    float spendSeconds = 0;
    bool disableOnClick = false;

    TooltipBehavior() = default;

    // A toggle: closes a shown hint, else shows it with these settings.
    void EnableTooltip(Engine::TimeSpan shownFor = Engine::TimeSpan::Zero, bool closeOnClick = false);
    void DisableTooltip();

    std::unique_ptr<Engine::Component> Clone() const override;

protected:
    TooltipBehavior(const TooltipBehavior& other);
    void Update() override;
};

}  // namespace Core::Ui
