#include "tests/scripts/ui/ShellScene.h"

#include "engine/scene/GameObject.h"
#include "scripts/core/Application.h"
#include "scripts/ui/PanelsRoot.h"
#include "scripts/ui/Screens.h"
#include "scripts/ui/UI.h"
#include "tests/engine/ui/support/UiFrameSetup.h"

namespace Game::Testing {

ShellTest::ShellTest() : uiHooked_((TestSupport::UseUiInFrameDriver(), true)) {
    Screens::Register();
    Engine::GameObject::Create("Application")->AddComponent<Application>();
    PanelsRoot::Build();
    driver.StepFrame();
}

}  // namespace Game::Testing
