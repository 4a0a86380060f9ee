#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Delegate.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Weak.h"
#include "tests/engine/scene/Recorder.h"
#include "tests/support/LogCapture.h"

using Engine::GameObject;
using Engine::Scene;
using testing::ElementsAre;
using testing::IsEmpty;

namespace SceneTests {
namespace {

using LifecycleTest = SceneTest;

TEST_F(LifecycleTest, RunsEachCallbackInOrderOverAnObjectsLife) {
    GameObject* object = GameObject::Create("o");
    object->AddComponent<Recorder>("a");
    EXPECT_THAT(TakeJournal(), ElementsAre("a:Awake", "a:OnEnable"));

    Frame();
    Frame();
    EXPECT_THAT(TakeJournal(), ElementsAre("a:Start", "a:Update", "a:Update"));

    object->SetActive(false);
    Frame();
    object->SetActive(true);
    EXPECT_THAT(TakeJournal(), ElementsAre("a:OnDisable", "a:OnEnable"));

    Scene::Destroy(object);
    EXPECT_THAT(TakeJournal(), IsEmpty());  // deferred to the end of the frame
    Frame();
    EXPECT_THAT(TakeJournal(), ElementsAre("a:OnDisable", "a:OnDestroy"));
    EXPECT_TRUE(Scene::Roots().empty());
}

TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenFirstActivated) {
    GameObject* parent = GameObject::Create("p");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("c", parent);
    child->AddComponent<Recorder>("c");
    parent->AddComponent<Recorder>("p");
    Frame();
    EXPECT_THAT(TakeJournal(), IsEmpty());

    parent->SetActive(true);
    EXPECT_THAT(TakeJournal(), ElementsAre("p:Awake", "p:OnEnable", "c:Awake", "c:OnEnable"));
    Frame();
    EXPECT_THAT(TakeJournal(), ElementsAre("c:Start", "p:Start", "c:Update", "p:Update"));  // creation order
}

TEST_F(LifecycleTest, DeactivationReachesTheSubtreeButKeepsChildrensOwnFlag) {
    GameObject* root = GameObject::Create("root");
    GameObject* middle = GameObject::Create("middle", root);
    GameObject* leaf = GameObject::Create("leaf", middle);
    GameObject* hidden = GameObject::Create("hidden", middle);
    hidden->SetActive(false);
    leaf->AddComponent<Recorder>("leaf");
    hidden->AddComponent<Recorder>("hidden");
    TakeJournal();

    root->SetActive(false);
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    EXPECT_TRUE(leaf->ActiveSelf());
    root->SetActive(true);
    EXPECT_TRUE(leaf->ActiveInHierarchy());
    EXPECT_FALSE(hidden->ActiveInHierarchy());
    EXPECT_THAT(TakeJournal(), ElementsAre("leaf:OnDisable", "leaf:OnEnable"));

    root->SetActive(true);  // no change, no callbacks
    EXPECT_THAT(TakeJournal(), IsEmpty());
}

TEST_F(LifecycleTest, EnabledFlagGatesUpdateAndRunsEnableCallbacks) {
    GameObject* object = GameObject::Create("o");
    auto* recorder = object->AddComponent<Recorder>("a");
    recorder->SetEnabled(false);
    Frame();
    EXPECT_THAT(TakeJournal(), ElementsAre("a:Awake", "a:OnEnable", "a:OnDisable"));

    recorder->SetEnabled(true);
    Frame();
    EXPECT_THAT(TakeJournal(), ElementsAre("a:OnEnable", "a:Start", "a:Update"));

    object->SetActive(false);
    recorder->SetEnabled(false);
    recorder->SetEnabled(true);  // the object is inactive: nothing runs
    EXPECT_THAT(TakeJournal(), ElementsAre("a:OnDisable"));
}

TEST_F(LifecycleTest, ComponentMadeDuringUpdateStartsOnTheNextFrame) {
    GameObject* object = GameObject::Create("o");
    auto* maker = object->AddComponent<Recorder>("maker");
    maker->onUpdate = [](Recorder& self) {
        self.onUpdate = nullptr;
        self.Object().AddComponent<Recorder>("made");
    };
    Frame();
    EXPECT_THAT(TakeJournal(), ElementsAre("maker:Awake", "maker:OnEnable", "maker:Start", "maker:Update",
                                           "made:Awake", "made:OnEnable"));
    Frame();
    EXPECT_THAT(TakeJournal(), ElementsAre("made:Start", "maker:Update", "made:Update"));
}

TEST_F(LifecycleTest, DestroyMarksAtOnceAndEndsHandlesAndDelegates) {
    GameObject* object = GameObject::Create("o");
    auto* recorder = object->AddComponent<Recorder>("a");
    Engine::Weak<GameObject> weakObject(object);
    Engine::Weak<Recorder> weakRecorder(recorder);
    int calls = 0;
    Engine::Action bound = Engine::Action([&calls] { ++calls; }).WatchedBy(recorder->LifeWatch());

    EXPECT_TRUE(recorder->IsActiveAndEnabled());
    Scene::Destroy(object);
    EXPECT_TRUE(object->IsDestroyed());
    EXPECT_TRUE(recorder->IsDestroyed());
    EXPECT_FALSE(recorder->IsActiveAndEnabled());
    EXPECT_FALSE(weakObject);
    EXPECT_FALSE(weakRecorder);
    EXPECT_FALSE(bound.IsAlive());
    EXPECT_EQ(Scene::Find("o"), nullptr);
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);

    Frame();  // no Update for a destroyed component
    EXPECT_THAT(TakeJournal(), ElementsAre("a:Awake", "a:OnEnable", "a:OnDisable", "a:OnDestroy"));
}

TEST_F(LifecycleTest, DestroyIsSafeTwiceAndFromInsideItsOwnCallbacks) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", parent);
    auto* recorder = child->AddComponent<Recorder>("c");
    recorder->onUpdate = [parent](Recorder& self) {
        Scene::Destroy(&self.Object());
        Scene::Destroy(&self.Object());
        Scene::Destroy(parent);
        Scene::Destroy(&self);
    };
    recorder->onDisable = [](Recorder& self) { Scene::Destroy(&self.Object()); };
    recorder->onDestroy = [parent](Recorder& self) {
        Scene::Destroy(&self);
        Scene::Destroy(parent);
    };
    Frame();
    EXPECT_THAT(TakeJournal(),
                ElementsAre("c:Awake", "c:OnEnable", "c:Start", "c:Update", "c:OnDisable", "c:OnDestroy"));
    EXPECT_TRUE(Scene::Roots().empty());
}

TEST_F(LifecycleTest, DestroyingChildThenParentOrAComponentAlone) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", parent);
    child->AddComponent<Recorder>("c");
    parent->AddComponent<Recorder>("p");
    auto* extra = parent->AddComponent<Recorder>("extra");
    TakeJournal();

    Scene::Destroy(extra);
    Scene::ProcessDestroys();
    EXPECT_THAT(parent->GetComponents<Recorder>().size(), 1u);
    Scene::Destroy(child);
    Scene::Destroy(parent);
    Scene::ProcessDestroys();
    // The child goes with its parent, in one teardown of the subtree.
    EXPECT_THAT(TakeJournal(), ElementsAre("extra:OnDisable", "extra:OnDestroy", "p:OnDisable", "c:OnDisable",
                                           "p:OnDestroy", "c:OnDestroy"));
}

TEST_F(LifecycleTest, DestroyOfAParentRunsEveryDisableBeforeAnyDestroy) {
    GameObject* parent = GameObject::Create("p");
    parent->AddComponent<Recorder>("p");
    GameObject::Create("c", parent)->AddComponent<Recorder>("c");
    TakeJournal();
    Scene::Destroy(parent);
    Scene::ProcessDestroys();
    EXPECT_THAT(TakeJournal(), ElementsAre("p:OnDisable", "c:OnDisable", "p:OnDestroy", "c:OnDestroy"));
}

TEST_F(LifecycleTest, ApplicationPauseReachesActiveEnabledComponents) {
    auto* active = GameObject::Create("a")->AddComponent<Recorder>();
    GameObject* sleeping = GameObject::Create("s");
    auto* inactive = sleeping->AddComponent<Recorder>();
    sleeping->SetActive(false);
    Scene::NotifyApplicationPause(true);
    Scene::NotifyApplicationPause(false);
    EXPECT_THAT(active->pauses, ElementsAre(true, false));
    EXPECT_THAT(inactive->pauses, IsEmpty());
}

TEST_F(LifecycleTest, ResetDestroysEverythingWithCallbacks) {
    GameObject* kept = GameObject::Create("kept");
    kept->AddComponent<Recorder>("kept");
    Scene::DontDestroyOnLoad(kept);
    TakeJournal();
    Scene::Reset();
    EXPECT_THAT(TakeJournal(), ElementsAre("kept:OnDisable", "kept:OnDestroy"));
    EXPECT_TRUE(Scene::Roots().empty());
}

TEST_F(LifecycleTest, LoadKeepsMarkedRootsAndBuildsTheNewScene) {
    Scene::RegisterScene("Main", [] { GameObject::Create("fresh")->AddComponent<Recorder>("fresh"); });
    GameObject* kept = GameObject::Create("kept");
    GameObject* keptChild = GameObject::Create("child", kept);
    Scene::DontDestroyOnLoad(keptChild);  // marks the root
    GameObject::Create("old")->AddComponent<Recorder>("old");
    TakeJournal();

    Scene::Load("Main");
    EXPECT_NE(Scene::Find("old"), nullptr);  // loading happens at the end of the frame
    Scene::ProcessDestroys();
    EXPECT_EQ(Scene::Find("old"), nullptr);
    EXPECT_NE(Scene::Find("kept/child"), nullptr);
    EXPECT_NE(Scene::Find("fresh"), nullptr);
    EXPECT_EQ(Scene::LoadedName(), "Main");
    EXPECT_THAT(TakeJournal(),
                ElementsAre("old:OnDisable", "old:OnDestroy", "fresh:Awake", "fresh:OnEnable"));
}

TEST_F(LifecycleTest, LoadOfAnUnknownSceneIsRefused) {
    TestSupport::LogCapture log;
    GameObject::Create("stays");
    Scene::Load("Nowhere");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Scene Nowhere is not registered"));
    Scene::ProcessDestroys();
    EXPECT_NE(Scene::Find("stays"), nullptr);
}

}  // namespace
}  // namespace SceneTests
