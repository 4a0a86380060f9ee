#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "libs/lang/LangText.h"
#include "libs/tav/Panel.h"
#include "libs/ui/TapHandler.h"
#include "scripts/level/CardBehaviour.h"
#include "scripts/tutorial/Tutorial.h"
#include "scripts/tutorial/TutorialManager.h"
#include "scripts/tutorial/actions/OpenCardsAction.h"
#include "scripts/tutorial/actions/PanelNotShownAction.h"
#include "scripts/tutorial/actions/PanelOpenedAction.h"
#include "scripts/tutorial/actions/PanelShownAction.h"
#include "scripts/tutorial/actions/TapHandlerAction.h"
#include "scripts/tutorial/actions/WaitAction.h"
#include "scripts/tutorial/tutorials/ScriptedTutorial.h"
#include "scripts/tutorial/ui/PlaceHint.h"
#include "scripts/tutorial/ui/TipComponent.h"
#include "scripts/tutorial/ui/TutorialPanel.h"
#include "scripts/tutorial/ui/TutorialTapHand.h"
#include "scripts/ui/PanelsRoot.h"
#include "scripts/ui/UI.h"
#include "tests/libs/ui/support/WidgetFrame.h"
#include "tests/scripts/tutorial/FixtureTutorial.h"

namespace Game::Testing {
namespace {

void ExpectNear(Engine::Vector3 actual, Engine::Vector3 expected, const char* what, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// The panels' canvases with the tutorial overlay's builder, and one tutorial whose script is a
// single step yielding the action the test makes.
class TutorialWidgetsTest : public ::testing::Test {
protected:
    TutorialWidgetsTest() {
        PanelsRoot::Build();
        TutorialPanel::Register();
        TutorialManager::kinds = [] {
            std::vector<std::unique_ptr<Tutorial>> kinds;
            kinds.push_back(std::make_unique<FixtureTutorial>("Single", 0));
            return kinds;
        };
        TutorialManager::Init();
        tutorial = static_cast<FixtureTutorial*>(TutorialManager::Tutorials().front().get());
        canvas = Engine::GameObject::Create("Screen");
        canvas->AddComponent<Engine::Canvas>();
        Driver().StepFrame();
    }

    ~TutorialWidgetsTest() override { TutorialManager::Reset(); }

    TestSupport::FrameDriver& Driver() { return frame.Driver(); }

    // Starts the tutorial on one step that waits on `action`, followed by a last step.
    void Await(std::shared_ptr<TutorialAction> action) {
        waited = action;
        tutorial->Clear();
        tutorial->steps = [this] {
            return std::vector<TutorialScript::Step>{[this] { return TutorialScript::Yield(waited); },
                                                     [] { return TutorialScript::End(); }};
        };
        TutorialManager::TryStartTutorial();
    }
    bool Waiting() const { return tutorial->CurrentAction() != nullptr; }

    Engine::GameObject* Square(const std::string& name, Engine::Vector2 size = {200, 200}) {
        Engine::GameObject* object = Engine::GameObject::Create(name, canvas);
        object->Transform().SetSizeDelta(size);
        object->AddComponent<Engine::Image>();
        return object;
    }

    TestSupport::WidgetFrame frame;
    FixtureTutorial* tutorial = nullptr;
    Engine::GameObject* canvas = nullptr;
    std::shared_ptr<TutorialAction> waited;
};

TEST_F(TutorialWidgetsTest, HandPointsLieBesideTheTargetInItsOwnSpace) {
    Engine::GameObject* target = Square("Target", {100, 60});
    target->Transform().SetAnchoredPosition({130, -70});
    target->Transform().SetLocalScale({2, 2, 1});
    Engine::GameObject* hand = Square("Hand", {40, 90});
    const Engine::RectTransform& rect = target->Transform();
    ExpectNear(rect.InverseTransformPoint(Tutorial::GetBottomCenterOfRectTransform(rect, hand->Transform())),
               {20, -50, 0}, "bottom");
    ExpectNear(rect.InverseTransformPoint(Tutorial::GetRightCenterOfRectTransform(rect, hand->Transform())),
               {70, 0, 0}, "right");
    ExpectNear(rect.InverseTransformPoint(Tutorial::GetLeftCenterOfRectTransform(rect, hand->Transform())),
               {70, 0, 0}, "left");
    ExpectNear(rect.InverseTransformPoint(
                   Tutorial::GetBottomCenterOfRectTransform(rect, hand->Transform(), {0, -30})),
               {20, -80, 0}, "bottom with offset");
    ExpectNear(
        rect.InverseTransformPoint(Tutorial::GetRightCenterOfRectTransform(rect, hand->Transform(), {5, 7})),
        {75, 7, 0}, "right with offset");
}

TEST_F(TutorialWidgetsTest, LoweringPutsBackExactlyWhatTheLiftChanged) {
    struct Case {
        const char* what;
        bool ownCanvas;
        bool overrideSorting;
        const char* layer;
        int order;
    };
    const Case cases[] = {
        {"no canvas", false, false, "Default", 0},
        {"a canvas sorting with its parent", true, false, "Default", 0},
        {"a canvas of its own sorting", true, true, "LevelField", 7},
    };
    for (const Case& c : cases) {
        Engine::GameObject* target = Square(c.what);
        auto* ownTap = target->AddComponent<VardixGames::UI::TapHandler>();
        if (c.ownCanvas) {
            auto* own = target->AddComponent<Engine::Canvas>();
            own->SetOverrideSorting(c.overrideSorting);
            own->SetSortingLayerName(c.layer);
            own->SetSortingOrder(c.order);
        }
        Tutorial::SortToTop(*target);
        Tutorial::SortToTop(*target);
        auto* lifted = target->GetComponent<Engine::Canvas>();
        ASSERT_NE(lifted, nullptr) << c.what;
        EXPECT_TRUE(lifted->OverrideSorting()) << c.what;
        EXPECT_EQ(lifted->SortingLayerName(), "Front") << c.what;
        EXPECT_EQ(lifted->SortingOrder(), 2) << c.what;

        // Two lifts need two lowerings.
        Tutorial::UndoSortToTop(*target);
        ASSERT_NE(target->GetComponent<Engine::Canvas>(), nullptr) << c.what;
        EXPECT_EQ(target->GetComponent<Engine::Canvas>()->SortingLayerName(), "Front") << c.what;
        Tutorial::UndoSortToTop(*target);
        Tutorial::UndoSortToTop(*target);
        Driver().StepFrame();
        auto* after = target->GetComponent<Engine::Canvas>();
        if (!c.ownCanvas) {
            EXPECT_EQ(after, nullptr) << c.what;
        } else {
            ASSERT_EQ(after, lifted) << c.what;
            EXPECT_EQ(after->OverrideSorting(), c.overrideSorting) << c.what;
            EXPECT_EQ(after->SortingLayerName(), c.layer) << c.what;
            EXPECT_EQ(after->SortingOrder(), c.order) << c.what;
        }
        EXPECT_EQ(target->GetComponent<VardixGames::UI::TapHandler>(), ownTap) << c.what;
    }
}

// The step words of the scripts, open to the test.
class StepWords : public ScriptedTutorial {
public:
    using ScriptedTutorial::Release;
    using ScriptedTutorial::WaitTap;
    std::string Name() const override { return "StepWords"; }
    bool StartCondition() override { return false; }
    int Priority() override { return 0; }
    void OnComplete() override {}
    std::unique_ptr<TutorialScript> RunActions() override { return nullptr; }
};

TEST_F(TutorialWidgetsTest, ReleasingAnObjectTakesOnlyTheTapHandlerTheTutorialAdded) {
    Engine::GameObject* button = Square("Button");
    auto* own = button->AddComponent<VardixGames::UI::TapHandler>();
    int ownTaps = 0;
    own->onTap.Add([&] { ++ownTaps; });
    StepWords words;
    std::shared_ptr<TutorialAction> wait = words.WaitTap(button);
    ASSERT_NE(wait, nullptr);
    EXPECT_EQ(button->GetComponents<VardixGames::UI::TapHandler>().size(), 2u);
    ASSERT_TRUE(Driver().Tap("Screen/Button"));
    EXPECT_EQ(ownTaps, 1);

    words.Release(button);
    words.Release(button);
    Driver().StepFrame();
    EXPECT_EQ(button->GetComponents<VardixGames::UI::TapHandler>(),
              (std::vector<VardixGames::UI::TapHandler*>{own}));
    ASSERT_TRUE(Driver().Tap("Screen/Button"));
    EXPECT_EQ(ownTaps, 2);
    // A wait on an object that is gone is no wait.
    EXPECT_EQ(words.WaitTap(nullptr), nullptr);
}

TEST_F(TutorialWidgetsTest, PanelWaitsFollowTheOverlaysShowOpenAndClose) {
    Await(std::make_shared<PanelShownAction>(UI::LevelTutorialPanel));
    Driver().StepFrames(2);
    EXPECT_TRUE(Waiting());
    UI::LevelTutorialPanel.Show();
    Driver().StepFrame();
    EXPECT_FALSE(Waiting());

    Await(std::make_shared<PanelOpenedAction>(UI::LevelTutorialPanel));
    Driver().StepFrame();
    EXPECT_FALSE(Waiting());

    Await(std::make_shared<PanelNotShownAction>(UI::LevelTutorialPanel));
    Driver().StepFrames(2);
    EXPECT_TRUE(Waiting());
    UI::LevelTutorialPanel.behaviour->Close();
    Driver().StepFrame();
    EXPECT_FALSE(Waiting());
}

TEST_F(TutorialWidgetsTest, TheOverlayStartsBareOnFrontAndItsTipDimsByDefault) {
    UI::LevelTutorialPanel.Show();
    Driver().StepFrame();
    auto* panel = dynamic_cast<TutorialPanel*>(UI::LevelTutorialPanel.behaviour.Get());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->canvas->SortingLayerName(), "Front");
    EXPECT_FALSE(panel->tip->Object().ActiveSelf());
    EXPECT_FALSE(panel->hand->Object().ActiveSelf());
    EXPECT_FALSE(panel->arrow->Object().ActiveSelf());

    TipComponent& tip = *panel->tip;
    tip.EnableTip("#tutorial_1_1");
    EXPECT_TRUE(tip.Object().ActiveSelf());
    EXPECT_FLOAT_EQ(tip.blackScreen->GetColor().a, 0.001f);
    EXPECT_FALSE(tip.MainButton->Object().ActiveSelf());
    EXPECT_EQ(tip.MainText->Key()->id, "#tutorial_1_1");

    tip.EnableTipWithButton("#tutorial_1_3", "#default_ok_btn");
    EXPECT_FLOAT_EQ(tip.blackScreen->GetColor().a, 0.5f);
    EXPECT_TRUE(tip.MainButton->Object().ActiveSelf());
    EXPECT_EQ(tip.ButtonText->Key()->id, "#default_ok_btn");

    tip.EnableTipWithButton("#tutorial_1_3", "#default_ok_btn", 0.25f);
    EXPECT_FLOAT_EQ(tip.blackScreen->GetColor().a, 0.25f);
    const Engine::Vector3 middle = tip.Object().Transform().Position();
    tip.SetPosition({middle.x + 10, middle.y - 40, 0});
    ExpectNear(tip.Position(), {middle.x + 10, middle.y - 40, 0}, "tip place");
    // Placed at a widget by the screen's edge, the box stays whole on the screen.
    tip.SetPosition({0, middle.y, 0});
    const auto corners = tip.box->Transform().WorldCorners();
    const auto screen = tip.Object().Transform().WorldCorners();
    EXPECT_GE(std::min(corners[0].x, corners[2].x), std::min(screen[0].x, screen[2].x));
    EXPECT_NEAR(tip.Position().y, middle.y, 1e-3f);
    tip.DisableTip();
    EXPECT_FALSE(tip.Object().ActiveSelf());
}

TEST_F(TutorialWidgetsTest, TheHandBobsByItsOffsetAndBackUntilHidden) {
    UI::LevelTutorialPanel.Show();
    Driver().StepFrame();
    TutorialTapHand& hand = *dynamic_cast<TutorialPanel*>(UI::LevelTutorialPanel.behaviour.Get())->hand;
    Engine::RectTransform& rect = hand.hand->Transform();
    hand.Enable({300, 400, 0});
    ExpectNear(rect.Position(), {300, 400, 0}, "placed");
    const Engine::Vector3 start = rect.LocalPosition();
    Driver().StepSeconds(0.6);
    ExpectNear(rect.LocalPosition(), {start.x + hand.animationOffset.x, start.y + hand.animationOffset.y, 0},
               "at the far end");
    Driver().StepSeconds(0.6);
    ExpectNear(rect.LocalPosition(), start, "back");
    hand.Disable();
    EXPECT_FALSE(hand.Object().ActiveSelf());
    EXPECT_FALSE(hand.animationTween.IsActive());
}

TEST_F(TutorialWidgetsTest, ATapHandlerActionEndsOnATapOrOnlyOnItsPredicate) {
    Engine::GameObject* target = Square("Target");
    auto* tap = target->AddComponent<VardixGames::UI::TapHandler>();
    Await(std::make_shared<TapHandlerAction>(*tap));
    ASSERT_TRUE(Driver().Tap("Screen/Target"));
    EXPECT_FALSE(Waiting());

    bool done = false;
    Await(std::make_shared<TapHandlerAction>(*tap, [&] { return done; }));
    ASSERT_TRUE(Driver().Tap("Screen/Target"));
    EXPECT_TRUE(Waiting());
    done = true;
    Driver().StepFrame();
    EXPECT_FALSE(Waiting());
}

TEST_F(TutorialWidgetsTest, ATintFadesOutAndPutsBackTheSortingItChanged) {
    Engine::GameObject* target = Square("Target");
    auto* tap = target->AddComponent<VardixGames::UI::TapHandler>();
    auto* own = target->AddComponent<Engine::Canvas>();
    auto action = std::make_shared<TapHandlerAction>(*tap);
    // The bookkeeping a tint would leave: the target's canvas had its own sorting before.
    action->tint = Square("Tint");
    action->hadCanvas = true;
    action->canvas = own;
    action->overrideSortingBefore = false;
    action->sortingOrderBefore = 3;
    own->SetOverrideSorting(true);
    own->SetSortingOrder(9);
    EXPECT_EQ(&action->TintOther(), action.get());
    EXPECT_TRUE(action->tint.IsAlive());

    action->RemoveTint();
    Driver().StepSeconds(0.3);
    EXPECT_TRUE(action->tint.IsAlive());
    EXPECT_LT(action->tint->GetComponent<Engine::Image>()->GetColor().a, 1.0f);
    Driver().StepSeconds(0.3);
    EXPECT_FALSE(action->tint.IsAlive());
    EXPECT_FALSE(own->OverrideSorting());
    EXPECT_EQ(own->SortingOrder(), 3);

    // Without autoClear the tint outlives the step; with it, the step's end takes it away.
    auto kept = std::make_shared<TapHandlerAction>(*tap);
    kept->ToggleClear(false).tint = Square("KeptTint");
    kept->Clear();
    EXPECT_TRUE(kept->tint.IsAlive());
    kept->ToggleClear(true).Clear();
    Driver().StepFrame();
    EXPECT_FALSE(kept->tint.IsAlive());
    EXPECT_EQ(canvas->Find("KeptTint"), nullptr);
}

TEST_F(TutorialWidgetsTest, AWaitEndsAfterItsSeconds) {
    Await(std::make_shared<WaitAction>(0.5f));
    Driver().StepSeconds(0.4);
    EXPECT_TRUE(Waiting());
    Driver().StepSeconds(0.2);
    EXPECT_FALSE(Waiting());
}

TEST_F(TutorialWidgetsTest, OpenCardsWaitForEveryCardThenAskTheCondition) {
    auto* first = Square("First")->AddComponent<CardBehaviour>();
    auto* second = Square("Second")->AddComponent<CardBehaviour>();
    auto* cover = Square("Cover")->AddComponent<CardBehaviour>();
    cover->CoverCard(*second);
    int asked = 0;
    bool condition = false;
    Await(std::make_shared<OpenCardsAction>(std::vector<Engine::Weak<CardBehaviour>>{first, second}, [&] {
        ++asked;
        return condition;
    }));
    Driver().StepFrames(3);
    EXPECT_TRUE(Waiting());
    EXPECT_EQ(asked, 0);
    cover->UncoverCard(*second);
    Driver().StepFrames(3);
    EXPECT_TRUE(Waiting());
    EXPECT_GT(asked, 0);
    condition = true;
    Driver().StepFrame();
    EXPECT_FALSE(Waiting());

    // A card that is gone holds nothing back.
    cover->CoverCard(*first);
    Await(std::make_shared<OpenCardsAction>(std::vector<Engine::Weak<CardBehaviour>>{first}));
    Driver().StepFrames(2);
    EXPECT_TRUE(Waiting());
    Engine::Scene::Destroy(&first->Object());
    Driver().StepFrames(2);
    EXPECT_FALSE(Waiting());
}

TEST_F(TutorialWidgetsTest, AScreenDestroyedWhileAStepWaitsLeavesNothingDangling) {
    Engine::GameObject* target = Square("Target");
    auto* tap = target->AddComponent<VardixGames::UI::TapHandler>();
    Await(std::make_shared<TapHandlerAction>(*tap));
    Engine::Scene::Destroy(canvas);
    Driver().StepFrames(3);
    EXPECT_TRUE(Waiting());
    // Clearing the step reaches for the tap handler's signal only while it lives.
    TutorialManager::TryStartTutorial();
    EXPECT_FALSE(Waiting());
    tutorial->Clear();
    Driver().StepFrames(2);
}

TEST_F(TutorialWidgetsTest, APlaceHintHidesWhileThePointerIsHeldAndFliesAgainAfter) {
    Engine::GameObject* holder = Square("Hint");
    Engine::GameObject* container = Square("Container", {60, 60});
    container->SetParent(holder, false);
    auto* hint = holder->AddComponent<PlaceHint>();
    hint->container = container;
    hint->endPosition = {300, 200, 0};
    hint->StartAnimation();
    Driver().StepSeconds(1);
    const Engine::Vector3 midway = container->Transform().LocalPosition();
    EXPECT_GT(midway.x, 0);

    const Engine::Vector2 corner{5, 5};
    Driver().PointerDown(corner);
    Driver().StepFrame();
    // The press is seen on this frame and acted on the next.
    EXPECT_TRUE(container->ActiveSelf());
    Driver().StepFrame();
    EXPECT_FALSE(container->ActiveSelf());
    Driver().StepFrames(3);
    EXPECT_FALSE(container->ActiveSelf());

    Driver().PointerUp(corner);
    Driver().StepFrame();
    EXPECT_FALSE(container->ActiveSelf());
    Driver().StepFrame();
    EXPECT_TRUE(container->ActiveSelf());
    EXPECT_LT(container->Transform().LocalPosition().x, midway.x);
    Driver().StepSeconds(2.5);
    // One frame into the next loop.
    ExpectNear(container->Transform().LocalPosition(), {0, 0, 0}, "a loop later, back at the start", 1);
    hint->Clear();
    EXPECT_FALSE(hint->sequence.IsActive());
}

}  // namespace
}  // namespace Game::Testing
