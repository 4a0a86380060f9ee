#pragma once
// A scene for panel tests: a level-field and a front canvas with the panel manager, delayed calls
// ticking where the game ticks them, and test panels whose behaviour writes every hook it hears
// to a journal ("A.OnShow"). Each test panel's template has a full-screen outside area
// "<name>Outside" and the buttons "<name>Open" (shows the panel given as first show argument)
// and "<name>Close".

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "libs/tav/Panel.h"
#include "libs/tav/PanelBehaviour.h"
#include "tests/support/frame/FrameDriver.h"

namespace Tav::Testing {

constexpr int kLevelField = 0;
constexpr int kFront = 1;

std::vector<std::string>& Journal();

class RecordingPanel : public PanelBehaviour {
public:
    explicit RecordingPanel(std::string label) : label(std::move(label)) {}

    void OnShow(const ShowData& data) override;
    void OnOpened() override { Write("OnOpened"); }
    void OnClose() override { Write("OnClose"); }
    void OnClosed() override { Write("OnClosed"); }
    void OnFloat() override { Write("OnFloat"); }
    void OnDrown() override { Write("OnDrown"); }
    void OnTapOutside() override { Write("OnTapOutside"); }
    void OnBack() override { Write("OnBack"); }

    void OpenNext();
    void Write(const std::string& hook) const { Journal().push_back(label + "." + hook); }

    const std::string label;
    Panel* next = nullptr;
};

// The template's root and its outside area, buttons and title around the behaviour.
Engine::GameObject* MakeRoot(const std::string& label, Engine::GameObject* parent);
void AddControls(Engine::GameObject& root, RecordingPanel& behaviour);

// Registers "Test/<label>" for a template with behaviour T (made from the label).
template <typename T = RecordingPanel>
void RegisterRecording(const std::string& label) {
    Engine::Resources::RegisterBuilder("Test/" + label,
                                       Engine::Resources::Builder([label](Engine::GameObject* parent) {
                                           Engine::GameObject* root = MakeRoot(label, parent);
                                           AddControls(*root, *root->AddComponent<T>(label));
                                           return root;
                                       }));
}

class PanelTest : public ::testing::Test {
protected:
    PanelTest();

    static RecordingPanel* Recording(const Panel& panel) {
        return dynamic_cast<RecordingPanel*>(panel.behaviour.Get());
    }
    static std::vector<std::string> ChildNames(const Engine::GameObject& parent);

    bool uiHooked_;
    TestSupport::FrameDriver driver;
    Engine::GameObject* levelField = nullptr;
    Engine::GameObject* front = nullptr;
    Panel a{"Test/A", kFront};
    Panel b{"Test/B", kFront};
    Panel c{"Test/C", kFront};
};

}  // namespace Tav::Testing
