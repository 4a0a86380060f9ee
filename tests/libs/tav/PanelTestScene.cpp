#include "tests/libs/tav/PanelTestScene.h"

#include "engine/app/Host.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "libs/core/DelayedCall.h"
#include "libs/tav/PanelCanvas.h"
#include "libs/tav/PanelManager.h"
#include "libs/ui/TapHandler.h"
#include "tests/engine/ui/support/UiFrameSetup.h"

namespace Tav::Testing {

using VardixGames::Core::DelayedCall;
using VardixGames::UI::TapHandler;

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

void RecordingPanel::OnShow(const ShowData& data) {
    Write("OnShow");
    if (Panel* const* shown = ShowArg<Panel*>(data, 0))
        next = *shown;
}

void RecordingPanel::OpenNext() {
    if (next)
        next->Show({});
}

namespace {

Engine::GameObject* Area(const std::string& name, Engine::GameObject& parent, Engine::Vector2 size,
                         Engine::Vector2 position) {
    Engine::GameObject* object = Engine::GameObject::Create(name, &parent);
    object->Transform().SetSizeDelta(size);
    object->Transform().SetAnchoredPosition(position);
    object->AddComponent<Engine::Image>()->SetColor(Engine::Color::White().WithAlpha(0.5f));
    return object;
}

Engine::GameObject* MakeCanvas(const std::string& name, int type) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    auto* canvas = object->AddComponent<Engine::Canvas>();
    auto* group = object->AddComponent<Engine::CanvasGroup>();
    object->AddComponent<PanelCanvas>(type, canvas, group);
    return object;
}

}  // namespace

Engine::GameObject* MakeRoot(const std::string& label, Engine::GameObject* parent) {
    Engine::GameObject* root = Engine::GameObject::Create(label, parent);
    root->Transform().SetAnchors({0, 0}, {1, 1});
    root->Transform().SetSizeDelta({0, 0});
    return root;
}

void AddControls(Engine::GameObject& root, RecordingPanel& behaviour) {
    // The outside area first, so the buttons are drawn and hit above it.
    Engine::GameObject* outside = Area(behaviour.label + "Outside", root, {0, 0}, {0, 0});
    outside->Transform().SetAnchors({0, 0}, {1, 1});
    behaviour.outside = outside->AddComponent<TapHandler>();
    Area(behaviour.label + "Open", root, {120, 80}, {0, 300})
        ->AddComponent<TapHandler>()
        ->onTap.Add(Engine::Action::Bind(&behaviour, &RecordingPanel::OpenNext));
    Area(behaviour.label + "Close", root, {120, 80}, {0, -300})
        ->AddComponent<TapHandler>()
        ->onTap.Add(Engine::Action::Bind(static_cast<PanelBehaviour*>(&behaviour), &PanelBehaviour::Close));
}

PanelTest::PanelTest() : uiHooked_((TestSupport::UseUiInFrameDriver(), true)) {
    Journal().clear();
    Engine::Host::AddPhaseHandler(Engine::FramePhase::Application, Engine::Action(&DelayedCall::Tick));
    levelField = MakeCanvas("LevelFieldCanvas", kLevelField);
    front = MakeCanvas("FrontCanvas", kFront);
    Engine::GameObject::Create("Panels")->AddComponent<PanelManager>(std::vector<PanelCanvas*>{
        levelField->GetComponent<PanelCanvas>(), front->GetComponent<PanelCanvas>()});
    for (const char* label : {"A", "B", "C"})
        RegisterRecording(label);
    driver.StepFrame();
}

std::vector<std::string> PanelTest::ChildNames(const Engine::GameObject& parent) {
    std::vector<std::string> names;
    for (Engine::GameObject* child : parent.Children()) {
        if (!child->IsDestroyed())
            names.push_back(child->Name());
    }
    return names;
}

}  // namespace Tav::Testing
