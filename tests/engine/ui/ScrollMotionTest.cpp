#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/support/UiFrameSetup.h"
#include "tests/support/frame/FrameDriver.h"

namespace Engine {
namespace {

// A 540 x 960 screen with a full-screen vertical list of 3000 pixels, its top at the view's top.
class ScrollMotionTest : public testing::Test {
protected:
    void SetUp() override {
        TestSupport::UseUiInFrameDriver();
        driver_ = std::make_unique<TestSupport::FrameDriver>();
        GameObject* root = GameObject::Create("Screen");
        root->AddComponent<Canvas>();
        GameObject* view = GameObject::Create("View", root);
        view->Transform().SetAnchors({0, 0}, {1, 1});
        view->AddComponent<Image>();
        scroll_ = view->AddComponent<ScrollRect>();
        scroll_->SetHorizontal(false);
        GameObject* content = GameObject::Create("Content", view);
        content->Transform().SetAnchors({0, 1}, {1, 1});
        content->Transform().SetPivot({0.5f, 1});
        content->Transform().SetSizeDelta({0, 3000});
        scroll_->SetContent(&content->Transform());
        driver_->StepFrame();
    }
    float Top() const { return scroll_->Content()->AnchoredPosition().y; }

    std::unique_ptr<TestSupport::FrameDriver> driver_;
    ScrollRect* scroll_ = nullptr;
};

TEST_F(ScrollMotionTest, AFlingCoastsAndSlowsToAStop) {
    driver_->Drag({270, 300}, {270, 700}, 4);
    float released = Top();
    EXPECT_GT(released, 300);
    EXPECT_GT(scroll_->Velocity().y, 0);
    driver_->StepFrame();
    EXPECT_GT(Top(), released);
    driver_->StepSeconds(10);
    EXPECT_EQ(scroll_->Velocity().y, 0);
    EXPECT_LE(Top(), 3000 - 960 + 0.5f);  // never past the content's end
}

TEST_F(ScrollMotionTest, PulledPastTheTopItSpringsBack) {
    driver_->Drag({270, 700}, {270, 300}, 4);
    EXPECT_LT(Top(), 0);
    // Rubber band: the content moves less than the finger.
    EXPECT_GT(Top(), -400 + 10);
    driver_->StepSeconds(2);
    EXPECT_NEAR(Top(), 0, 0.5f);
    EXPECT_FLOAT_EQ(scroll_->VerticalNormalizedPosition(), 1);
}

}  // namespace
}  // namespace Engine
