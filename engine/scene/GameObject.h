#pragma once
// A node of the scene tree: a name, a RectTransform, ordered children and components. Objects
// are made with Create and owned by the scene; Scene::Destroy removes them at the end of the frame.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"

namespace Engine {

class GameObject {
public:
    // A new active object, last child of `parent` (a root of the scene without one).
    static GameObject* Create(std::string name, GameObject* parent = nullptr);

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    void SetLayerRecursive(int layer);

    RectTransform& Transform() { return transform_; }
    const RectTransform& Transform() const { return transform_; }

    // Tree. Parent() is null for a root.
    GameObject* Parent() const;
    GameObject* Root();
    int ChildCount() const { return static_cast<int>(children_.size()); }
    GameObject* Child(int index) const;
    std::vector<GameObject*> Children() const;
    // True when `ancestor` is this object's parent, grandparent, and so on.
    bool IsDescendantOf(const GameObject& ancestor) const;
    // Moves under `parent` (null: to the roots) as its last child. With worldPositionStays the
    // world position, rotation and scale are kept; otherwise the local placement is.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped to the valid range
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // A direct child by name, or a descendant by a path of names "a/b/c"; inactive ones included.
    GameObject* Find(std::string_view path) const;
    // "Root/child/grandchild".
    std::string Path() const;

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    bool IsDestroyed() const { return destroyed_; }
    Engine::LifeWatch LifeWatch() const { return lifetime_.Watch(); }

    // Components. A component added to an active object is awake and enabled on return.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* match = dynamic_cast<T*>(c.get()); match && !c->destroyed_)
                return match;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (auto* match = dynamic_cast<T*>(c.get()); match && !c->destroyed_)
                found.push_back(match);
        return found;
    }
    template <typename T>
    T* GetOrAddComponent() {
        if (T* existing = GetComponent<T>())
            return existing;
        return AddComponent<T>();
    }
    // Destroys the first component of the type, if any (at the end of the frame).
    template <typename T>
    void RemoveComponent() {
        if (T* existing = GetComponent<T>())
            DestroyComponent(existing);
    }
    // This object's and its descendants' components, depth first in child order.
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        auto found = GetComponentsInChildren<T>(includeInactive);
        return found.empty() ? nullptr : found.front();
    }
    // The nearest component of the type on this object or an ancestor.
    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->Parent())
            if (T* match = o->GetComponent<T>())
                return match;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& AllComponents() const { return components_; }

private:
    friend class Scene;
    friend class RectTransform;
    struct PrivateTag {};

public:
    GameObject(PrivateTag, std::string name);

private:
    template <typename T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_)
            return;
        if (destroyed_)
            return;
        for (T* c : GetComponents<T>())
            found.push_back(c);
        for (const auto& child : children_)
            child->CollectInChildren(found, includeInactive);
    }

    void Attach(std::unique_ptr<Component> component);
    static void DestroyComponent(Component* component);
    void AdoptChild(std::unique_ptr<GameObject> child, int index);
    std::unique_ptr<GameObject> ReleaseChild(GameObject* child);
    // Brings activeInHierarchy of this subtree in line with the parent and runs the callbacks.
    void RefreshActiveInHierarchy();
    void CollectActivationChanges(bool parentActive, std::vector<GameObject*>& changed);
    void NotifyChildrenChanged();
    void NotifyParentChanged();
    void NotifyDimensionsChanged();
    void MarkDestroyed();

    std::string name_;
    int layer_ = 0;
    RectTransform transform_;
    GameObject* parent_ = nullptr;  // the scene's hidden root for a root object
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Lifetime lifetime_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyed_ = false;
    bool survivesReload_ = false;
};

}  // namespace Engine
