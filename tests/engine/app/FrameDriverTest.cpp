#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "engine/app/Clock.h"
#include "engine/app/Host.h"
#include "engine/app/Input.h"
#include "engine/scene/GameObject.h"
#include "tests/support/frame/FrameDriver.h"

using Engine::GameObject;
using Engine::Vector2;
using testing::ElementsAre;

namespace {

// Notes pointer presses and releases, as an event system would see them.
class PointerLog : public Engine::Component {
public:
    std::vector<std::string> seen;

protected:
    void Update() override {
        Vector2 at = Engine::Input::PointerPosition();
        std::string where =
            "(" + std::to_string(static_cast<int>(at.x)) + "," + std::to_string(static_cast<int>(at.y)) + ")";
        if (Engine::Input::PointerDownThisFrame())
            seen.push_back("down" + where);
        if (Engine::Input::PointerUpThisFrame())
            seen.push_back("up" + where);
    }
};

class Label : public Engine::Component {
public:
    std::string text;
};

class FrameDriverTest : public testing::Test {
protected:
    TestSupport::FrameDriver frames;
};

TEST_F(FrameDriverTest, TapPressesAndReleasesAtTheObjectsScreenCentre) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->Transform().SetSizeDelta({540, 960});
    canvas->Transform().SetLocalPosition({270, 480, 0});
    GameObject* button = GameObject::Create("Play", canvas);
    button->Transform().SetAnchors({0, 0}, {0, 0});
    button->Transform().SetPivot({0, 0});
    button->Transform().SetAnchoredPosition({100, 200});
    button->Transform().SetSizeDelta({50, 30});
    auto* log = canvas->AddComponent<PointerLog>();

    EXPECT_TRUE(frames.Tap("Canvas/Play"));
    EXPECT_THAT(log->seen, ElementsAre("down(125,215)", "up(125,215)"));
    EXPECT_EQ(Engine::Clock::FrameCount(), 2);
}

TEST_F(FrameDriverTest, TappingWhatIsNotShownFails) {
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    EXPECT_NONFATAL_FAILURE(frames.Tap("Hidden"), "No active object Hidden");
    EXPECT_EQ(frames.FindAny("Hidden"), hidden);
    EXPECT_EQ(frames.Find("Hidden"), nullptr);
}

TEST_F(FrameDriverTest, StepsFramesBySecondsAndUntilACondition) {
    frames.StepSeconds(0.5);
    EXPECT_EQ(Engine::Clock::FrameCount(), 30);
    EXPECT_TRUE(frames.StepUntil([] { return Engine::Clock::FrameCount() == 40; }));
    EXPECT_EQ(Engine::Clock::FrameCount(), 40);
    EXPECT_FALSE(frames.StepUntil([] { return false; }, 3));
    EXPECT_EQ(Engine::Clock::FrameCount(), 43);
}

TEST_F(FrameDriverTest, TextIsReadThroughTheReaderOnTheObjectOrItsChildren) {
    TestSupport::FrameDriver::SetTextReader([](const GameObject& object) -> std::optional<std::string> {
        if (auto* label = object.GetComponent<Label>())
            return label->text;
        return std::nullopt;
    });
    GameObject* button = GameObject::Create("Button");
    GameObject* hidden = GameObject::Create("Hint", button);
    hidden->AddComponent<Label>()->text = "hidden";
    hidden->SetActive(false);
    GameObject::Create("Label", button)->AddComponent<Label>()->text = "Играть";
    EXPECT_EQ(frames.TextOf("Button"), "Играть");
    EXPECT_NONFATAL_FAILURE(frames.TextOf(*GameObject::Create("Empty")), "No text on Empty");
    TestSupport::FrameDriver::SetTextReader(nullptr);
}

TEST(FrameDriverSetupTest, SetupsRunAfterEveryReset) {
    static int ticks = 0;  // setups stay for the whole program, so they capture nothing local
    static const Engine::Action tick([] { ++ticks; });
    TestSupport::FrameDriver::AddSetup(
        [] { Engine::Host::AddPhaseHandler(Engine::FramePhase::Tweens, tick); });
    {
        TestSupport::FrameDriver first;
        first.StepFrame();
    }
    TestSupport::FrameDriver second;
    second.StepFrame();
    EXPECT_EQ(ticks, 2);
}

}  // namespace
