#include "scripts/tutorial/TutorialManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "libs/core/Signal.h"
#include "libs/ui/TouchEvents.h"
#include "scripts/tutorial/TutorialAction.h"
#include "tests/libs/ui/support/WidgetFrame.h"
#include "tests/scripts/tutorial/FixtureTutorial.h"
#include "tests/support/LogCapture.h"

namespace Game::Testing {
namespace {

using VardixGames::Core::Signal;

std::shared_ptr<TutorialAction> SignalWait(Signal<>& signal) {
    auto action = std::make_shared<TutorialAction>();
    action->WaitSignal(signal);
    return action;
}

class TutorialManagerTest : public ::testing::Test {
protected:
    // The tutorials' waits go before the signals they wait on.
    ~TutorialManagerTest() override { TutorialManager::Reset(); }

    struct Kind {
        std::string name;
        int priority;
        bool due;
    };

    // The kinds, made by Init in this order.
    std::vector<FixtureTutorial*> Install(const std::vector<Kind>& kinds) {
        TutorialManager::kinds = [kinds] {
            std::vector<std::unique_ptr<Tutorial>> made;
            for (const Kind& kind : kinds)
                made.push_back(std::make_unique<FixtureTutorial>(kind.name, kind.priority, kind.due));
            return made;
        };
        TutorialManager::Init();
        std::vector<FixtureTutorial*> tutorials;
        for (const auto& tutorial : TutorialManager::Tutorials())
            tutorials.push_back(static_cast<FixtureTutorial*>(tutorial.get()));
        return tutorials;
    }

    // One tutorial whose script logs each step and waits for that step's signal.
    FixtureTutorial& OneWithSteps(int count) {
        FixtureTutorial& tutorial = *Install({{"Scripted", 0, true}}).front();
        tutorial.steps = [this, count] {
            std::vector<TutorialScript::Step> steps;
            for (int i = 0; i < count; ++i) {
                steps.push_back([this, i] {
                    ran.push_back(i + 1);
                    return TutorialScript::Yield(SignalWait(signals[i]));
                });
            }
            return steps;
        };
        return tutorial;
    }

    TestSupport::WidgetFrame frame;
    Signal<> signals[3];
    std::vector<int> ran;
};

TEST_F(TutorialManagerTest, TheHighestPriorityIsChosenAndTheLatestInKindOrderOnATie) {
    struct Case {
        const char* what;
        std::vector<Kind> kinds;
        const char* chosen;
    };
    const Case cases[] = {
        {"equal priorities", {{"A", 0, true}, {"B", 0, true}, {"C", 0, false}}, "B"},
        {"a higher priority earlier in order", {{"A", 1, true}, {"B", 0, true}, {"C", 0, true}}, "A"},
        {"the highest of three", {{"A", 0, true}, {"B", 2, true}, {"C", 1, true}}, "B"},
        {"only the first due", {{"A", 0, true}, {"B", 5, false}}, "A"},
        {"none due", {{"A", 0, false}, {"B", 1, false}}, ""},
    };
    for (const Case& c : cases) {
        Install(c.kinds);
        TutorialManager::OnEnterLevel({});
        Tutorial* current = TutorialManager::Current();
        EXPECT_EQ(current ? current->Name() : "", c.chosen) << c.what;
    }
}

TEST_F(TutorialManagerTest, ChoosingNoneClearsTheCurrentTutorialAndTheMenuEntryChoosesToo) {
    std::vector<FixtureTutorial*> tutorials = Install({{"A", 0, true}});
    TutorialManager::OnEnterMenu();
    EXPECT_EQ(TutorialManager::Current(), tutorials[0]);
    tutorials[0]->due = false;
    TutorialManager::OnEnterMenu();
    EXPECT_EQ(TutorialManager::Current(), nullptr);
}

TEST_F(TutorialManagerTest, ReEnteringWhileAStepWaitsGoesOnWithTheNextStep) {
    FixtureTutorial& tutorial = OneWithSteps(3);
    int stepSignals = 0;
    tutorial.onActionSignal.Add([&] { ++stepSignals; });
    TutorialManager::TryStartTutorial();
    EXPECT_EQ(ran, (std::vector<int>{1}));

    TutorialManager::TryStartTutorial();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    // The first step's wait was cleared with it.
    EXPECT_FALSE(signals[0].HasListeners());
    signals[0].Fire();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));

    signals[1].Fire();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(stepSignals, 3);
}

TEST_F(TutorialManagerTest, AnEndedUnclearedTutorialChosenAgainShowsNothingButIsCurrent) {
    FixtureTutorial& tutorial = OneWithSteps(1);
    int completes = 0;
    tutorial.onCompleteSignal.Add([&] { ++completes; });
    TutorialManager::TryStartTutorial();
    signals[0].Fire();
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(tutorial.CurrentAction(), nullptr);

    TutorialManager::TryStartTutorial();
    EXPECT_EQ(TutorialManager::Current(), &tutorial);
    EXPECT_EQ(ran, (std::vector<int>{1}));
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(tutorial.CurrentAction(), nullptr);
    // Completion is the kind's own business: the engine never records it.
    EXPECT_EQ(tutorial.completions, 0);
}

TEST_F(TutorialManagerTest, TheEndingStepIsReplacedFromItsOwnCallbackAndLivesUntilItReturns) {
    FixtureTutorial& tutorial = OneWithSteps(2);
    TutorialManager::TryStartTutorial();
    std::weak_ptr<TutorialAction> first = tutorial.CurrentAction()->weak_from_this();
    signals[0].Fire();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_TRUE(first.expired());
    EXPECT_NE(tutorial.CurrentAction(), nullptr);
}

// A script's last step completes its tutorial, which clears it while that step still runs; the
// sanitizers see a script freed under its running step.
TEST_F(TutorialManagerTest, AStepThatClearsItsOwnTutorialEndsItAndArmsNothing) {
    struct Case {
        const char* what;
        bool yieldsAfterClearing;
    };
    const Case cases[] = {{"ending", false}, {"yielding a wait", true}};
    for (const Case& c : cases) {
        FixtureTutorial& tutorial = *Install({{"Clearing", 0, true}}).front();
        tutorial.steps = [&] {
            return std::vector<TutorialScript::Step>{
                [&] { return TutorialScript::Yield(SignalWait(signals[0])); },
                [&] {
                    tutorial.Clear();
                    return c.yieldsAfterClearing ? TutorialScript::Yield(SignalWait(signals[1]))
                                                 : TutorialScript::End();
                },
            };
        };
        TutorialManager::TryStartTutorial();
        signals[0].Fire();
        EXPECT_FALSE(tutorial.HasScript()) << c.what;
        EXPECT_EQ(tutorial.CurrentAction(), nullptr) << c.what;
        EXPECT_FALSE(signals[1].HasListeners()) << c.what;
        // Chosen again, it starts over.
        TutorialManager::TryStartTutorial();
        EXPECT_TRUE(signals[0].HasListeners()) << c.what;
        TutorialManager::Reset();
    }
}
TEST_F(TutorialManagerTest, ClearCancelsEveryKindOfWait) {
    struct Case {
        const char* what;
        std::function<void(TutorialAction&)> arm;
        std::function<void()> trigger;
    };
    bool condition = false;
    Signal<> plain;
    Signal<> tapped;
    Signal<int> typed;
    const Case cases[] = {
        {"time", [](TutorialAction& a) { a.WaitTime(0.5f); }, [&] { frame.Driver().StepSeconds(1); }},
        {"condition", [&](TutorialAction& a) { a.WaitPredicate([&] { return condition; }); },
         [&] {
             condition = true;
             frame.Driver().StepFrames(2);
         }},
        {"signal", [&](TutorialAction& a) { a.WaitSignal(plain); }, [&] { plain.Fire(); }},
        {"tap signal", [&](TutorialAction& a) { a.WaitTapSignal(tapped); },
         [&] { tapped.Fire(VardixGames::UI::TouchEvents::Tap); }},
        {"typed signal", [&](TutorialAction& a) { a.WaitSignal(typed); }, [&] { typed.Fire(7); }},
    };
    for (const Case& c : cases) {
        condition = false;
        ran.clear();
        FixtureTutorial& tutorial = *Install({{"Cleared", 0, true}}).front();
        tutorial.steps = [&] {
            return std::vector<TutorialScript::Step>{[&] {
                                                         ran.push_back(1);
                                                         auto action = std::make_shared<TutorialAction>();
                                                         c.arm(*action);
                                                         return TutorialScript::Yield(action);
                                                     },
                                                     [&] {
                                                         ran.push_back(2);
                                                         return TutorialScript::End();
                                                     }};
        };
        int completes = 0;
        tutorial.onCompleteSignal.Add([&] { ++completes; });
        TutorialManager::TryStartTutorial();
        tutorial.Clear();
        c.trigger();
        EXPECT_EQ(ran, (std::vector<int>{1})) << c.what;
        EXPECT_FALSE(tutorial.HasScript()) << c.what;
        EXPECT_FALSE(plain.HasListeners() || tapped.HasListeners() || typed.HasListeners()) << c.what;
        EXPECT_FALSE(tutorial.onCompleteSignal.HasListeners()) << c.what;
    }
}

TEST_F(TutorialManagerTest, EachWaitEndsItsStepAndSaysWhichWaitItWas) {
    struct Case {
        const char* what;
        std::function<void(TutorialAction&)> arm;
        std::function<void()> trigger;
        bool TutorialAction::*flag;
    };
    bool condition = false;
    Signal<> plain;
    const Case cases[] = {
        {"time", [](TutorialAction& a) { a.WaitTime(0.5f); }, [&] { frame.Driver().StepSeconds(0.6); },
         &TutorialAction::isTimeOver},
        {"condition", [&](TutorialAction& a) { a.WaitPredicate([&] { return condition; }); },
         [&] {
             condition = true;
             frame.Driver().StepFrame();
         },
         &TutorialAction::isPredicate},
        {"signal", [&](TutorialAction& a) { a.WaitSignal(plain); }, [&] { plain.Fire(); },
         &TutorialAction::isSignal},
    };
    for (const Case& c : cases) {
        condition = false;
        ran.clear();
        std::shared_ptr<TutorialAction> action;
        FixtureTutorial& tutorial = *Install({{"Waiting", 0, true}}).front();
        tutorial.steps = [&] {
            return std::vector<TutorialScript::Step>{[&] {
                action = std::make_shared<TutorialAction>();
                c.arm(*action);
                return TutorialScript::Yield(action);
            }};
        };
        TutorialManager::TryStartTutorial();
        frame.Driver().StepFrame();
        EXPECT_EQ(tutorial.CurrentAction(), action.get()) << c.what;
        c.trigger();
        EXPECT_EQ(tutorial.CurrentAction(), nullptr) << c.what;
        EXPECT_TRUE((*action).*c.flag) << c.what;
    }
}

TEST_F(TutorialManagerTest, AConditionThatThrowsIsDroppedAndLeavesTheTutorialAtItsStep) {
    TestSupport::LogCapture log;
    FixtureTutorial& tutorial = *Install({{"Throwing", 0, true}}).front();
    int asked = 0;
    tutorial.steps = [&] {
        return std::vector<TutorialScript::Step>{[&] {
                                                     ran.push_back(1);
                                                     auto action = std::make_shared<TutorialAction>();
                                                     action->WaitPredicate([&]() -> bool {
                                                         ++asked;
                                                         throw std::runtime_error("no screen");
                                                     });
                                                     return TutorialScript::Yield(action);
                                                 },
                                                 [&] {
                                                     ran.push_back(2);
                                                     return TutorialScript::Yield(SignalWait(signals[0]));
                                                 }};
    };
    TutorialManager::TryStartTutorial();
    TutorialAction* waiting = tutorial.CurrentAction();
    frame.Driver().StepFrames(5);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no screen"));
    EXPECT_EQ(tutorial.CurrentAction(), waiting);
    // Chosen again, it goes on.
    TutorialManager::TryStartTutorial();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST_F(TutorialManagerTest, AStepWhoseObjectsAreGoneIsPassedOverAndAnEndingStepEndsTheScript) {
    FixtureTutorial& tutorial = *Install({{"Skipping", 0, true}}).front();
    tutorial.steps = [&] {
        return std::vector<TutorialScript::Step>{[&] {
                                                     ran.push_back(1);
                                                     return TutorialScript::Skip();
                                                 },
                                                 [&] {
                                                     ran.push_back(2);
                                                     return TutorialScript::Yield(SignalWait(signals[0]));
                                                 },
                                                 [&] {
                                                     ran.push_back(3);
                                                     return TutorialScript::End();
                                                 },
                                                 [&] {
                                                     ran.push_back(4);
                                                     return TutorialScript::Yield(SignalWait(signals[1]));
                                                 }};
    };
    EXPECT_TRUE(tutorial.NextAction());
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    signals[0].Fire();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(tutorial.NextAction());
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace Game::Testing
