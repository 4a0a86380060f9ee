#include <gtest/gtest.h>

#include <string>

#include "engine/anim/UiTweens.h"
#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "libs/tav/Panel.h"
#include "libs/tav/PanelBehaviour.h"
#include "libs/tav/PanelManager.h"
#include "libs/ui/TapHandler.h"
#include "scripts/core/Application.h"
#include "scripts/ui/UI.h"
#include "tests/scripts/ui/ShellScene.h"

namespace Game::Testing {
namespace {

constexpr float kFadeSeconds = 0.5f;

// Fades in and out, with touch input off while it fades, as animated screens do.
class FadingPanel : public Tav::PanelBehaviour {
public:
    void OpenAnimation() override {
        Application::DisableTouchInput(LifeWatch());
        Fade(0, 1).OnComplete(Engine::Action::Bind(this, &FadingPanel::Opened));
    }
    void CloseAnimation() override {
        Application::DisableTouchInput(LifeWatch());
        Fade(1, 0).OnComplete(Engine::Action::Bind(this, &FadingPanel::Closed));
    }
    void OnClosed() override { ++closings; }

    int closings = 0;

private:
    Engine::Tween Fade(float from, float to) {
        auto* group = Object().GetComponent<Engine::CanvasGroup>();
        group->SetAlpha(from);
        return Engine::UiTweens::Fade(*group, to, kFadeSeconds).SetLink(Object());
    }
    void Opened() {
        Application::EnableTouchInput();
        OpenComplete();
    }
    void Closed() {
        Application::EnableTouchInput();
        Tav::PanelBehaviour::CloseAnimation();
    }
};

Engine::GameObject* BuildFading(Engine::GameObject* parent) {
    Engine::GameObject* root = Engine::GameObject::Create("Fading", parent);
    root->Transform().SetAnchors({0, 0}, {1, 1});
    root->AddComponent<Engine::CanvasGroup>();
    root->AddComponent<Engine::Image>();
    auto* behaviour = root->AddComponent<FadingPanel>();
    Engine::GameObject* close = Engine::GameObject::Create("FadingClose", root);
    close->Transform().SetSizeDelta({200, 100});
    close->AddComponent<Engine::Image>();
    close->AddComponent<VardixGames::UI::TapHandler>()->onTap.Add(
        Engine::Action::Bind(static_cast<Tav::PanelBehaviour*>(behaviour), &Tav::PanelBehaviour::Close));
    return root;
}

class AnimatedPanelTest : public ShellTest {
protected:
    AnimatedPanelTest() {
        Engine::Resources::RegisterBuilder("Test/Fading", Engine::Resources::Builder(&BuildFading));
    }
    ~AnimatedPanelTest() override { fading.Reset(); }

    FadingPanel* Behaviour() const { return dynamic_cast<FadingPanel*>(fading.behaviour.Get()); }

    Tav::Panel fading{"Test/Fading", static_cast<int>(UI::Canvas::Front)};
};

TEST_F(AnimatedPanelTest, TapsDoNothingWhileThePanelFadesInOrOut) {
    UI::MainMenuPanel.Show();
    fading.Show();
    EXPECT_FALSE(Engine::EventSystem::IsEnabled());
    driver.StepSeconds(kFadeSeconds / 2);
    ASSERT_TRUE(driver.Tap("FadingClose"));
    EXPECT_TRUE(fading.isShow);
    EXPECT_FALSE(Behaviour()->isOpened);

    driver.StepSeconds(kFadeSeconds);
    EXPECT_TRUE(Behaviour()->isOpened);
    EXPECT_TRUE(Engine::EventSystem::IsEnabled());
    ASSERT_TRUE(driver.Tap("FadingClose"));
    EXPECT_FALSE(fading.isShow);
    EXPECT_FALSE(Engine::EventSystem::IsEnabled());
    // Closing but still there: the menu below is on top again at once.
    EXPECT_EQ(Tav::PanelManager::GetTopPanel(), &UI::MainMenuPanel);
    EXPECT_NE(driver.Find("Fading"), nullptr);

    driver.StepSeconds(kFadeSeconds + 0.1);
    EXPECT_EQ(driver.FindAny("Fading"), nullptr);
    EXPECT_EQ(Tav::PanelManager::Stack(), (std::vector<Tav::Panel*>{&UI::MainMenuPanel}));
    EXPECT_TRUE(Engine::EventSystem::IsEnabled());
}

TEST_F(AnimatedPanelTest, AShowDuringTheCloseAnimationBuildsAFreshPanel) {
    int closed = 0;
    fading.onClosed.Add([&] { ++closed; });
    fading.Show();
    driver.StepSeconds(kFadeSeconds + 0.1);
    fading.Close();
    driver.StepSeconds(kFadeSeconds / 2);
    FadingPanel* closing = Behaviour();

    fading.Show();
    EXPECT_NE(Behaviour(), closing);
    EXPECT_EQ(Tav::PanelManager::Stack(), (std::vector<Tav::Panel*>{&fading}));
    driver.StepSeconds(kFadeSeconds * 3);
    // The first showing ended with the second show; its fade died with its object.
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(fading.isShow);
    EXPECT_TRUE(Behaviour()->isOpened);
    EXPECT_EQ(Behaviour()->closings, 0);
    EXPECT_EQ(Tav::PanelManager::Stack(), (std::vector<Tav::Panel*>{&fading}));
}

TEST_F(AnimatedPanelTest, AFadeThatDiesBeforeItsEndGivesTouchInputBack) {
    UI::MainMenuPanel.Show();
    fading.Show();
    driver.StepSeconds(kFadeSeconds / 2);
    Engine::Scene::Destroy(&Behaviour()->Object());
    driver.StepFrame();
    EXPECT_TRUE(Engine::EventSystem::IsEnabled());
    EXPECT_TRUE(driver.Tap("CloseButton"));  // the menu below answers again
    EXPECT_FALSE(UI::MainMenuPanel.isShow);
}

}  // namespace
}  // namespace Game::Testing
