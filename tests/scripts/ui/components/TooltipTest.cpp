#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "scripts/ui/components/GoodsTooltipBehaviour.h"
#include "scripts/ui/components/TooltipBehavior.h"
#include "scripts/ui/components/TooltipView.h"
#include "tests/libs/ui/support/WidgetFrame.h"

namespace Game {
namespace {

using Core::Ui::TooltipBehavior;
using Engine::GameObject;
using Engine::TimeSpan;

// A hint as a scene holds it: hidden, its component off.
template <typename T>
T* MakeHint(GameObject* parent = nullptr) {
    GameObject* hint = GameObject::Create("Hint", parent);
    auto* tooltip = hint->AddComponent<T>();
    tooltip->SetEnabled(false);
    hint->SetActive(false);
    return tooltip;
}

class TooltipTest : public ::testing::Test {
protected:
    TooltipTest() {
        tooltip = MakeHint<TooltipBehavior>();
        tooltip->CloseSignal.Add([this] { ++closes; });
    }

    TestSupport::FrameDriver& driver() { return frame.Driver(); }
    bool Shown() const { return tooltip->Object().ActiveSelf() && tooltip->Enabled(); }

    TestSupport::WidgetFrame frame;
    TooltipBehavior* tooltip = nullptr;
    int closes = 0;
};

TEST_F(TooltipTest, ALifetimeOfTwoSecondsClosesTheHintOnce) {
    tooltip->EnableTooltip(TimeSpan::FromSeconds(2));
    EXPECT_TRUE(Shown());
    driver().StepSeconds(1.9);
    EXPECT_TRUE(Shown());
    driver().StepSeconds(0.2);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(tooltip->spendSeconds, 0);
    driver().StepSeconds(3);
    EXPECT_EQ(closes, 1);
}

TEST_F(TooltipTest, ASecondTapClosesInsteadOfExtending) {
    tooltip->EnableTooltip(TimeSpan::FromSeconds(2));
    driver().StepSeconds(1);
    tooltip->EnableTooltip(TimeSpan::FromSeconds(2));
    EXPECT_FALSE(Shown());
    EXPECT_EQ(closes, 1);
}

TEST_F(TooltipTest, WithDisableOnClickATouchAnywhereClosesOnTheFrameItBegins) {
    tooltip->EnableTooltip(TimeSpan::Zero, true);
    driver().StepSeconds(5);
    EXPECT_TRUE(Shown()) << "no lifetime";
    driver().PointerDown({10, 10});
    driver().StepFrame();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(closes, 1);
}

TEST(GoodsTooltipTest, ShowsOnlyTheRowsOfTheGoodsGivenAboveTheRowsAround) {
    TestSupport::WidgetFrame frame;
    auto* goods = MakeHint<GoodsTooltipBehaviour>();
    goods->canvas = goods->Object().AddComponent<Engine::Canvas>();
    for (const char* id : {"coins", "lives"}) {
        GameObject* row = GameObject::Create(id, &goods->Object());
        auto* item = row->AddComponent<GoodsItemComponent>();
        item->id = id;
        item->amount = GameObject::Create("Amount", row)->AddComponent<Engine::Text>();
        goods->goodsItems.push_back(item);
    }
    goods->Set({{"coins", 100}});
    goods->EnableTooltip();
    EXPECT_TRUE(goods->goodsItems[0]->Object().ActiveSelf());
    EXPECT_EQ(goods->goodsItems[0]->amount->GetText(), "100");
    EXPECT_FALSE(goods->goodsItems[1]->Object().ActiveSelf());
    EXPECT_TRUE(goods->canvas->OverrideSorting());
    EXPECT_EQ(goods->canvas->SortingLayerName(), "Front");
    EXPECT_EQ(goods->canvas->SortingOrder(), 1);
}

TEST(TooltipViewTest, ASecondShowStartsAgainFromNothing) {
    TestSupport::WidgetFrame frame;
    GameObject* holder = GameObject::Create("Tooltip");
    auto* view = holder->AddComponent<TooltipView>();
    GameObject* bubble = GameObject::Create("Bubble", holder);
    bubble->SetActive(false);
    view->pivot = bubble;
    view->scaleTransform = &bubble->Transform();

    view->Show();
    frame.Driver().StepSeconds(0.5);
    EXPECT_FLOAT_EQ(bubble->Transform().LocalScale().x, 1);
    view->Show();
    EXPECT_TRUE(bubble->ActiveSelf());
    EXPECT_FLOAT_EQ(bubble->Transform().LocalScale().x, 0);
    frame.Driver().StepSeconds(1.6);
    EXPECT_TRUE(bubble->ActiveSelf());
    frame.Driver().StepSeconds(0.1);
    EXPECT_FALSE(bubble->ActiveSelf()) << "hidden 1.65 s after the second show";
}

}  // namespace
}  // namespace Game
