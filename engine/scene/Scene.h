#pragma once
// The one scene: its root objects, queries over the tree, deferred destruction, cloning of
// subtrees and scene loading. The host calls UpdateComponents, ProcessDestroys and
// NotifyApplicationPause at their places in the frame.

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Delegate.h"
#include "engine/scene/GameObject.h"

namespace Engine {

class Scene {
public:
    static std::vector<GameObject*> Roots();

    // By name anywhere in the tree (depth first, the first match), or by a path "Root/child"
    // starting at a root object.
    static GameObject* Find(std::string_view nameOrPath, bool includeInactive = false);
    // Every live component of the type, depth first in child order (the order things are drawn).
    template <typename T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> found;
        for (GameObject* root : Roots())
            for (T* c : root->GetComponentsInChildren<T>(includeInactive))
                found.push_back(c);
        return found;
    }
    template <typename T>
    static T* FindObjectOfType(bool includeInactive = false) {
        for (GameObject* root : Roots())
            if (T* c = root->GetComponentInChildren<T>(includeInactive))
                return c;
        return nullptr;
    }

    // Marks the object (and its subtree) destroyed and ends its lifetime now; OnDisable, OnDestroy
    // and the removal follow at the end of the frame. Null or already destroyed: nothing happens.
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);

    // Copies the subtree of `original` with its components (Component::Clone) as the last child of
    // `parent`; the copy keeps the original's local placement and active flag.
    static GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
    // The same for a component's object; returns the copy's matching component.
    template <typename T>
    static T* Instantiate(const T& original, GameObject* parent = nullptr);

    // Root objects marked so are kept when another scene is loaded.
    static void DontDestroyOnLoad(GameObject* object);

    // Scenes are builder functions by name. Load replaces every object not kept with the scene's
    // contents at the end of the current frame.
    static void RegisterScene(const std::string& name, const Action& builder);
    static void Load(const std::string& name);
    static const std::string& LoadedName();

    // Frame steps, in the host's order.
    static void UpdateComponents();
    static void ProcessDestroys();
    static void NotifyApplicationPause(bool paused);

    // Tears everything down at once (tests): every object is destroyed with its callbacks.
    static void Reset();

private:
    friend class GameObject;
    friend class Component;

    static GameObject& HiddenRoot();
    static void Register(Component* component);
    static GameObject* InstantiateWithMap(const GameObject& original, GameObject* parent, CloneMap& map);
    static std::unique_ptr<GameObject> CloneSubtree(const GameObject& original, CloneMap& map);
    static void DestroyNow(GameObject* object);
    static void DestroyNow(Component* component);
};

}  // namespace Engine

#include "engine/scene/CloneMap.h"

template <typename T>
T* Engine::Scene::Instantiate(const T& original, GameObject* parent) {
    CloneMap map;
    InstantiateWithMap(original.Object(), parent, map);
    T* copy = map.Find(const_cast<T*>(&original));
    return copy == &original ? nullptr : copy;
}
