#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"

namespace Engine {
namespace {

std::vector<Weak<GameObject>>& Pending() {
    static std::vector<Weak<GameObject>>& pending = *new std::vector<Weak<GameObject>>;
    return pending;
}

template <typename Interface>
std::vector<Interface*> ActiveOf(const GameObject& object) {
    std::vector<Interface*> found;
    for (const auto& component : object.AllComponents()) {
        if (auto* match = dynamic_cast<Interface*>(component.get()); match && component->IsActiveAndEnabled())
            found.push_back(match);
    }
    return found;
}

bool HasController(const GameObject& object) {
    return !ActiveOf<ILayoutController>(object).empty();
}

bool HasGroup(const GameObject* object) {
    if (!object)
        return false;
    auto controllers = ActiveOf<ILayoutController>(*object);
    return std::any_of(controllers.begin(), controllers.end(),
                       [](ILayoutController* c) { return c->ControlsChildren(); });
}

int Depth(const GameObject& object) {
    int depth = 0;
    for (const GameObject* o = object.Parent(); o; o = o->Parent())
        ++depth;
    return depth;
}

template <typename Action>
void CalculateBottomUp(GameObject& object, Action action) {
    if (!object.ActiveInHierarchy())
        return;
    auto elements = ActiveOf<ILayoutElement>(object);
    // Subtrees without layout are their own roots, if they have any layout at all.
    if (elements.empty() && !HasGroup(&object))
        return;
    for (GameObject* child : object.Children())
        CalculateBottomUp(*child, action);
    for (ILayoutElement* element : elements)
        action(*element);
}

template <typename Action>
void ControlTopDown(GameObject& object, Action action) {
    if (!object.ActiveInHierarchy())
        return;
    auto controllers = ActiveOf<ILayoutController>(object);
    if (controllers.empty())
        return;
    for (ILayoutController* c : controllers)
        if (c->ControlsItself())
            action(*c);
    for (ILayoutController* c : controllers)
        if (!c->ControlsItself())
            action(*c);
    for (GameObject* child : object.Children())
        ControlTopDown(*child, action);
}

bool rebuilding = false;

void Rebuild(GameObject& root) {
    bool outer = !rebuilding;
    rebuilding = true;
    CalculateBottomUp(root, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    ControlTopDown(root, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    CalculateBottomUp(root, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    ControlTopDown(root, [](ILayoutController& c) { c.SetLayoutVertical(); });
    if (outer)
        rebuilding = false;
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    GameObject* root = &rect.Object();
    while (HasGroup(root->Parent()))
        root = root->Parent();
    if (root == &rect.Object() && !HasController(*root))
        return;
    auto& pending = Pending();
    if (std::find(pending.begin(), pending.end(), root) == pending.end())
        pending.emplace_back(root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    Rebuild(root.Object());
}

void LayoutRebuilder::RebuildDirty() {
    // Sizes set by one pass can dirty nested roots; a few passes settle them, the rest waits a frame.
    for (int pass = 0; pass < 4 && !Pending().empty(); ++pass) {
        std::vector<Weak<GameObject>> roots;
        roots.swap(Pending());
        std::erase_if(roots, [](const Weak<GameObject>& r) { return !r.IsAlive(); });
        std::stable_sort(
            roots.begin(), roots.end(),
            [](const Weak<GameObject>& a, const Weak<GameObject>& b) { return Depth(*a) < Depth(*b); });
        for (const Weak<GameObject>& root : roots) {
            if (GameObject* object = root.Get())
                Rebuild(*object);
        }
    }
}

bool LayoutRebuilder::HasPending() {
    return !Pending().empty();
}

bool LayoutRebuilder::IsLayoutGroup(const GameObject* object) {
    return HasGroup(object);
}

bool LayoutRebuilder::IsRebuilding() {
    return rebuilding;
}

void LayoutRebuilder::Reset() {
    Pending().clear();
}

}  // namespace Engine
