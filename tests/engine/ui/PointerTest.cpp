#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiTestScene.h"

namespace Engine {
namespace {

// A button in a vertical scroll list: the list takes drags, the button takes taps.
class PointerTest : public UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        GameObject* view = Place("View", canvas_, 0, 0, 400, 400);
        view->AddComponent<Image>();
        scroll_ = view->AddComponent<ScrollRect>();
        scroll_->SetHorizontal(false);
        GameObject* content = Place("Content", view, 0, -600, 400, 1000);
        scroll_->SetContent(&content->Transform());
        button_ = PlaceImage("Button", content, 100, 700, 200, 100)->Object().AddComponent<Button>();
        button_->OnClick().AddListener([this] { ++clicks_; });
    }
    // Moves in steps of 5 pixels, as a finger reports them.
    void Drag(Vector2 from, Vector2 to) {
        EventSystem::Handle(InputEvent::PointerDown(from));
        float length = (to - from).Length();
        for (float done = 5; done < length; done += 5)
            EventSystem::Handle(InputEvent::PointerMove(from + (to - from) * (done / length)));
        EventSystem::Handle(InputEvent::PointerMove(to));
        EventSystem::Handle(InputEvent::PointerUp(to));
    }

    ScrollRect* scroll_ = nullptr;
    Button* button_ = nullptr;
    int clicks_ = 0;
};

TEST_F(PointerTest, ClickUnlessTheMoveReachesTheDragThreshold) {
    struct Case {
        float move;
        int clicks;
        bool contentMoved;
    };
    // The drag starts where the threshold is crossed; the content follows only from there.
    for (Case c : {Case{0, 1, false}, Case{9.9f, 1, false}, Case{10, 0, false}, Case{60, 0, true}}) {
        clicks_ = 0;
        Vector2 before = scroll_->Content()->AnchoredPosition();
        Drag({200, 150}, {200, 150 + c.move});
        EXPECT_EQ(clicks_, c.clicks) << c.move;
        EXPECT_EQ(scroll_->Content()->AnchoredPosition() != before, c.contentMoved) << c.move;
        scroll_->Content()->SetAnchoredPosition({0, -600});
    }
}

TEST_F(PointerTest, ReleaseElsewhereOrOnAnotherObjectIsNoClick) {
    PlaceImage("Other", canvas_, 0, 500, 400, 100);
    EventSystem::SetDragThreshold(1000);
    Drag({200, 150}, {200, 550});
    EXPECT_EQ(clicks_, 0);
    EXPECT_FALSE(button_->IsPressed());
}

TEST_F(PointerTest, NotInteractableButtonsIgnoreTaps) {
    Tap({200, 150});
    EXPECT_EQ(clicks_, 1);
    button_->SetInteractable(false);
    Tap({200, 150});
    button_->SetInteractable(true);
    auto* group = canvas_->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    Tap({200, 150});
    EXPECT_EQ(clicks_, 1);
    group->SetInteractable(true);
    Tap({200, 150});
    EXPECT_EQ(clicks_, 2);
}

TEST_F(PointerTest, TheGlobalSwitchDropsInputAndEndsAPress) {
    EventSystem::SetEnabled(false);
    Tap({200, 150});
    EXPECT_EQ(clicks_, 0);
    EventSystem::SetEnabled(true);
    EventSystem::Handle(InputEvent::PointerDown({200, 150}));
    EXPECT_TRUE(button_->IsPressed());
    EventSystem::SetEnabled(false);
    EXPECT_FALSE(button_->IsPressed());
    EventSystem::SetEnabled(true);
    EventSystem::Handle(InputEvent::PointerUp({200, 150}));
    EXPECT_EQ(clicks_, 0);
}

TEST_F(PointerTest, AListenerMayDestroyTheButton) {
    button_->OnClick().AddListener([this] { Scene::Destroy(&button_->Object()); });
    Tap({200, 150});
    Scene::ProcessDestroys();
    EXPECT_EQ(clicks_, 1);
    EXPECT_EQ(HitName({200, 150}), "View");
}

// A tap handler of the game's kind, beside the button.
class CountingClick : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override { ++clicks; }
    int clicks = 0;
};

TEST_F(PointerTest, EveryHandlerActiveWhenTheTapArrivesHearsIt) {
    auto* other = button_->Object().AddComponent<CountingClick>();
    // The button hides itself: the handler after it still hears the tap that did so.
    button_->OnClick().AddListener([this] { button_->Object().SetActive(false); });
    Tap({200, 150});
    EXPECT_EQ(clicks_, 1);
    EXPECT_EQ(other->clicks, 1);

    // One the first handler destroys hears nothing.
    button_->Object().SetActive(true);
    button_->OnClick().RemoveAllListeners();
    button_->OnClick().AddListener([other] { Scene::Destroy(other); });
    Tap({200, 150});
    EXPECT_EQ(other->clicks, 1);
}

}  // namespace
}  // namespace Engine
