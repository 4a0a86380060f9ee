#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Weak.h"
#include "tests/engine/scene/Recorder.h"
#include "tests/support/LogCapture.h"

using Engine::GameObject;
using Engine::Scene;
using testing::ElementsAre;

namespace SceneTests {
namespace {

using InstantiateTest = SceneTest;

// A row widget pointing at its own label and at something outside the template.
class Row : public Engine::Component {
public:
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<Row>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(label);
        map.Remap(shared);
    }

    GameObject* label = nullptr;
    Engine::Weak<GameObject> shared;
    int value = 0;
};

class Opaque : public Engine::Component {};

TEST_F(InstantiateTest, CopiesTheSubtreeWithRemappedReferences) {
    GameObject* list = GameObject::Create("List");
    GameObject* outside = GameObject::Create("Outside");
    GameObject* rowTemplate = GameObject::Create("Row", list);
    GameObject* label = GameObject::Create("Label", rowTemplate);
    rowTemplate->Transform().SetSizeDelta({300, 40});
    label->Transform().SetLocalScale({2, 2, 1});
    auto* row = rowTemplate->AddComponent<Row>();
    row->label = label;
    row->shared = outside;
    row->value = 7;
    rowTemplate->SetActive(false);

    Row* copy = Scene::Instantiate(*row, list);
    ASSERT_NE(copy, nullptr);
    GameObject& made = copy->Object();
    EXPECT_EQ(made.Name(), "Row");
    EXPECT_EQ(made.Parent(), list);
    EXPECT_EQ(made.SiblingIndex(), 1);
    EXPECT_FALSE(made.ActiveSelf());  // a hidden template gives a hidden copy
    EXPECT_EQ(made.Transform().SizeDelta(), (Engine::Vector2{300, 40}));
    EXPECT_EQ(copy->value, 7);
    EXPECT_EQ(copy->label, made.Find("Label"));
    EXPECT_NE(copy->label, label);
    EXPECT_EQ(copy->label->Transform().LocalScale().x, 2.0f);
    EXPECT_EQ(copy->shared.Get(), outside);
    Scene::Destroy(rowTemplate);
    EXPECT_TRUE(copy->LifeWatch().IsAlive());  // its own lifetime
}

TEST_F(InstantiateTest, ActiveCopyWakesDepthFirst) {
    GameObject* original = GameObject::Create("T");
    original->AddComponent<Recorder>("top");
    GameObject::Create("inner", original)->AddComponent<Recorder>("inner");
    TakeJournal();
    GameObject* copy = Scene::Instantiate(*original);
    EXPECT_EQ(copy->Parent(), nullptr);
    EXPECT_THAT(TakeJournal(), ElementsAre("top:Awake", "top:OnEnable", "inner:Awake", "inner:OnEnable"));
    Frame();
    // Original and copy, in creation order.
    EXPECT_THAT(TakeJournal(), ElementsAre("top:Start", "inner:Start", "top:Start", "inner:Start",
                                           "top:Update", "inner:Update", "top:Update", "inner:Update"));
}

TEST_F(InstantiateTest, ComponentWithoutCloneHookIsLeftOutWithAnError) {
    TestSupport::LogCapture log;
    GameObject* original = GameObject::Create("T");
    original->AddComponent<Opaque>();
    original->AddComponent<Recorder>();
    GameObject* copy = Scene::Instantiate(*original);
    EXPECT_EQ(copy->GetComponent<Opaque>(), nullptr);
    EXPECT_NE(copy->GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "cannot be cloned"));
}

TEST_F(InstantiateTest, DestroyedOriginalsAndChildrenAreNotCopied) {
    TestSupport::LogCapture log;
    GameObject* original = GameObject::Create("T");
    GameObject* gone = GameObject::Create("gone", original);
    GameObject::Create("kept", original);
    Scene::Destroy(gone);
    GameObject* copy = Scene::Instantiate(*original);
    EXPECT_EQ(copy->ChildCount(), 1);
    EXPECT_EQ(copy->Child(0)->Name(), "kept");
    Scene::Destroy(original);
    EXPECT_EQ(Scene::Instantiate(*original), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "is destroyed"));
}

}  // namespace
}  // namespace SceneTests
