#pragma once
// Base of every panel's behaviour, the root component of the panel's object. Its virtual
// operations are the hooks of one showing; the base opens and closes at once.

#include <functional>

#include "engine/base/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "libs/tav/ShowData.h"
#include "libs/ui/TapHandler.h"

namespace Tav {

class Panel;
class PanelCanvas;

class PanelBehaviour : public Engine::Component {
public:
    // Set when the opening has completed.
    bool isOpened = false;
    Panel* panel = nullptr;
    // The canvas the object was made on.
    Engine::Weak<PanelCanvas> canvas;
    // A full-screen tap area behind the content, if the template has one.
    Engine::Weak<VardixGames::UI::TapHandler> outside;

    // Stores the panel and hears taps outside the content.
    void Init(Panel& shownPanel);
    // Stops hearing taps outside, then closes the panel (close buttons and delayed calls use it).
    void Close();

    // A handler for other objects' signals and delayed calls that does nothing once this
    // behaviour is destroyed. Members bound with Delegate::Bind are watched already.
    Engine::Action WhileAlive(std::function<void()> handler) const;

    // The hooks, in the order the framework knows them.
    virtual void OnShow(const ShowData& data);
    virtual void OnOpened() {}
    // Must end in OpenComplete; the base does so at once.
    virtual void OpenAnimation() { OpenComplete(); }
    virtual void OpenComplete();
    virtual void OnClose() {}
    // Must end in OnClosed and the panel's Destroy; the base does both at once.
    virtual void CloseAnimation();
    virtual void OnClosed() {}
    // Uncovered again because the panel above closed.
    virtual void OnFloat() {}
    // Covered by a panel shown above.
    virtual void OnDrown() {}
    virtual void OnTapOutside() {}
    // Every frame while the back key is held and this panel is on top.
    virtual void OnBack() {}

private:
    Engine::Action TapOutsideCall() { return Engine::Action::Bind(this, &PanelBehaviour::OnTapOutside); }
};

}  // namespace Tav
