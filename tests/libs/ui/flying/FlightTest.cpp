#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/app/Clock.h"
#include "engine/app/Host.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "libs/core/RNG.h"
#include "libs/ui/flying/FlyingItem.h"
#include "libs/ui/flying/IFlyTarget.h"
#include "libs/ui/flying/TransformTweenExtensions.h"
#include "tests/support/FreshGame.h"

namespace {

using Engine::Vector2;
using VardixGames::UI::FlyingItem;
using VardixGames::UI::TransformTweenExtensions;

class FlightTest : public ::testing::Test {
protected:
    FlightTest() {
        TestSupport::FreshGame::Reset();
        Engine::Clock::SetSource(&clock);
        VardixGames::Core::RNG::GetGenerator().SetSeed(7);
        root = Engine::GameObject::Create("root");
        icon = Engine::GameObject::Create("icon", root);
        Frame(0.0);
    }
    ~FlightTest() override { TestSupport::FreshGame::Reset(); }

    void Frame(double seconds = 0.05) {
        clock.Advance(seconds);
        Engine::Host::RunFrame();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    Engine::RectTransform& Icon() { return icon->Transform(); }
    Vector2 At() const { return icon->Transform().LocalPosition().XY(); }

    Engine::VirtualClock clock;
    Engine::GameObject* root = nullptr;
    Engine::GameObject* icon = nullptr;
};

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(FlightTest, EndsExactlyAndBulgesMostHalfway) {
    std::vector<std::pair<float, Vector2>> steps;
    int completed = 0;
    TransformTweenExtensions::DoFly2D(
        Icon(), Vector2(100, 0), 1.0f, 0.2f, 0.2f, -1, [&](float t) { steps.emplace_back(t, At()); },
        [&] { ++completed; })
        .SetEase(Engine::Ease::Linear);
    Frames(25);
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(steps.back().first, 1.0f);
    EXPECT_EQ(steps.back().second, Vector2(100, 0));
    // Halfway: the middle of the line plus the whole bulge, sideways (side -1) and ahead.
    int halfway = 0;
    for (const auto& [t, position] : steps) {
        if (std::fabs(t - 0.5f) < 1e-4f) {
            ++halfway;
            ExpectNear(position, Vector2(70, -20));
        }
    }
    EXPECT_EQ(halfway, 1);
    // Near the start the bulge is small: the icon leaves from where it stood.
    EXPECT_LT(steps.front().second.Length(), 12.0f);
}

TEST_F(FlightTest, EasesInAndOutUnlessTold) {
    std::vector<float> progress;
    TransformTweenExtensions::DoFly2D(Icon(), Vector2(100, 0), 1.0f, 0, 0, -1,
                                      [&](float t) { progress.push_back(t); });
    Frames(5);  // a quarter of the way in time
    ASSERT_EQ(progress.size(), 5u);
    EXPECT_NEAR(progress.back(), 8 * std::pow(0.25f, 4), 1e-5);
    ExpectNear(At(), Vector2(100 * progress.back(), 0));
}

TEST_F(FlightTest, AFlightToWhereItStandsStaysAndCompletes) {
    Icon().SetLocalPosition(Engine::Vector3(30, 40, 0));
    int completed = 0;
    std::vector<Vector2> seen;
    TransformTweenExtensions::DoFly2D(
        Icon(), Vector2(30, 40), 0.5f, 1, 1, 0, [&](float) { seen.push_back(At()); }, [&] { ++completed; });
    Frames(9);
    EXPECT_EQ(completed, 0);
    Frame();
    EXPECT_EQ(completed, 1);
    for (Vector2 position : seen)
        EXPECT_EQ(position, Vector2(30, 40));
}

TEST_F(FlightTest, OnlyARandomSideFlipsBetweenFlights) {
    // The sideways offset at the top of the bulge, for flights from (0, 0) to (100, 0).
    auto sideOf = [&](float sideK) {
        Icon().SetLocalPosition(Engine::Vector3());
        float side = 0;
        TransformTweenExtensions::DoFly2D(Icon(), Vector2(100, 0), 1.0f, 0.2f, 0, sideK, [&](float t) {
            if (std::fabs(t - 0.5f) < 1e-4f)
                side = At().y;
        }).SetEase(Engine::Ease::Linear);
        Frames(21);
        return side;
    };
    int up = 0, down = 0;
    for (int i = 0; i < 12; ++i)
        (sideOf(0) > 0 ? up : down) += 1;
    EXPECT_GT(up, 0);
    EXPECT_GT(down, 0);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(sideOf(-1), -20.0f, 1e-3f);
    EXPECT_NEAR(sideOf(-2), -40.0f, 1e-3f);  // a larger factor widens the bulge
}

TEST_F(FlightTest, FliesToAnotherRectanglesPlaceInTheWorld) {
    Engine::GameObject* other = Engine::GameObject::Create("other");
    other->Transform().SetLocalPosition(Engine::Vector3(300, 200, 0));
    Engine::GameObject* target = Engine::GameObject::Create("target", other);
    target->Transform().SetLocalPosition(Engine::Vector3(-50, 10, 0));
    root->Transform().SetLocalPosition(Engine::Vector3(40, 40, 0));
    TransformTweenExtensions::DoFly2D(Icon(), target->Transform(), 0.5f);
    Frames(11);
    ExpectNear(Icon().Position().XY(), target->Transform().Position().XY());
}

TEST_F(FlightTest, FromRotationTurnsBackToTheRotationItHad) {
    Icon().SetLocalRotationZ(30);
    TransformTweenExtensions::FromRotation(Icon(), 120, 0.5f);
    EXPECT_EQ(Icon().LocalRotationZ(), 120);
    Frames(11);
    EXPECT_NEAR(Icon().LocalRotationZ(), 30, 1e-4);
}

class FlyingItemTest : public FlightTest {
protected:
    FlyingItemTest() {
        destination = Engine::GameObject::Create("destination", root);
        destination->Transform().SetLocalPosition(Engine::Vector3(200, 100, 0));
        flying = icon->AddComponent<FlyingItem>();
        flying->item = icon->AddComponent<Engine::Image>();
        Engine::GameObject* shadowObject = Engine::GameObject::Create("shadow", icon);
        flying->shadow = shadowObject->AddComponent<Engine::Image>();
    }

    Engine::GameObject* destination = nullptr;
    FlyingItem* flying = nullptr;
};

TEST_F(FlyingItemTest, ArrivesScaledWithItsShadowBack) {
    int arrived = 0;
    float shadowAlphaMidway = 0;
    flying->fade = true;
    flying->Fly(Icon(), destination->Transform(), [&] { ++arrived; });
    Frames(10);
    shadowAlphaMidway = flying->shadow->GetColor().a;
    EXPECT_GT(flying->shadow->Transform().LocalPosition().XY().Length(), 50.0f);
    Frames(11);
    EXPECT_EQ(arrived, 1);
    ExpectNear(At(), Vector2(200, 100));
    EXPECT_NEAR(shadowAlphaMidway, 0.09f, 1e-3f);            // the top of the bulge
    EXPECT_NEAR(flying->shadow->GetColor().a, 0.4f, 1e-5f);  // back at the end
    EXPECT_EQ(flying->shadow->Transform().LocalPosition().XY(), Vector2());
    EXPECT_EQ(Icon().LocalScale(), Engine::Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(flying->item->GetColor().a, 0.0f);
}

TEST_F(FlyingItemTest, ScattersFirstThenWaits) {
    flying->drop = true;
    flying->Fly(Icon(), destination->Transform());
    Frames(12);  // the scatter (0.5 s) is over, the pause (1 s) is running
    const Vector2 scattered = At();
    EXPECT_NEAR(scattered.Length(), 50.0f, 1e-3f);
    Frames(8);
    EXPECT_EQ(At(), scattered);
    Frames(32);
    ExpectNear(At(), Vector2(200, 100));
}

TEST_F(FlyingItemTest, FacesTheDirectionOfMotionOrNothingWithoutMotion) {
    flying->rotation = flying->snapToDirection = true;
    flying->powerPerpendicular = flying->powerDirection = 0;
    flying->Fly(Icon(), destination->Transform());
    Frames(5);
    EXPECT_NEAR(flying->rotationAngle, std::atan2(100.0, 200.0) * 180 / 3.14159265358979, 1e-3);
    EXPECT_NEAR(flying->item->Transform().LocalRotationZ(), flying->rotationAngle, 1e-6);
    Frames(20);
    // Standing still: the last steps had no motion.
    flying->Fly(Icon(), destination->Transform());
    Frames(3);
    EXPECT_EQ(flying->rotationAngle, 0.0f);
}

TEST_F(FlyingItemTest, SpinsFasterTowardsTheEnd) {
    flying->rotation = true;
    flying->easing = Engine::Ease::Linear;
    flying->Fly(Icon(), destination->Transform());
    Frames(21);
    // The speed grows linearly from 70 to 210 degrees a second over the second: about 140 in all.
    EXPECT_NEAR(flying->rotationAngle, 140.0f, 8.0f);
}

TEST_F(FlyingItemTest, TheFlightEndsWithTheFlownObject) {
    int arrived = 0;
    flying->Fly(Icon(), destination->Transform(), [&] { ++arrived; });
    Frames(5);
    Engine::Scene::Destroy(icon);
    Frames(30);
    EXPECT_EQ(arrived, 0);
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0);
}

// Names a landing point off its own place and writes down what it hears.
class RecordingTarget : public Engine::Component, public VardixGames::UI::IFlyTarget {
public:
    Engine::Vector3 landing;
    float landingScale = 1;
    std::vector<std::string> heard;

    Engine::Vector3 GetFlyPosition(std::string_view itemName) override {
        heard.push_back("position " + std::string(itemName));
        return landing;
    }
    float GetFlyScale(std::string_view) override { return landingScale; }
    void FlyStart(std::string_view itemName, int count) override {
        heard.push_back("start " + std::string(itemName) + " " + std::to_string(count));
    }
    void FlyEnd(std::string_view itemName, int count) override {
        heard.push_back("end " + std::string(itemName) + " " + std::to_string(count));
    }
};

class FlyTargetTest : public FlyingItemTest {
protected:
    FlyTargetTest() {
        target = destination->AddComponent<RecordingTarget>();
        target->landing = Engine::Vector3(-60, 250, 0);
        target->landingScale = 1.5f;
    }

    RecordingTarget* target = nullptr;
};

TEST_F(FlyTargetTest, LandsWhereAndAsLargeAsTheTargetSaysAndTellsItBeforeTheAction) {
    flying->Fly(Icon(), destination->Transform(), "crown", 3, [&] { target->heard.push_back("action"); });
    EXPECT_EQ(target->heard, (std::vector<std::string>{"start crown 3", "position crown"}))
        << "told before anything moves";
    Frames(10);
    EXPECT_EQ(target->heard.size(), 2u);
    Frames(11);
    EXPECT_EQ(target->heard,
              (std::vector<std::string>{"start crown 3", "position crown", "end crown 3", "action"}));
    ExpectNear(Icon().Position().XY(), Vector2(-60, 250));
    EXPECT_EQ(Icon().LocalScale(), Engine::Vector3(1.5f, 1.5f, 1.5f));
    EXPECT_EQ(flying->finishScale, 0.5f) << "the item's own setting is kept for other flights";
}

TEST_F(FlyTargetTest, ATargetGoneBeforeTheLandingHearsNothingAndTheActionStillRuns) {
    int arrived = 0;
    flying->Fly(Icon(), destination->Transform(), "rating", 1, [&] { ++arrived; });
    Frames(5);
    destination->RemoveComponent<RecordingTarget>();
    Frames(20);
    EXPECT_EQ(arrived, 1);
    ExpectNear(Icon().Position().XY(), Vector2(-60, 250));
}

TEST_F(FlyingItemTest, ADestinationThatIsNoTargetIsFlownToAsItStands) {
    int arrived = 0;
    flying->Fly(Icon(), destination->Transform(), "coins", 5, [&] { ++arrived; });
    Frames(21);
    EXPECT_EQ(arrived, 1);
    ExpectNear(At(), Vector2(200, 100));
    EXPECT_EQ(Icon().LocalScale(), Engine::Vector3(0.5f, 0.5f, 0.5f));
}

}  // namespace
