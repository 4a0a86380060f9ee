#include "libs/tav/PanelManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/app/Input.h"
#include "engine/app/KeyCode.h"
#include "engine/base/Delegate.h"
#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "libs/core/DelayedCall.h"
#include "libs/tav/Panel.h"
#include "libs/tav/PanelBehaviour.h"
#include "libs/tav/PanelCanvas.h"

namespace Tav {

namespace {

struct State {
    std::vector<Engine::Weak<PanelCanvas>> canvases;
    bool isPaused = false;
    std::vector<Panel*> stack;
};

State& S() {
    static State& state = *new State;
    return state;
}

}  // namespace

PanelManager::PanelManager(const std::vector<PanelCanvas*>& canvasArray)
    : canvasArray_(canvasArray.begin(), canvasArray.end()) {}

void PanelManager::Awake() {
    ForgetGone();
    S().canvases = canvasArray_;
    // No interval: once per tick of the delayed calls, that is once per frame. A free function,
    // so a second manager (a reload of the main scene) re-arms the same entry.
    VardixGames::Core::DelayedCall::Every(Engine::Action(&PanelManager::PollBackKey));
}

void PanelManager::OnApplicationPause(bool paused) {
    S().isPaused = paused;
}

void PanelManager::Show(Panel& panel, ShowData data) {
    ForgetGone();
    if (panel.isShow)
        return;
    Panel* oldTop = GetTopPanel();
    // A close animation still running: that showing ends now, so this one gets a fresh object.
    if (panel.behaviour)
        Destroy(panel);
    // Made before it enters the stack, so a template that fails leaves no entry behind.
    PanelBehaviour* behaviour = Create(panel);
    int index = InsertInStack(panel);
    behaviour->Object().SetSiblingIndex(index);
    behaviour->Init(panel);
    panel.isShow = true;
    Engine::Weak<PanelBehaviour> shown(behaviour);
    behaviour->OnShow(data);
    // A panel may close itself inside OnShow; then it is not opened and covers nobody.
    bool stillShown = panel.isShow && shown && panel.behaviour == shown;
    if (stillShown)
        behaviour->OpenAnimation();
    panel.onShown.SafeFire();
    if (!stillShown || !oldTop || oldTop == GetTopPanel())
        return;
    if (PanelBehaviour* covered = oldTop->behaviour.Get())
        covered->OnDrown();
}

PanelBehaviour* PanelManager::Create(Panel& panel) {
    PanelCanvas* target = GetPanelCanvas(panel.canvas);
    if (!target)
        throw std::logic_error("No panel canvas for " + panel.resourcePath);
    Engine::GameObject* parent = target->canvas ? &target->canvas->Object() : &target->Object();
    Engine::GameObject* root = Engine::Resources::Instantiate(panel.resourcePath, parent);
    if (!root)
        throw std::runtime_error("Resource " + panel.resourcePath + " not found!");
    auto* behaviour = root->GetComponent<PanelBehaviour>();
    if (!behaviour) {
        Engine::Scene::Destroy(root);
        throw std::runtime_error("Template " + panel.resourcePath + " has no panel behaviour");
    }
    behaviour->canvas = target;
    panel.behaviour = behaviour;
    return behaviour;
}

void PanelManager::Close(Panel& panel) {
    if (!panel.isShow)
        return;
    Panel* oldTop = GetTopPanel();
    panel.isShow = false;
    Engine::Weak<PanelBehaviour> behaviour = panel.behaviour;
    if (behaviour)
        behaviour->OnClose();
    if (behaviour) {
        behaviour->CloseAnimation();
    } else {
        // Its object went without a close (destroyed from outside): clear the stack entry.
        Destroy(panel);
    }
    FloatNewTop(oldTop);
}

void PanelManager::Destroy(Panel& panel) {
    Panel* oldTop = GetTopPanel();
    auto& stack = S().stack;
    if (auto it = std::find(stack.begin(), stack.end(), &panel); it != stack.end())
        stack.erase(it);
    if (PanelBehaviour* behaviour = panel.behaviour.Get())
        Engine::Scene::Destroy(&behaviour->Object());
    panel.behaviour.Reset();
    panel.isShow = false;
    panel.onClosed.SafeFire();
    FloatNewTop(oldTop);
}

void PanelManager::ForgetGone() {
    std::erase_if(S().stack, [](Panel* panel) {
        if (panel->behaviour)
            return false;
        panel->isShow = false;
        return true;
    });
}

void PanelManager::FloatNewTop(const Panel* oldTop) {
    if (!oldTop)
        return;
    Panel* newTop = GetTopPanel();
    if (!newTop || newTop == oldTop)
        return;
    if (PanelBehaviour* uncovered = newTop->behaviour.Get())
        uncovered->OnFloat();
}

Panel* PanelManager::GetTopPanel() {
    const auto& stack = S().stack;
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        if ((*it)->isShow)
            return *it;
    }
    return nullptr;
}

PanelCanvas* PanelManager::GetPanelCanvas(int type) {
    PanelCanvas* first = nullptr;
    for (const Engine::Weak<PanelCanvas>& handle : S().canvases) {
        PanelCanvas* canvas = handle.Get();
        if (!canvas)
            continue;
        if (canvas->type == type)
            return canvas;
        if (!first)
            first = canvas;
    }
    return first;
}

int PanelManager::InsertInStack(Panel& panel) {
    auto& stack = S().stack;
    auto above = std::find_if(stack.begin(), stack.end(),
                              [&](const Panel* other) { return other->sortOrder > panel.sortOrder; });
    auto inserted = stack.insert(above, &panel);
    return static_cast<int>(inserted - stack.begin());
}

const std::vector<Panel*>& PanelManager::Stack() {
    return S().stack;
}

bool PanelManager::IsPaused() {
    return S().isPaused;
}

void PanelManager::PollBackKey() {
    if (S().isPaused || !Engine::Input::GetKey(Engine::KeyCode::Escape))
        return;
    Panel* top = GetTopPanel();
    if (!top)
        return;
    if (PanelBehaviour* behaviour = top->behaviour.Get())
        behaviour->OnBack();
}

void PanelManager::Reset() {
    State& s = S();
    s.canvases.clear();
    s.isPaused = false;
    s.stack.clear();
}

}  // namespace Tav
