#include "tests/scripts/ui/ShellScene.h"

#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "libs/core/DelayedCall.h"
#include "libs/core/Ticker.h"
#include "scripts/core/Application.h"
#include "scripts/ui/PanelsRoot.h"
#include "scripts/ui/Screens.h"
#include "scripts/ui/UI.h"
#include "tests/engine/ui/support/UiFrameSetup.h"

namespace Game::Testing {

namespace {

void ResetShell() {
    VardixGames::Core::DelayedCall::Reset();
    VardixGames::Core::Ticker::Reset();
    UI::Reset();
    Engine::Resources::Reset();
}

}  // namespace

ShellTest::ShellTest() : uiHooked_((TestSupport::UseUiInFrameDriver(), true)) {
    ResetShell();
    Screens::Register();
    Engine::GameObject::Create("Application")->AddComponent<Application>();
    PanelsRoot::Build();
    driver.StepFrame();
}

ShellTest::~ShellTest() {
    ResetShell();
}

}  // namespace Game::Testing
