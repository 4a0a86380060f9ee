#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "libs/tav/PanelManager.h"
#include "scripts/core/Application.h"
#include "scripts/ui/PanelsRoot.h"
#include "scripts/ui/UI.h"
#include "tests/scripts/ui/ShellScene.h"

namespace Game::Testing {
namespace {

std::string TemplateName(const Tav::Panel& panel) {
    return panel.resourcePath.substr(panel.resourcePath.rfind('/') + 1);
}

class RegistryTest : public ShellTest, public ::testing::WithParamInterface<Tav::Panel*> {};

TEST_P(RegistryTest, EveryPanelShowsOnItsCanvasAndClosesByItsButton) {
    Tav::Panel& panel = *GetParam();
    const std::string name = TemplateName(panel);
    int closed = 0;
    panel.onClosed.Once([&] { ++closed; });

    panel.Show();
    driver.StepFrame();
    Engine::GameObject* root = driver.Find(name);
    ASSERT_NE(root, nullptr);
    bool onLevelField = &panel == &UI::LevelPanel || &panel == &UI::LevelTutorialPanel;
    EXPECT_EQ(root->Parent()->Name(), onLevelField ? "LevelFieldCanvas" : "FrontCanvas");
    EXPECT_EQ(driver.TextOf(*root), name);
    EXPECT_EQ(Tav::PanelManager::GetTopPanel(), &panel);

    ASSERT_TRUE(driver.Tap("CloseButton"));
    EXPECT_FALSE(panel.isShow);
    EXPECT_EQ(driver.FindAny(name), nullptr);
    EXPECT_TRUE(Tav::PanelManager::Stack().empty());
    EXPECT_EQ(closed, 1);
}

INSTANTIATE_TEST_SUITE_P(Panels, RegistryTest, ::testing::ValuesIn(UI::All()), [](const auto& info) {
    std::string name = TemplateName(*info.param);
    std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return name;
});

TEST_F(ShellTest, PanelsShownFromEachOtherStackOnTheFrontCanvas) {
    UI::MainMenuPanel.Show();
    UI::SettingsPanel.Show({true});
    UI::LevelPanel.Show();
    EXPECT_EQ(Tav::PanelManager::GetTopPanel(), &UI::LevelPanel);
    // The level field lies below the front canvas, so the settings stay on top on screen.
    ASSERT_TRUE(driver.Tap("CloseButton"));
    EXPECT_FALSE(UI::SettingsPanel.isShow);
    EXPECT_TRUE(UI::MainMenuPanel.isShow);
    EXPECT_TRUE(UI::LevelPanel.isShow);
}

// The editor's test play reloads the main scene: every panel object goes without a close.
TEST_F(ShellTest, AReloadOfTheMainSceneForgetsThePanelsItDestroyed) {
    Engine::Scene::RegisterScene("Main", Engine::Action([] {
                                     Engine::GameObject::Create("Application")->AddComponent<Application>();
                                     PanelsRoot::Build();
                                 }));
    UI::MainMenuPanel.Show();
    UI::SettingsPanel.Show({true});
    driver.StepFrame();
    Engine::Scene::Load("Main");
    driver.StepFrames(2);

    UI::MainMenuPanel.Show();
    driver.StepFrame();
    EXPECT_TRUE(UI::MainMenuPanel.isShow);
    EXPECT_NE(driver.Find("MainMenuPanel"), nullptr);
    EXPECT_FALSE(UI::SettingsPanel.isShow);
    EXPECT_EQ(Tav::PanelManager::Stack(), (std::vector<Tav::Panel*>{&UI::MainMenuPanel}));
}

}  // namespace
}  // namespace Game::Testing
