/*
 * Exercises the object tree: sibling order, reparenting, lookup by name, path or component type,
 * and destruction. Each test builds a small tree with GameObject::Create, where leaving out the
 * parent makes a root, then changes it and checks the result. ChildWatcher counts hierarchy
 * notices, and Recorder leaves tagged entries in a journal that TakeJournal reads and empties.
 * Scene::Destroy marks an object at once, while its removal waits for Scene::ProcessDestroys, so
 * pointers to it stay usable in between.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "tests/engine/scene/Recorder.h"
#include "tests/support/LogCapture.h"

using Engine::GameObject;
using Engine::Scene;
using Engine::Vector3;
using testing::ElementsAre;

namespace SceneTests {
namespace {

using TreeTest = SceneTest;

std::vector<std::string> Names(const GameObject& parent) {
    std::vector<std::string> names;
    for (GameObject* child : parent.Children())
        names.push_back(child->Name());
    return names;
}

// Counts from the moment it is attached, so notices caused by building the rest of the tree are
// included in the totals.
class ChildWatcher : public Engine::Component {
public:
    int childrenChanged = 0;
    int parentChanged = 0;

protected:
    void OnTransformChildrenChanged() override { ++childrenChanged; }
    void OnTransformParentChanged() override { ++parentChanged; }
};

TEST_F(TreeTest, SiblingIndexMovesAndClamps) {
    struct Case {
        const char* name;
        int index;
        std::vector<std::string> order;
    };
    // The index is the final position, counted after the child is taken out: a to 2 leaves b, c, d
    // and gives b, c, a, d. 99 clamps to the last place and -5 to the first.
    const Case cases[] = {
        {"a", 2, {"b", "c", "a", "d"}},  {"d", 0, {"d", "a", "b", "c"}}, {"b", 99, {"a", "c", "d", "b"}},
        {"c", -5, {"c", "a", "b", "d"}}, {"b", 1, {"a", "b", "c", "d"}},
    };
    for (const Case& c : cases) {
        // Each expected order is a single move away from a, b, c, d, so no case may start from the
        // result of another.
        Scene::Reset();
        GameObject* parent = GameObject::Create("parent");
        for (const char* name : {"a", "b", "c", "d"})
            GameObject::Create(name, parent);
        parent->Find(c.name)->SetSiblingIndex(c.index);
        EXPECT_EQ(Names(*parent), c.order) << c.name << " to " << c.index;
    }
}

TEST_F(TreeTest, FirstAndLastSiblingAndChangeNotice) {
    GameObject* parent = GameObject::Create("parent");
    auto* watcher = parent->AddComponent<ChildWatcher>();
    for (const char* name : {"a", "b", "c"})
        GameObject::Create(name, parent);
    EXPECT_EQ(watcher->childrenChanged, 3);
    parent->Find("c")->SetAsFirstSibling();
    parent->Find("c")->SetAsFirstSibling();  // already first: no notice
    parent->Find("a")->SetAsLastSibling();
    EXPECT_THAT(Names(*parent), ElementsAre("c", "b", "a"));
    // Three creations, c to the front and a to the back: 3 + 1 + 1 = 5.
    EXPECT_EQ(watcher->childrenChanged, 5);
    EXPECT_EQ(parent->Find("b")->SiblingIndex(), 1);
}

TEST_F(TreeTest, ReparentKeepsWorldPlacementOrLocalPlacement) {
    GameObject* a = GameObject::Create("a");
    a->Transform().SetLocalPosition({100, 50, 0});
    GameObject* b = GameObject::Create("b");
    b->Transform().SetLocalPosition({-20, 10, 0});
    b->Transform().SetLocalScale({2, 2, 1});
    b->Transform().SetLocalRotationZ(90);
    GameObject* child = GameObject::Create("child", a);
    child->Transform().SetLocalPosition({10, 0, 0});

    Vector3 before = child->Transform().Position();
    // With true the world placement is kept: the child stays at (110, 50), and its local values
    // are recomputed to cancel b's offset, scale and turn.
    child->SetParent(b, true);
    Vector3 after = child->Transform().Position();
    // The position passes through b's inverse rotation and scale, so a small rounding error is
    // allowed.
    EXPECT_NEAR(after.x, before.x, 1e-3);
    EXPECT_NEAR(after.y, before.y, 1e-3);
    // The parent scales by 2, so a local scale of 0.5 keeps the world scale at 1.
    EXPECT_FLOAT_EQ(child->Transform().LocalScale().x, 0.5f);
    EXPECT_FLOAT_EQ(child->Transform().RotationZ(), 0.0f);
    EXPECT_EQ(child->Parent(), b);

    Vector3 local = child->Transform().LocalPosition();
    // With false the local values stay as they are and the world placement changes with the
    // parent.
    child->SetParent(a, false);
    EXPECT_EQ(child->Transform().LocalPosition(), local);
    child->SetParent(nullptr);
    EXPECT_EQ(child->Parent(), nullptr);
    // A null parent turns the child into a root beside a and b.
    EXPECT_EQ(Scene::Roots().size(), 3u);
}

TEST_F(TreeTest, ReparentNotifiesAndActivates) {
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    GameObject* shown = GameObject::Create("shown");
    auto* oldWatch = shown->AddComponent<ChildWatcher>();
    GameObject* child = GameObject::Create("child", shown);
    auto* childWatch = child->AddComponent<ChildWatcher>();
    child->AddComponent<Recorder>("child");
    // Drops what setup recorded, so the journal checked below holds only the effects of the two
    // moves.
    TakeJournal();

    // The child's own active flag is never touched; an inactive parent alone disables it, and the
    // move back enables it again.
    child->SetParent(hidden);
    EXPECT_FALSE(child->ActiveInHierarchy());
    child->SetParent(shown);
    EXPECT_THAT(TakeJournal(), ElementsAre("child:OnDisable", "child:OnEnable"));
    EXPECT_EQ(childWatch->parentChanged, 2);
    // One notice for the child's creation, one for its leaving and one for its return. The child's
    // own watcher came after creation and saw just the two moves.
    EXPECT_EQ(oldWatch->childrenChanged, 3);
}

TEST_F(TreeTest, ReparentUnderItselfOrADestroyedObjectIsRefused) {
    TestSupport::LogCapture log;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", a);
    // b is already below a, so this would close a loop. Each of the three refused calls logs one
    // error and leaves the parent as it was.
    a->SetParent(b);
    a->SetParent(a);
    GameObject* gone = GameObject::Create("gone");
    Scene::Destroy(gone);
    b->SetParent(gone);
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_EQ(b->Parent(), a);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 3);
}

TEST_F(TreeTest, FindByNameAndPath) {
    GameObject* ui = GameObject::Create("UI");
    GameObject* menu = GameObject::Create("Menu", ui);
    GameObject* play = GameObject::Create("Play", menu);
    GameObject* hiddenPanel = GameObject::Create("Hidden", ui);
    GameObject* deep = GameObject::Create("Deep", hiddenPanel);
    hiddenPanel->SetActive(false);

    EXPECT_EQ(ui->Find("Menu/Play"), play);
    EXPECT_EQ(ui->Find("Play"), nullptr);  // direct children only without a path
    // Find on an object also goes through inactive children, unlike Scene::Find without its second
    // argument.
    EXPECT_EQ(ui->Find("Hidden/Deep"), deep);
    EXPECT_EQ(ui->Find("Menu/Nope"), nullptr);
    EXPECT_EQ(Scene::Find("Play"), play);
    EXPECT_EQ(Scene::Find("UI/Menu/Play"), play);
    EXPECT_EQ(Scene::Find("/UI/Menu/Play"), play);
    // Deep is active itself but sits under an inactive panel, which is enough to hide it.
    EXPECT_EQ(Scene::Find("Deep"), nullptr);
    EXPECT_EQ(Scene::Find("Deep", true), deep);
    EXPECT_EQ(Scene::Find("UI/Hidden/Deep"), nullptr);
    EXPECT_EQ(play->Path(), "UI/Menu/Play");
}

TEST_F(TreeTest, FindObjectsOfTypeInTreeOrderSkippingInactiveAndDestroyed) {
    GameObject* first = GameObject::Create("first");
    GameObject* second = GameObject::Create("second");
    // Components are added out of tree order on purpose: late comes before second here, yet the
    // search must list a parent ahead of its children.
    GameObject::Create("late", second)->AddComponent<Recorder>("late");
    second->AddComponent<Recorder>("second");
    GameObject::Create("inner", first)->AddComponent<Recorder>("inner");
    first->AddComponent<Recorder>("first");
    GameObject* off = GameObject::Create("off", first);
    off->AddComponent<Recorder>("off");
    off->SetActive(false);
    GameObject* gone = GameObject::Create("gone");
    gone->AddComponent<Recorder>("gone");
    // Not yet processed, but already left out of the results, even when inactive objects are asked
    // for.
    Scene::Destroy(gone);

    auto tags = [](const std::vector<Recorder*>& found) {
        std::vector<std::string> list;
        for (Recorder* r : found)
            list.push_back(r->tag);
        return list;
    };
    EXPECT_THAT(tags(Scene::FindObjectsOfType<Recorder>()), ElementsAre("first", "inner", "second", "late"));
    EXPECT_THAT(tags(Scene::FindObjectsOfType<Recorder>(true)),
                ElementsAre("first", "inner", "off", "second", "late"));
    EXPECT_EQ(Scene::FindObjectOfType<Recorder>()->tag, "first");
    EXPECT_EQ(Scene::FindObjectOfType<ChildWatcher>(), nullptr);
}

TEST_F(TreeTest, ComponentQueriesAndRemoval) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", parent);
    auto* onParent = parent->AddComponent<ChildWatcher>();
    EXPECT_EQ(child->GetComponentInParent<ChildWatcher>(), onParent);
    EXPECT_EQ(parent->GetComponentInChildren<Recorder>(), nullptr);
    auto* added = child->GetOrAddComponent<Recorder>();
    EXPECT_EQ(child->GetOrAddComponent<Recorder>(), added);
    EXPECT_EQ(parent->GetComponentInChildren<Recorder>(), added);
    child->RemoveComponent<Recorder>();
    EXPECT_EQ(child->GetComponent<Recorder>(), nullptr);
    // A removed component is no longer found at once; the component list is checked after the
    // pending destroys have run.
    Scene::ProcessDestroys();
    EXPECT_TRUE(child->AllComponents().empty());
}

TEST_F(TreeTest, CreatedUnderADestroyedParentDiesWithIt) {
    GameObject* parent = GameObject::Create("p");
    Scene::Destroy(parent);
    GameObject* late = GameObject::Create("late", parent);
    auto* recorder = late->AddComponent<Recorder>("late");
    EXPECT_TRUE(late->IsDestroyed());
    EXPECT_TRUE(recorder->IsDestroyed());
    Scene::ProcessDestroys();
    EXPECT_TRUE(Scene::Roots().empty());
    // A component added to an already destroyed object gets no lifecycle calls, so nothing was
    // recorded.
    EXPECT_THAT(TakeJournal(), testing::IsEmpty());
}

}  // namespace
}  // namespace SceneTests
