/*
 * Keeps the running nodes in one shared list and steps them once per frame. Making a tween hooks
 * RunPhase into the host and adds the node to the list; Update then steps the top-level nodes and
 * Sweep drops the ended ones. Kill and Complete by target leave ended nodes in the list until a
 * sweep, which is why lookups and counts check IsActive.
 */
#include "engine/anim/Tweens.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "engine/app/Clock.h"
#include "engine/app/Host.h"
#include "engine/base/Log.h"

namespace Engine {
namespace {

struct Runner {
    std::vector<std::shared_ptr<TweenNode>> nodes;
    Ease defaultEase = Ease::OutQuad;
    float timeScale = 1.0f;
};

// Never freed: tween callbacks hold on to objects that other statics may have torn down at exit.
Runner& State() {
    static Runner* runner = new Runner;
    return *runner;
}

void RunPhase() {
    Tweens::Update(Clock::DeltaTime(), Clock::UnscaledDeltaTime());
}

// Nodes are walked by index and held by the list until the sweep: callbacks may add or kill.
template <typename F>
int ForEachOfTarget(const void* target, F&& action) {
    auto& nodes = State().nodes;
    int count = 0;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        TweenNode* node = nodes[i].get();
        // A sequenced node is moved by its parent, so acting on it here would pull it out of step
        // with the sequence.
        if (node->target != target || !node->IsActive() || node->IsSequenced())
            continue;
        action(*node);
        ++count;
    }
    return count;
}

void Sweep() {
    auto& nodes = State().nodes;
    std::erase_if(nodes, [](const auto& node) { return !node->IsActive() || node->IsSequenced(); });
}

}  // namespace

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end,
                 float duration) {
    return To<float>(
        std::move(getter), [setter = std::move(setter)](const float& v) { setter(v); }, end, duration,
        &TweenDistance);
}

Sequence Tweens::NewSequence() {
    Install();
    auto node = std::make_shared<SequenceNode>();
    State().nodes.push_back(node);
    return Sequence(std::move(node));
}

Tween Tweens::Add(std::shared_ptr<TweenNode> node) {
    Install();
    State().nodes.push_back(node);
    return Tween(std::move(node));
}

int Tweens::Kill(const void* target, bool complete) {
    const int count = ForEachOfTarget(target, [complete](TweenNode& node) {
        // With autoKill, Complete already kills the node and the Kill below returns at once, so
        // the Kill callback runs a single time. An endless node ignores Complete and is simply
        // killed.
        if (complete)
            node.Complete(false);
        node.Kill(false);
    });
    return count;
}

int Tweens::Complete(const void* target) {
    return ForEachOfTarget(target, [](TweenNode& node) { node.Complete(false); });
}

void Tweens::KillAll(bool complete) {
    auto& nodes = State().nodes;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        TweenNode* node = nodes[i].get();
        if (node->IsSequenced())
            continue;
        if (complete)
            node->Complete(false);
        node->Kill(false);
    }
    Sweep();
}

// Paused tweens count too, since IsActive does not look at whether a node is playing.
int Tweens::ActiveCount() {
    const auto& nodes = State().nodes;
    return static_cast<int>(std::count_if(nodes.begin(), nodes.end(),
                                          [](const auto& n) { return n->IsActive() && !n->IsSequenced(); }));
}

void Tweens::SetDefaultEase(Ease ease) {
    State().defaultEase = ease;
}
Ease Tweens::DefaultEase() {
    return State().defaultEase;
}
void Tweens::SetTimeScale(float scale) {
    State().timeScale = scale;
}
float Tweens::TimeScale() {
    return State().timeScale;
}

void Tweens::Update(float deltaTime, float unscaledDeltaTime) {
    Runner& runner = State();
    // The clock's own scale is already in deltaTime. With an unscaled frame of 0.02, a clock scale
    // of 0.5 and a runner scale of 2, scaled tweens get 0.02 and unscaled ones 0.04.
    const float scaled = deltaTime * runner.timeScale;
    const float unscaled = unscaledDeltaTime * runner.timeScale;
    // Tweens made during this pass start with the next frame.
    const std::size_t count = runner.nodes.size();
    for (std::size_t i = 0; i < count && i < runner.nodes.size(); ++i) {
        TweenNode* node = runner.nodes[i].get();
        if (node->IsSequenced())
            continue;
        // Safe mode: a throwing callback or setter ends its own tween, never the frame.
        try {
            node->Update(node->unscaled ? unscaled : scaled);
        } catch (const std::exception& error) {
            Log::Exception(std::string("[Tweens] A tween was killed after an exception: ") + error.what());
            // A silent kill runs no Kill callback, which could throw again from inside this
            // handler.
            node->Kill(true);
        } catch (...) {
            Log::Exception("[Tweens] A tween was killed after an unknown exception");
            node->Kill(true);
        }
    }
    Sweep();
}

void Tweens::Install() {
    Host::AddPhaseHandler(FramePhase::Tweens, Action(&RunPhase));
}

void Tweens::Reset() {
    Runner& runner = State();
    auto nodes = std::move(runner.nodes);
    runner.nodes.clear();
    // Handles may still share these nodes, so dropping them from the list is not enough: without
    // the kill they would go on reporting themselves active.
    for (auto& node : nodes)
        node->Kill(true);
    runner.defaultEase = Ease::OutQuad;
    runner.timeScale = 1.0f;
}

}  // namespace Engine
