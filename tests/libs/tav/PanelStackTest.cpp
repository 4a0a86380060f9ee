#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/Host.h"
#include "engine/app/InputEvent.h"
#include "engine/scene/Scene.h"
#include "libs/core/DelayedCall.h"
#include "libs/tav/PanelCanvas.h"
#include "libs/tav/PanelManager.h"
#include "tests/libs/tav/PanelTestScene.h"
#include "tests/support/LogCapture.h"

namespace Tav::Testing {
namespace {

using Strings = std::vector<std::string>;

TEST_F(PanelTest, ThreePanelsOpenedByTapsStackAndTheMiddleOneFloatsWhenTheTopCloses) {
    a.Show({&b});
    driver.StepFrame();
    ASSERT_TRUE(driver.Tap("AOpen"));
    Recording(b)->next = &c;
    ASSERT_TRUE(driver.Tap("BOpen"));

    EXPECT_EQ(Journal(), (Strings{"A.OnShow", "A.OnOpened", "B.OnShow", "B.OnOpened", "A.OnDrown", "C.OnShow",
                                  "C.OnOpened", "B.OnDrown"}));
    EXPECT_EQ(PanelManager::Stack(), (std::vector<Panel*>{&a, &b, &c}));
    EXPECT_EQ(PanelManager::GetTopPanel(), &c);
    EXPECT_EQ(ChildNames(*front), (Strings{"A", "B", "C"}));
    EXPECT_TRUE(a.behaviour->isOpened);

    // Only the top panel's buttons can be reached: the one above covers them.
    Journal().clear();
    ASSERT_TRUE(driver.Tap("AOpen"));
    EXPECT_TRUE(Journal().empty());

    ASSERT_TRUE(driver.Tap("CClose"));
    EXPECT_EQ(Journal(), (Strings{"C.OnClose", "C.OnClosed", "B.OnFloat"}));
    EXPECT_FALSE(c.isShow);
    EXPECT_FALSE(c.behaviour);
    EXPECT_EQ(ChildNames(*front), (Strings{"A", "B"}));
    EXPECT_EQ(PanelManager::GetTopPanel(), &b);
}

TEST_F(PanelTest, ClosingAPanelThatIsNotOnTopUncoversNobody) {
    a.Show();
    b.Show();
    c.Show();
    Journal().clear();
    b.Close();
    a.Close();
    EXPECT_EQ(Journal(), (Strings{"B.OnClose", "B.OnClosed", "A.OnClose", "A.OnClosed"}));
    EXPECT_EQ(PanelManager::Stack(), (std::vector<Panel*>{&c}));
}

TEST_F(PanelTest, ALowerSortOrderGoesBelowTheTopAndCoversNothing) {
    Panel high{"Test/High", kFront, 1};
    RegisterRecording("High");
    high.Show();
    a.Show();
    EXPECT_EQ(PanelManager::Stack(), (std::vector<Panel*>{&a, &high}));
    EXPECT_EQ(PanelManager::GetTopPanel(), &high);
    EXPECT_EQ(Journal(), (Strings{"High.OnShow", "High.OnOpened", "A.OnShow", "A.OnOpened"}));
    EXPECT_EQ(ChildNames(*front), (Strings{"A", "High"}));
    PanelManager::Reset();
    high.Reset();
}

TEST_F(PanelTest, ASecondShowOfAShownPanelIsIgnoredWithItsArguments) {
    a.Show({&b});
    a.Show({&c});
    EXPECT_EQ(Journal(), (Strings{"A.OnShow", "A.OnOpened"}));
    EXPECT_EQ(Recording(a)->next, &b);
    EXPECT_EQ(PanelManager::Stack().size(), 1u);
}

TEST_F(PanelTest, ShownAndClosedFireOnTheNextTickAfterTheObjectIsGone) {
    int shown = 0;
    std::vector<bool> closedWithBehaviour;
    a.onShown.Once([&] { ++shown; });
    a.onClosed.Add([&] { closedWithBehaviour.push_back(a.behaviour.IsAlive() || a.isShow); });

    a.Show();
    EXPECT_EQ(shown, 0);
    driver.StepFrame();
    EXPECT_EQ(shown, 1);

    a.Close();
    EXPECT_TRUE(closedWithBehaviour.empty());
    driver.StepFrame();
    EXPECT_EQ(closedWithBehaviour, (std::vector<bool>{false}));

    a.Show();
    a.Close();
    driver.StepFrame();
    EXPECT_EQ(shown, 1);  // Once: the first showing only
    EXPECT_EQ(closedWithBehaviour, (std::vector<bool>{false, false}));
}

// Closes itself as soon as it is shown, as popups do when they have nothing to show.
class SelfClosingPanel : public RecordingPanel {
public:
    using RecordingPanel::RecordingPanel;
    void OnShow(const ShowData& data) override {
        RecordingPanel::OnShow(data);
        Close();
    }
};

TEST_F(PanelTest, APanelThatClosesInsideOnShowIsNeverOpenedAndLeavesTheStack) {
    Panel quick{"Test/Quick", kFront};
    RegisterRecording<SelfClosingPanel>("Quick");
    int closed = 0;
    quick.onClosed.Add([&] { ++closed; });
    a.Show({&quick});
    driver.StepFrame();
    Journal().clear();

    ASSERT_TRUE(driver.Tap("AOpen"));
    EXPECT_EQ(Journal(), (Strings{"Quick.OnShow", "Quick.OnClose", "Quick.OnClosed", "A.OnFloat"}));
    EXPECT_FALSE(quick.isShow);
    EXPECT_EQ(PanelManager::Stack(), (std::vector<Panel*>{&a}));
    EXPECT_EQ(ChildNames(*front), (Strings{"A"}));
    EXPECT_EQ(closed, 1);

    // It can be shown again, and closes again.
    ASSERT_TRUE(driver.Tap("AOpen"));
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(PanelManager::Stack(), (std::vector<Panel*>{&a}));
}

struct BrokenTemplate {
    const char* name;
    void (*registerBuilder)(const std::string& path);
    const char* error;
};

void PrintTo(const BrokenTemplate& broken, std::ostream* out) {
    *out << broken.name;
}

class BrokenTemplateTest : public PanelTest, public ::testing::WithParamInterface<BrokenTemplate> {};

TEST_P(BrokenTemplateTest, AShowThatFailsLeavesNoStaleEntryBehind) {
    const std::string path = "Test/Broken";
    GetParam().registerBuilder(path);
    Panel broken{path, kFront};
    a.Show();
    TestSupport::LogCapture log;

    try {
        broken.Show();
        ADD_FAILURE() << "the show did not fail";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), GetParam().error);
    }
    EXPECT_FALSE(broken.isShow);
    EXPECT_FALSE(broken.behaviour);
    EXPECT_EQ(PanelManager::Stack(), (std::vector<Panel*>{&a}));
    driver.StepFrame();
    EXPECT_EQ(ChildNames(*front), (Strings{"A"}));

    // The stack goes on as if the failed show never happened.
    b.Show();
    EXPECT_EQ(PanelManager::GetTopPanel(), &b);
    b.Close();
    EXPECT_EQ(PanelManager::GetTopPanel(), &a);

    // Once the template can be made, the panel shows with one entry.
    RegisterRecording("Broken");
    broken.Show();
    EXPECT_EQ(PanelManager::Stack(), (std::vector<Panel*>{&a, &broken}));
    broken.Close();
    EXPECT_EQ(PanelManager::Stack(), (std::vector<Panel*>{&a}));
}

INSTANTIATE_TEST_SUITE_P(
    Templates, BrokenTemplateTest,
    ::testing::Values(BrokenTemplate{"Missing", [](const std::string&) {}, "Resource Test/Broken not found!"},
                      BrokenTemplate{"WithoutBehaviour",
                                     [](const std::string& path) {
                                         Engine::Resources::RegisterBuilder(
                                             path, Engine::Resources::Builder([](Engine::GameObject* parent) {
                                                 return Engine::GameObject::Create("Bare", parent);
                                             }));
                                     },
                                     "Template Test/Broken has no panel behaviour"},
                      BrokenTemplate{"BuilderThrows",
                                     [](const std::string& path) {
                                         Engine::Resources::RegisterBuilder(
                                             path, Engine::Resources::Builder(
                                                       [](Engine::GameObject*) -> Engine::GameObject* {
                                                           throw std::runtime_error("no font");
                                                       }));
                                     },
                                     "no font"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanelTest, AMissingTemplateIsLoggedAsNotFound) {
    Panel missing{"Test/Nowhere", kFront};
    TestSupport::LogCapture log;
    EXPECT_THROW(missing.Show(), std::runtime_error);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Resource Test/Nowhere not found!"));
}

TEST_F(PanelTest, TheOutsideAreaCallsTheMostDerivedHandlerUntilTheBehaviourCloses) {
    a.Show();
    driver.StepFrame();
    ASSERT_TRUE(driver.Tap("AOutside"));
    EXPECT_EQ(Journal().back(), "A.OnTapOutside");

    // Closed through its behaviour: the area no longer reaches it while the object lingers.
    auto* outside = a.behaviour->outside.Get();
    a.behaviour->Close();
    Journal().clear();
    outside->onTap.Fire();
    EXPECT_TRUE(Journal().empty());
}

TEST_F(PanelTest, PanelsGoOnTheCanvasOfTheirTypeOrTheFirstCanvas) {
    RegisterRecording("Field");
    RegisterRecording("Effect");
    Panel field{"Test/Field", kLevelField};
    Panel effect{"Test/Effect", 2};
    field.Show();
    effect.Show();
    EXPECT_EQ(ChildNames(*levelField), (Strings{"Field", "Effect"}));
    EXPECT_EQ(field.behaviour->canvas.Get(), levelField->GetComponent<PanelCanvas>());
    PanelManager::Reset();
    field.Reset();
    effect.Reset();
}

TEST_F(PanelTest, TheBackKeyReachesTheTopPanelEveryFrameItIsHeldUnlessPaused) {
    a.Show();
    b.Show();
    driver.StepFrame();
    Journal().clear();

    driver.Backend().Inject(Engine::InputEvent::KeyDown(Engine::KeyCode::Escape));
    driver.StepFrames(3);
    driver.Backend().Inject(Engine::InputEvent::KeyUp(Engine::KeyCode::Escape));
    driver.StepFrames(2);
    EXPECT_EQ(Journal(), (Strings{"B.OnBack", "B.OnBack", "B.OnBack"}));

    Journal().clear();
    Engine::Host::SetPaused(true);
    EXPECT_TRUE(PanelManager::IsPaused());
    driver.Backend().Inject(Engine::InputEvent::KeyDown(Engine::KeyCode::Escape));
    driver.StepFrames(2);
    EXPECT_TRUE(Journal().empty());
    Engine::Host::SetPaused(false);
    driver.StepFrame();
    EXPECT_EQ(Journal(), (Strings{"B.OnBack"}));
}

TEST_F(PanelTest, APanelWhoseObjectWasDestroyedFromOutsideStillClosesCleanly) {
    a.Show();
    b.Show();
    Engine::Scene::Destroy(&b.behaviour->Object());
    driver.StepFrame();
    int closed = 0;
    b.onClosed.Once([&] { ++closed; });
    Journal().clear();
    b.Close();
    driver.StepFrame();
    EXPECT_EQ(PanelManager::Stack(), (std::vector<Panel*>{&a}));
    EXPECT_EQ(Journal(), (Strings{"A.OnFloat"}));
    EXPECT_EQ(closed, 1);
}

// Listens to another panel and schedules a call, the way screens do, with lambdas that use it.
class ListeningPanel : public RecordingPanel {
public:
    using RecordingPanel::RecordingPanel;
    void OnShow(const ShowData& data) override {
        RecordingPanel::OnShow(data);
        next->onClosed.Add(WhileAlive([this] { Write("heard a close"); }));
        next->onShown.Add(Engine::Action::Bind(this, &ListeningPanel::HeardShow));
        VardixGames::Core::DelayedCall::Once(WhileAlive([this] { Write("delayed call"); }),
                                             Engine::TimeSpan::FromSeconds(1));
    }
    void HeardShow() { Write("heard a show"); }
};

TEST_F(PanelTest, HandlersAPanelGaveToOthersDieWithIt) {
    Panel listener{"Test/Listener", kFront};
    RegisterRecording<ListeningPanel>("Listener");
    listener.Show({&a});
    listener.Close();
    driver.StepFrame();  // the listener's object is freed
    Journal().clear();

    a.Show();
    a.Close();
    driver.StepSeconds(1.5);
    EXPECT_EQ(Journal(), (Strings{"A.OnShow", "A.OnOpened", "A.OnClose", "A.OnClosed"}));
}

}  // namespace
}  // namespace Tav::Testing
