#pragma once
// A component that writes its lifecycle calls to a shared journal, with optional hooks so a test
// can act from inside a callback.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "tests/support/FreshGame.h"

namespace SceneTests {

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class Recorder : public Engine::Component {
public:
    explicit Recorder(std::string tag = "r") : tag(std::move(tag)) {}
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<Recorder>(*this); }

    std::string tag;
    std::function<void(Recorder&)> onAwake, onEnable, onStart, onUpdate, onDisable, onDestroy;
    std::vector<bool> pauses;

protected:
    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable", onEnable); }
    void Start() override { Note("Start", onStart); }
    void Update() override { Note("Update", onUpdate); }
    void OnDisable() override { Note("OnDisable", onDisable); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }

private:
    void Note(const char* what, const std::function<void(Recorder&)>& hook) {
        Journal().push_back(tag + ":" + what);
        if (hook)
            hook(*this);
    }
};

// Every scene test starts from an empty scene and journal.
class SceneTest : public testing::Test {
protected:
    SceneTest() {
        TestSupport::FreshGame::Reset();
        Journal().clear();
    }
    ~SceneTest() override { TestSupport::FreshGame::Reset(); }

    static std::vector<std::string> TakeJournal() {
        std::vector<std::string> taken;
        taken.swap(Journal());
        return taken;
    }
    // One frame of the scene's own steps.
    static void Frame() {
        Engine::Scene::UpdateComponents();
        Engine::Scene::ProcessDestroys();
    }
};

}  // namespace SceneTests
