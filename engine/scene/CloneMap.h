#pragma once
// What Instantiate copied: each original object and component of the template subtree mapped to
// its copy. Components use it in RemapReferences so a cloned row points at its own children.

#include <type_traits>
#include <unordered_map>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Weak.h"

namespace Engine {

class CloneMap {
public:
    // The copy of `original` when it lies in the cloned subtree, else `original` itself.
    template <typename T>
    T* Find(T* original) const {
        if (!original)
            return nullptr;
        if constexpr (std::is_base_of_v<GameObject, T>) {
            auto it = objects_.find(original);
            return it == objects_.end() ? original : it->second;
        } else if constexpr (std::is_base_of_v<RectTransform, T>) {
            GameObject* copy = Find(&original->Object());
            return &copy->Transform();
        } else {
            static_assert(std::is_base_of_v<Component, T>, "only scene objects and components are cloned");
            auto it = components_.find(original);
            return it == components_.end() ? original : dynamic_cast<T*>(it->second);
        }
    }
    template <typename T>
    void Remap(T*& pointer) const {
        pointer = Find(pointer);
    }
    template <typename T>
    void Remap(Weak<T>& handle) const {
        if (handle.IsAlive())
            handle = Weak<T>(Find(handle.Get()));
    }

    void Add(const GameObject* original, GameObject* copy) { objects_[original] = copy; }
    void Add(const Component* original, Component* copy) { components_[original] = copy; }

private:
    std::unordered_map<const GameObject*, GameObject*> objects_;
    std::unordered_map<const Component*, Component*> components_;
};

}  // namespace Engine
