#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Sprite.h"
#include "scripts/ui/mvp/ElementButtonPresenter.h"
#include "scripts/ui/mvp/ElementCounterPresenter.h"
#include "scripts/ui/mvp/ElementSlotsGroupPresenter.h"
#include "tests/libs/ui/support/WidgetFrame.h"

namespace Game::UI::MVP {
namespace {

using Engine::GameObject;

// A counter: background, icon and text on one object, presented from a sibling.
ElementCounterPresenter* MakeCounter(GameObject* parent) {
    GameObject* object = GameObject::Create("Counter", parent);
    auto* view = object->AddComponent<ElementCounterView>();
    view->backgroundImage = object->AddComponent<Engine::Image>();
    view->iconImage = GameObject::Create("Icon", object)->AddComponent<Engine::Image>();
    view->counterText = GameObject::Create("Count", object)->AddComponent<Engine::Text>();
    auto* presenter = object->AddComponent<ElementCounterPresenter>();
    presenter->view = view;
    return presenter;
}

std::shared_ptr<Engine::Sprite> ASprite() {
    return std::make_shared<Engine::Sprite>(nullptr);
}

class ElementViewsTest : public ::testing::Test {
protected:
    TestSupport::FrameDriver& driver() { return frame.Driver(); }
    TestSupport::WidgetFrame frame;
};

TEST_F(ElementViewsTest, ACounterShowsExactlyThePartsItHas) {
    ElementCounterPresenter* counter = MakeCounter(nullptr);
    auto model = std::make_shared<ElementCounterModel>();
    model->iconSprite = ASprite();
    model->counterText = "x3";
    counter->UpdatePresenter(model);
    EXPECT_TRUE(counter->view->iconImage->Enabled());
    EXPECT_TRUE(counter->view->counterText->Enabled());
    EXPECT_EQ(counter->view->counterText->GetText(), "x3");
    EXPECT_FALSE(counter->view->backgroundImage->Enabled()) << "no background sprite";

    model->iconSprite = nullptr;
    model->counterText = "";
    counter->UpdatePresenter(std::make_shared<ElementCounterModel>());
    EXPECT_FALSE(counter->view->iconImage->Enabled());
    EXPECT_FALSE(counter->view->counterText->Enabled());
    EXPECT_EQ(counter->GetModel(), model) << "the first model stays";
}

TEST_F(ElementViewsTest, AButtonTakesItsClickOnceAndItsTextOnEveryUpdate) {
    GameObject* object = GameObject::Create("Button");
    auto* view = object->AddComponent<ElementButtonView>();
    view->button = object->AddComponent<Engine::Button>();
    view->text = GameObject::Create("Label", object)->AddComponent<Engine::Text>();
    auto* presenter = object->AddComponent<ElementButtonPresenter>();
    presenter->view = view;
    int clicks = 0;
    auto model = std::make_shared<ElementButtonModel>();
    model->onClickAction = [&] { ++clicks; };
    model->text = "Купить";
    presenter->UpdatePresenter(model);
    model->text = "Ещё";
    presenter->UpdatePresenter(model);
    EXPECT_EQ(view->text->GetText(), "Ещё");
    view->button->OnClick().Invoke();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ElementViewsTest, ADelayedHideIsDroppedWhenTheViewIsDisabled) {
    ElementCounterPresenter* counter = MakeCounter(nullptr);
    auto model = std::make_shared<ElementCounterModel>();
    model->timeToActivateFromDelay = 1;
    counter->UpdatePresenter(model);
    ElementCounterView* view = counter->view.Get();

    counter->SetActivateFromDelay(false);
    view->SetEnabled(false);
    view->SetEnabled(true);
    driver().StepSeconds(1.5);
    EXPECT_TRUE(counter->IsActive());

    counter->SetActivateFromDelay(false);
    driver().StepSeconds(1.5);
    EXPECT_FALSE(counter->IsActive());
}

TEST_F(ElementViewsTest, ASlotsGroupHoldsOneSlotPerCounterAfterTheFrame) {
    GameObject* group = GameObject::Create("Group");
    auto* view = group->AddComponent<ElementSlotsGroupView>();
    view->parent = GameObject::Create("Slots", group);
    view->backgroundImage = group->AddComponent<Engine::Image>();
    GameObject* templates = GameObject::Create("Templates");
    templates->SetActive(false);
    view->slotTemplate = MakeCounter(templates);
    auto* presenter = group->AddComponent<ElementSlotsGroupPresenter>();
    presenter->view = view;
    for (int i = 0; i < 5; ++i)
        GameObject::Create("Old", view->parent.Get());

    auto background = ASprite();
    auto model = std::make_shared<ElementSlotsGroupModel>();
    model->backgroundSprite = background;
    for (const char* count : {"1", "2", "3"}) {
        model->elementCounters.push_back(std::make_shared<ElementCounterModel>());
        model->elementCounters.back()->counterText = count;
    }
    presenter->UpdatePresenter(model);
    driver().StepFrame();
    ASSERT_EQ(view->parent->ChildCount(), 3);
    EXPECT_EQ(view->parent->Child(2)->GetComponent<ElementCounterView>()->counterText->GetText(), "3");
    EXPECT_EQ(view->backgroundImage->GetSprite(), background);

    model->backgroundSprite = nullptr;
    presenter->UpdatePresenter(model);
    driver().StepFrame();
    EXPECT_EQ(view->parent->ChildCount(), 3);
    EXPECT_EQ(view->backgroundImage->GetSprite(), background) << "no sprite leaves the background";
}

}  // namespace
}  // namespace Game::UI::MVP
