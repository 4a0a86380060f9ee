#pragma once
// One registered screen or popup: where its template comes from, which canvas and stacking class
// it uses, whether it is shown, and the signals of its showing. It lives for the whole run; its
// on-screen object and behaviour exist only while it is shown.

#include <string>

#include "engine/scene/Weak.h"
#include "libs/core/Signal.h"
#include "libs/tav/ShowData.h"

namespace Tav {

class PanelBehaviour;

class Panel {
public:
    // `canvas` is the value of the game's canvas type the panel is placed on.
    Panel(std::string resourcePath, int canvas, int sortOrder = 0, bool isDestroyAfterClose = false);
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;

    // Kept up by PanelManager: the behaviour while the panel's object exists, and whether it is shown.
    Engine::Weak<PanelBehaviour> behaviour;
    // Where the next show places it; a screen may move it to another canvas for the rest of the run.
    int canvas;
    const std::string resourcePath;
    // A panel never goes above one of a higher sort order.
    const int sortOrder;
    // Kept as given; every panel is destroyed when it closes.
    const bool isDestroyAfterClose;
    bool isShow = false;
    // Fired on the tick after the show and after the close, when the object is already gone.
    VardixGames::Core::Signal<> onShown;
    VardixGames::Core::Signal<> onClosed;

    void Show(ShowData data = {});
    void Close();
    void Destroy();
    void Drawn();
    void Float();

    // Not shown, no behaviour, no handlers, back on its first canvas (tests).
    void Reset();

private:
    int initialCanvas_;
};

}  // namespace Tav
