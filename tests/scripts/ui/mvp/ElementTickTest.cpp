#include "scripts/ui/mvp/ElementTickPresenter.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "tests/libs/ui/support/WidgetFrame.h"

namespace Game::UI::MVP {
namespace {

using Engine::GameObject;

// A tick icon in the middle of the screen: a tappable icon with a fill and a label.
class ElementTickTest : public ::testing::Test {
protected:
    ElementTickTest() {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        GameObject* holder = GameObject::Create("Holder", canvas);
        GameObject* icon = GameObject::Create("Tick", holder);
        icon->Transform().SetSizeDelta({120, 120});
        view = icon->AddComponent<ElementTickView>();
        view->iconImage = icon->AddComponent<Engine::Image>();
        view->button = icon->AddComponent<Engine::Button>();
        GameObject* fill = GameObject::Create("Fill", icon);
        view->fillImage = fill->AddComponent<Engine::Image>();
        view->fillImage->SetType(Engine::Image::Type::Filled);
        view->text = GameObject::Create("Label", icon)->AddComponent<Engine::Text>();
        holder->SetActive(false);
        presenter = holder->AddComponent<ElementTickPresenter>();
        presenter->view = view;
        holder->SetActive(true);

        model->onShow = [this] { ++shows; };
        model->onHide = [this] { ++hides; };
        model->onClick = [this] { ++clicks; };
    }

    TestSupport::FrameDriver& driver() { return frame.Driver(); }
    // Frames until `seconds` have passed since the test began.
    void StepTo(double seconds) {
        while (elapsed < seconds) {
            driver().StepFrame();
            elapsed += driver().FrameTime();
        }
    }
    float Scale() const { return view->Transform().LocalScale().x; }
    float Fill() const { return view->fillImage->FillAmount(); }

    TestSupport::WidgetFrame frame;
    ElementTickView* view = nullptr;
    ElementTickPresenter* presenter = nullptr;
    std::shared_ptr<ElementTickModel> model = std::make_shared<ElementTickModel>();
    double elapsed = 0;
    int shows = 0;
    int hides = 0;
    int clicks = 0;
};

TEST_F(ElementTickTest, StartsHidden) {
    EXPECT_FALSE(view->Object().ActiveSelf());
    EXPECT_FALSE(view->button->Interactable());
    EXPECT_FALSE(presenter->IsActive());
}

TEST_F(ElementTickTest, PopsInDrainsPulsesFromTwentyFourSecondsAndPopsOut) {
    presenter->UpdatePresenter(model);
    EXPECT_TRUE(presenter->IsActive());
    EXPECT_EQ(shows, 1);
    EXPECT_FLOAT_EQ(Scale(), 0);
    // Tweens start on the frame after they are made, so times are one frame late.
    StepTo(0.27);
    EXPECT_FLOAT_EQ(Scale(), 1);

    StepTo(15.02);
    EXPECT_NEAR(Fill(), 0.5f, 0.01f);
    StepTo(23.9);
    EXPECT_FALSE(presenter->isProcessScaleAnimation);
    EXPECT_FLOAT_EQ(Scale(), 1);

    StepTo(24.1);
    EXPECT_TRUE(presenter->isProcessScaleAnimation) << "the fill passed 0.2 at 24 s";
    EXPECT_NE(Scale(), 1) << "and the icon pulses";
    StepTo(24.7);
    EXPECT_FALSE(presenter->scaleTween.IsActive()) << "a pulse lasts half a second";
    StepTo(25.1);
    EXPECT_TRUE(presenter->scaleTween.IsActive()) << "the next comes a second after the first";

    StepTo(29.95);
    EXPECT_TRUE(presenter->IsActive());
    StepTo(30.05);
    EXPECT_FALSE(presenter->IsActive());
    EXPECT_EQ(hides, 1);
    EXPECT_TRUE(view->Object().ActiveSelf()) << "popping out";
    StepTo(30.22);
    EXPECT_FALSE(view->Object().ActiveSelf());
    EXPECT_EQ(hides, 1);
}

TEST_F(ElementTickTest, ATapHidesOnceAndTheOldFillNeverHidesIt) {
    model->timeFill = 2;
    presenter->UpdatePresenter(model);
    driver().StepSeconds(0.5);
    ASSERT_TRUE(driver().Tap("Tick"));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(hides, 1);
    driver().Tap("Tick");
    EXPECT_EQ(clicks, 1) << "the icon no longer takes taps while it pops out";
    driver().StepSeconds(3);
    EXPECT_EQ(hides, 1) << "the fill stopped with the hide";

    presenter->UpdatePresenter(model);
    driver().StepSeconds(1);
    EXPECT_TRUE(presenter->IsActive());
    EXPECT_TRUE(view->Object().ActiveSelf());
    EXPECT_EQ(shows, 2);
}

}  // namespace
}  // namespace Game::UI::MVP
