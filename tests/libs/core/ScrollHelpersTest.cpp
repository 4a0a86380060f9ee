#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "libs/core/ScrollRectExtensions.h"
#include "libs/core/TransformExtensions.h"
#include "tests/support/FreshGame.h"

namespace {

using VardixGames::Core::ScrollRectExtensions;

// A vertical list: a 200-high view over 1000-high content, and a child rectangle of it.
class ScrollHelpersTest : public ::testing::Test {
protected:
    ScrollHelpersTest() {
        TestSupport::FreshGame::Reset();
        view = Engine::GameObject::Create("View");
        view->Transform().SetSizeDelta({300, 200});
        content = Engine::GameObject::Create("Content", view);
        content->Transform().SetSizeDelta({300, 1000});
        scroll = view->AddComponent<Engine::ScrollRect>();
        scroll->SetContent(&content->Transform());
        scroll->SetViewport(&view->Transform());
        scroll->SetHorizontal(false);
        scroll->SetVertical(true);
    }
    ~ScrollHelpersTest() override { TestSupport::FreshGame::Reset(); }

    Engine::GameObject* view = nullptr;
    Engine::GameObject* content = nullptr;
    Engine::ScrollRect* scroll = nullptr;
};

TEST_F(ScrollHelpersTest, FocusPointMapsIntoTheScrollableRange) {
    const float x = scroll->NormalizedPosition().x;
    struct Case {
        float focusY;
        float normalized;
    };
    // (focus - half the view) / (content - view), clamped.
    for (Case c : {Case{100, 0.0f}, Case{500, 0.5f}, Case{900, 1.0f}, Case{20, 0.0f}, Case{990, 1.0f}}) {
        Engine::Vector2 position =
            ScrollRectExtensions::CalculateFocusedScrollPosition(*scroll, {0, c.focusY});
        EXPECT_FLOAT_EQ(position.y, c.normalized) << c.focusY;
        EXPECT_EQ(position.x, x);  // the axis that does not scroll keeps its value
    }
}

TEST_F(ScrollHelpersTest, ContentThatFitsKeepsItsPosition) {
    content->Transform().SetSizeDelta({300, 150});
    Engine::Vector2 before = scroll->NormalizedPosition();
    EXPECT_EQ(ScrollRectExtensions::CalculateFocusedScrollPosition(*scroll, {0, 120}).y, before.y);
}

TEST_F(ScrollHelpersTest, ItemCentreIsMeasuredFromTheContentsLowerLeft) {
    Engine::GameObject* item = Engine::GameObject::Create("Item", content);
    item->Transform().SetSizeDelta({100, 100});
    item->Transform().SetAnchoredPosition({0, 250});  // content centre + 250 = 750 from the bottom
    Engine::Vector2 position =
        ScrollRectExtensions::CalculateFocusedScrollPosition(*scroll, item->Transform());
    EXPECT_FLOAT_EQ(position.y, (750.0f - 100.0f) / 800.0f);
}

TEST_F(ScrollHelpersTest, MoveToFitOnScreenShiftsBackInside) {
    Engine::GameObject* screen = Engine::GameObject::Create("Screen");
    screen->Transform().SetAnchors({0, 0}, {0, 0});
    screen->Transform().SetPivot({0, 0});
    screen->Transform().SetSizeDelta({400, 800});
    Engine::GameObject* tip = Engine::GameObject::Create("Tip", screen);
    tip->Transform().SetAnchors({0, 0}, {0, 0});
    tip->Transform().SetPivot({0, 0});
    tip->Transform().SetSizeDelta({100, 50});
    tip->Transform().SetAnchoredPosition({350, -20});  // 50 past the right edge, 20 below the bottom
    VardixGames::Core::TransformExtensions::MoveToFitOnScreen(tip->Transform(), {400, 800});
    EXPECT_FLOAT_EQ(tip->Transform().AnchoredPosition().x, 300.0f);
    EXPECT_FLOAT_EQ(tip->Transform().AnchoredPosition().y, 0.0f);
}

}  // namespace
