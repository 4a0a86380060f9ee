#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiTestScene.h"

namespace Engine {
namespace {

using WidgetTest = UiTestScene;

TEST_F(WidgetTest, ButtonShowsPressedAndDisabledLooks) {
    Image* image = PlaceImage("Button", canvas_, 0, 0, 100, 100);
    Button* button = image->Object().AddComponent<Button>();
    EventSystem::Handle(InputEvent::PointerDown({50, 50}));
    EXPECT_EQ(image->Tint(), button->Colors().pressed);
    EventSystem::Handle(InputEvent::PointerUp({50, 50}));
    EXPECT_EQ(image->Tint(), button->Colors().normal);
    button->SetInteractable(false);
    EXPECT_EQ(image->Tint(), button->Colors().disabled);
    EventSystem::Handle(InputEvent::PointerDown({50, 50}));
    EXPECT_FALSE(button->IsPressed());
}

TEST_F(WidgetTest, ToggleFlipsOnTapAndShowsItsCheck) {
    Toggle* toggle = PlaceImage("Music", canvas_, 0, 0, 100, 100)->Object().AddComponent<Toggle>();
    Image* check = PlaceImage("Check", &toggle->Object(), 10, 10, 20, 20);
    check->SetRaycastTarget(false);
    toggle->SetGraphic(check);
    std::vector<bool> heard;
    toggle->OnValueChanged().AddListener([&](bool on) { heard.push_back(on); });
    EXPECT_FLOAT_EQ(check->Tint().a, 0);
    Tap({50, 50});
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_FLOAT_EQ(check->Tint().a, 1);
    toggle->SetIsOnWithoutNotify(false);
    Tap({50, 50});
    EXPECT_EQ(heard, (std::vector<bool>{true, true}));
}

TEST_F(WidgetTest, SliderClampsMovesItsFillAndFollowsThePointer) {
    GameObject* bar = Place("Bar", canvas_, 0, 0, 200, 20);
    bar->AddComponent<Image>();
    Slider* slider = bar->AddComponent<Slider>();
    GameObject* area = Place("FillArea", bar, 0, 0, 200, 20);
    GameObject* fill = GameObject::Create("Fill", area);
    slider->SetFillRect(&fill->Transform());
    slider->SetRange(0, 10);
    slider->SetWholeNumbers(true);
    struct Case {
        float set;
        float value;
    };
    for (Case c : {Case{-3, 0}, Case{4.4f, 4}, Case{4.6f, 5}, Case{12, 10}}) {
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->Value(), c.value) << c.set;
        EXPECT_FLOAT_EQ(fill->Transform().AnchorMax().x, c.value / 10) << c.set;
    }
    // Pressing on the bar sets the value under the pointer, dragging follows without a threshold.
    EventSystem::Handle(InputEvent::PointerDown({60, 10}));
    EXPECT_FLOAT_EQ(slider->Value(), 3);
    EventSystem::Handle(InputEvent::PointerMove({62, 10}));
    EventSystem::Handle(InputEvent::PointerMove({140, 10}));
    EventSystem::Handle(InputEvent::PointerUp({140, 10}));
    EXPECT_FLOAT_EQ(slider->Value(), 7);
}

}  // namespace
}  // namespace Engine
