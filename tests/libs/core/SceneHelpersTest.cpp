#include <gtest/gtest.h>

#include <string>

#include "engine/app/Clock.h"
#include "engine/app/Host.h"
#include "engine/res/Resources.h"
#include "engine/routine/Routines.h"
#include "engine/scene/Scene.h"
#include "libs/core/AssetsUtils.h"
#include "libs/core/AsyncUtils.h"
#include "libs/core/TransformExtensions.h"
#include "tests/support/FreshGame.h"
#include "tests/support/LogCapture.h"

namespace {

using VardixGames::Core::AssetsUtils;
using VardixGames::Core::AsyncUtils;

class SceneHelpersTest : public ::testing::Test {
protected:
    SceneHelpersTest() { TestSupport::FreshGame::Reset(); }
    ~SceneHelpersTest() override { TestSupport::FreshGame::Reset(); }
};

struct Marker : Engine::Component {};

void NextFrame() {
    Engine::Clock::BeginFrame();
    Engine::Routines::Update(0.016f);
}

Engine::Routine CountFrames(int& steps) {
    for (;;) {
        ++steps;
        co_await Engine::Wait::NextFrame();
    }
}

TEST_F(SceneHelpersTest, RoutinesRunOnAPersistentHostCreatedOnFirstUse) {
    EXPECT_EQ(Engine::Scene::Find("AsyncUtils"), nullptr);
    int steps = 0;
    Engine::RoutineHandle handle = AsyncUtils::RunRoutine(CountFrames(steps));
    EXPECT_EQ(steps, 1);  // the first step runs inside the call
    ASSERT_NE(Engine::Scene::Find("AsyncUtils"), nullptr);
    NextFrame();
    EXPECT_EQ(steps, 2);
    AsyncUtils::StopRoutine(handle);
    NextFrame();
    EXPECT_EQ(steps, 2);

    Engine::Scene::Destroy(Engine::Scene::Find("AsyncUtils"));
    Engine::Scene::ProcessDestroys();
    AsyncUtils::Init();  // a destroyed host is made again
    EXPECT_NE(Engine::Scene::Find("AsyncUtils"), nullptr);
}

TEST_F(SceneHelpersTest, CreateSceneObjectGivesACleanChildWithItsComponent) {
    Engine::GameObject* parent = Engine::GameObject::Create("Parent");
    parent->Transform().SetLocalScale({2, 2, 1});
    Marker* marker = VardixGames::Core::TransformExtensions::CreateSceneObject<Marker>(parent, "Child");
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->Object().Name(), "Child");
    EXPECT_EQ(marker->Object().Parent(), parent);
    EXPECT_EQ(marker->Transform().LocalScale().x, 1.0f);
}

TEST_F(SceneHelpersTest, AssetsAreCachedButMissesAreNot) {
    TestSupport::LogCapture capture;
    auto first = AssetsUtils::TryGetAsset<std::string>("Configs/profile");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(AssetsUtils::TryGetAsset<std::string>("Configs/profile"), first);
    EXPECT_EQ(AssetsUtils::TryGetAsset<std::string>("Configs/no_such_file"), nullptr);
    try {
        AssetsUtils::GetAsset<std::string>("Configs/no_such_file");
        ADD_FAILURE() << "a missing asset must throw";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Resource Configs/no_such_file not found!");
    }
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "Resource Configs/no_such_file not found!"));
}

}  // namespace
