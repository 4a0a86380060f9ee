/*
 * Keeps the scene tree: an object owns its children and components through unique_ptr, and roots
 * hang under Scene::HiddenRoot, so a move is a release from one child list and an insertion into
 * another. Links and flags are updated before the component hooks that report them run, because
 * hooks may change the tree again. Activity changes are collected over a whole subtree first, then
 * announced. Destruction only marks here: objects and components stay in their lists with their
 * lifetimes ended.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace Engine {

GameObject::GameObject(PrivateTag, std::string name) : name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    GameObject* target = parent ? parent : &Scene::HiddenRoot();
    auto object = std::make_unique<GameObject>(PrivateTag{}, std::move(name));
    GameObject* raw = object.get();
    // Under a destroyed parent the object is born destroyed and goes with it.
    if (target->destroyed_)
        raw->MarkDestroyed();
    target->AdoptChild(std::move(object), target->ChildCount());
    target->NotifyChildrenChanged();
    raw->activeInHierarchy_ = target->activeInHierarchy_ && !raw->destroyed_;
    return raw;
}

void GameObject::SetLayerRecursive(int layer) {
    layer_ = layer;
    for (const auto& child : children_)
        child->SetLayerRecursive(layer);
}

GameObject* GameObject::Parent() const {
    return parent_ == &Scene::HiddenRoot() ? nullptr : parent_;
}

GameObject* GameObject::Root() {
    GameObject* object = this;
    while (object->Parent())
        object = object->Parent();
    return object;
}

GameObject* GameObject::Child(int index) const {
    if (index < 0 || index >= ChildCount())
        return nullptr;
    return children_[static_cast<std::size_t>(index)].get();
}

std::vector<GameObject*> GameObject::Children() const {
    std::vector<GameObject*> list;
    list.reserve(children_.size());
    for (const auto& child : children_)
        list.push_back(child.get());
    return list;
}

bool GameObject::IsDescendantOf(const GameObject& ancestor) const {
    // Walks parent_ rather than Parent(), so the hidden root counts as an ancestor too.
    for (const GameObject* p = parent_; p; p = p->parent_)
        if (p == &ancestor)
            return true;
    return false;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    GameObject* target = parent ? parent : &Scene::HiddenRoot();
    // Already under that parent: the sibling order stays as it is and no hook runs.
    if (target == parent_)
        return;
    if (destroyed_ || target->destroyed_) {
        Log::Error("SetParent: " + name_ + " or its new parent is destroyed");
        return;
    }
    // A cycle would cut the subtree off from the hidden root and make upward walks such as Root
    // endless.
    if (target == this || target->IsDescendantOf(*this)) {
        Log::Error("SetParent: " + name_ + " cannot become a child of itself or of its own child");
        return;
    }
    // Read before the move, while the old parent still determines the world values.
    Vector3 worldPosition = transform_.Position();
    float worldRotation = transform_.RotationZ();
    Vector3 worldScale = transform_.LossyScale();

    GameObject* oldParent = parent_;
    target->AdoptChild(oldParent->ReleaseChild(this), target->ChildCount());

    if (worldPositionStays) {
        RectTransform* newParent = transform_.Parent();
        Vector3 parentScale = newParent ? newParent->LossyScale() : Vector3::One();
        // A world scale of 6 under a parent scale of 2 becomes a local 3; under a parent scale of
        // 0 the 6 is kept, avoiding a division by zero.
        auto divide = [](float value, float by) { return by == 0.0f ? value : value / by; };
        transform_.SetLocalScale({divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                                  divide(worldScale.z, parentScale.z)});
        transform_.SetLocalRotationZ(worldRotation - (newParent ? newParent->RotationZ() : 0.0f));
        transform_.SetPosition(worldPosition);
    }
    // Hooks wait until links and placement are final. Activity is refreshed last, so these hooks
    // run before the move's own activation changes.
    oldParent->NotifyChildrenChanged();
    target->NotifyChildrenChanged();
    NotifyParentChanged();
    NotifyDimensionsChanged();
    RefreshActiveInHierarchy();
}

int GameObject::SiblingIndex() const {
    // Needs a parent; roots have one too, the hidden root, so their order is tracked the same way.
    const auto& siblings = parent_->children_;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this)
            return static_cast<int>(i);
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    auto& siblings = parent_->children_;
    int last = static_cast<int>(siblings.size()) - 1;
    int to = std::clamp(index, 0, last);
    int from = SiblingIndex();
    if (to == from)
        return;
    auto begin = siblings.begin();
    // Shifts only the siblings between the two places. From A B C D, moving A to 2 gives B C A D;
    // moving D to 1 gives A D B C.
    if (from < to)
        std::rotate(begin + from, begin + from + 1, begin + to + 1);
    else
        std::rotate(begin + to, begin + from, begin + from + 1);
    parent_->NotifyChildrenChanged();
}

void GameObject::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(parent_->children_.size()) - 1);
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* current = this;
    while (current) {
        // For "a/b" the first pass picks child a and leaves "b", and the second returns the match.
        // Among equal names the first live child is taken without backtracking, so b under a
        // second a is not found. A missing step makes current null and ends the loop.
        std::size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& child : current->children_) {
            if (!child->destroyed_ && child->name_ == name) {
                next = child.get();
                break;
            }
        }
        if (slash == std::string_view::npos)
            return const_cast<GameObject*>(next);
        current = next;
        path.remove_prefix(slash + 1);
    }
    return nullptr;
}

std::string GameObject::Path() const {
    GameObject* parent = Parent();
    return parent ? parent->Path() + "/" + name_ : name_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active)
        return;
    activeSelf_ = active;
    // Under an inactive parent only activeSelf_ changes; the refresh finds the hierarchy flag
    // already false and calls no hook.
    RefreshActiveInHierarchy();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // Must come before RunActivation, which reads the owner's activity. On an inactive object that
    // call does nothing, and Awake waits until the object becomes active.
    raw->owner_ = this;
    components_.push_back(std::move(component));
    Scene::Register(raw);
    // A component added to a destroyed object is born destroyed and gets neither Awake nor
    // OnEnable.
    if (destroyed_) {
        raw->destroyed_ = true;
        raw->lifetime_.End();
        return;
    }
    raw->RunActivation();
}

void GameObject::DestroyComponent(Component* component) {
    Scene::Destroy(component);
}

void GameObject::AdoptChild(std::unique_ptr<GameObject> child, int index) {
    child->parent_ = this;
    children_.insert(children_.begin() + index, std::move(child));
}

std::unique_ptr<GameObject> GameObject::ReleaseChild(GameObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const std::unique_ptr<GameObject>& c) { return c.get() == child; });
    // The child must be in this list. Ownership is moved out before the erase, which would
    // otherwise delete the object.
    std::unique_ptr<GameObject> released = std::move(*it);
    children_.erase(it);
    released->parent_ = nullptr;
    return released;
}

void GameObject::RefreshActiveInHierarchy() {
    bool parentActive = parent_ && parent_->activeInHierarchy_;
    std::vector<GameObject*> changed;
    CollectActivationChanges(parentActive, changed);
    // Callbacks run after every flag is set, parents before children; a callback that changes the
    // tree again is seen by the checks inside RunActivation/RunDeactivation.
    for (GameObject* object : changed) {
        // Indexed, with the size read again each time, because a hook may add components and
        // reallocate the vector.
        for (std::size_t i = 0; i < object->components_.size(); ++i) {
            Component* c = object->components_[i].get();
            if (object->activeInHierarchy_)
                c->RunActivation();
            else
                c->RunDeactivation();
        }
    }
}

void GameObject::CollectActivationChanges(bool parentActive, std::vector<GameObject*>& changed) {
    bool active = parentActive && activeSelf_ && !destroyed_;
    // An unchanged flag ends the descent, since the children's flags depend on it. If a child was
    // switched off earlier, deactivating its parent skips that child's branch and OnDisable is not
    // repeated.
    if (active == activeInHierarchy_)
        return;
    activeInHierarchy_ = active;
    changed.push_back(this);
    for (const auto& child : children_)
        child->CollectActivationChanges(active, changed);
}

void GameObject::NotifyChildrenChanged() {
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (Component* c = components_[i].get(); !c->destroyed_)
            c->OnTransformChildrenChanged();
}

void GameObject::NotifyParentChanged() {
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (Component* c = components_[i].get(); !c->destroyed_)
            c->OnTransformParentChanged();
    // Descendants are told as well, since their chain of ancestors changed even though their
    // direct parent did not.
    for (std::size_t i = 0; i < children_.size(); ++i)
        children_[i]->NotifyParentChanged();
}

void GameObject::NotifyDimensionsChanged() {
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (Component* c = components_[i].get(); !c->destroyed_)
            c->OnRectTransformDimensionsChange();
    for (std::size_t i = 0; i < children_.size(); ++i)
        children_[i]->NotifyDimensionsChanged();
}

// Calls no component hook and frees nothing. The whole subtree is flagged at once, so lookups such
// as Find and GetComponent skip it while it is still in the tree.
void GameObject::MarkDestroyed() {
    destroyed_ = true;
    lifetime_.End();
    for (const auto& c : components_) {
        c->destroyed_ = true;
        c->lifetime_.End();
    }
    for (const auto& child : children_)
        child->MarkDestroyed();
}

}  // namespace Engine
