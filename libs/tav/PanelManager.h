#pragma once
// The one stack of shown panels, bottom to top: the newest panel of the highest sort order is on
// top, and the panel below hears when it is covered or uncovered. Its state is static; the
// component, made in the main scene, brings the canvases, the pause flag and the back-key poll.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "libs/tav/ShowData.h"

namespace Tav {

class Panel;
class PanelBehaviour;
class PanelCanvas;

class PanelManager : public Engine::Component {
public:
    explicit PanelManager(const std::vector<PanelCanvas*>& canvasArray);

    // Builds the panel's object from its resource path on its canvas, then opens it. A shown
    // panel ignores a second show and its arguments. A template that cannot be made throws
    // std::runtime_error (no canvas at all: std::logic_error) and leaves the panel not shown and
    // out of the stack.
    static void Show(Panel& panel, ShowData data);
    static void Close(Panel& panel);
    // Takes the panel off the stack and destroys its object (the end of every close).
    static void Destroy(Panel& panel);

    // The highest shown panel, or null.
    static Panel* GetTopPanel();
    // The first canvas of the type, else the first canvas; null when there are none.
    static PanelCanvas* GetPanelCanvas(int type);
    // Before the first panel of a greater sort order; returns the new position (0 at the bottom).
    static int InsertInStack(Panel& panel);

    static const std::vector<Panel*>& Stack();
    static bool IsPaused();

    // An empty stack, no canvases, not paused (tests; the registry's panels reset themselves).
    static void Reset();

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

private:
    static void PollBackKey();
    static PanelBehaviour* Create(Panel& panel);
    static void FloatNewTop(const Panel* oldTop);
    // Takes the panels whose objects went without a close (a reload of the main scene) off the
    // stack, quietly: they are no longer shown.
    static void ForgetGone();

    std::vector<Engine::Weak<PanelCanvas>> canvasArray_;
};

}  // namespace Tav
