#include "engine/scene/Scene.h"

#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/Log.h"

namespace Engine {

namespace {

struct PendingDestroy {
    GameObject* object = nullptr;
    Component* component = nullptr;
};

struct SceneState {
    std::unique_ptr<GameObject> root;
    std::vector<Component*> components;  // creation order; null where one was removed
    bool componentsHaveGaps = false;
    std::vector<PendingDestroy> destroyQueue;
    std::unordered_map<std::string, Action> scenes;
    std::string loadedName;
    std::optional<std::string> pendingLoad;
};

// Never freed: components may still reach the scene while other statics are torn down at exit.
SceneState& State() {
    static SceneState* state = new SceneState;
    return *state;
}

template <typename F>
void ForEachInSubtree(GameObject& object, F&& visit) {
    visit(object);
    for (GameObject* child : object.Children())
        ForEachInSubtree(*child, visit);
}

}  // namespace

GameObject& Scene::HiddenRoot() {
    SceneState& state = State();
    if (!state.root) {
        state.root = std::make_unique<GameObject>(GameObject::PrivateTag{}, "");
        state.root->activeInHierarchy_ = true;
    }
    return *state.root;
}

std::vector<GameObject*> Scene::Roots() {
    return HiddenRoot().Children();
}

GameObject* Scene::Find(std::string_view nameOrPath, bool includeInactive) {
    auto visible = [includeInactive](const GameObject* o) {
        return o && !o->IsDestroyed() && (includeInactive || o->ActiveInHierarchy());
    };
    if (nameOrPath.starts_with('/'))
        nameOrPath.remove_prefix(1);
    if (nameOrPath.find('/') != std::string_view::npos) {
        GameObject* found = HiddenRoot().Find(nameOrPath);
        return visible(found) ? found : nullptr;
    }
    std::vector<GameObject*> stack;
    auto roots = Roots();
    stack.assign(roots.rbegin(), roots.rend());
    while (!stack.empty()) {
        GameObject* object = stack.back();
        stack.pop_back();
        if (!visible(object))
            continue;
        if (object->Name() == nameOrPath)
            return object;
        for (int i = object->ChildCount() - 1; i >= 0; --i)
            stack.push_back(object->Child(i));
    }
    return nullptr;
}

void Scene::Destroy(GameObject* object) {
    if (!object || object->destroyed_ || object == State().root.get())
        return;
    object->MarkDestroyed();
    State().destroyQueue.push_back({object, nullptr});
}

void Scene::Destroy(Component* component) {
    if (!component || component->destroyed_)
        return;
    component->destroyed_ = true;
    component->lifetime_.End();
    State().destroyQueue.push_back({nullptr, component});
}

GameObject* Scene::Instantiate(const GameObject& original, GameObject* parent) {
    CloneMap map;
    return InstantiateWithMap(original, parent, map);
}

GameObject* Scene::InstantiateWithMap(const GameObject& original, GameObject* parent, CloneMap& map) {
    if (original.destroyed_) {
        Log::Error("Instantiate: " + original.name_ + " is destroyed");
        return nullptr;
    }
    std::unique_ptr<GameObject> copy = CloneSubtree(original, map);
    GameObject* raw = copy.get();
    ForEachInSubtree(*raw, [&map](GameObject& o) {
        for (const auto& c : o.components_)
            c->RemapReferences(map);
    });
    GameObject* target = parent ? parent : &HiddenRoot();
    if (target->destroyed_)
        raw->MarkDestroyed();
    target->AdoptChild(std::move(copy), target->ChildCount());
    target->NotifyChildrenChanged();
    raw->RefreshActiveInHierarchy();
    return raw;
}

std::unique_ptr<GameObject> Scene::CloneSubtree(const GameObject& original, CloneMap& map) {
    auto copy = std::make_unique<GameObject>(GameObject::PrivateTag{}, original.name_);
    copy->layer_ = original.layer_;
    copy->activeSelf_ = original.activeSelf_;
    copy->transform_.CopyPlacementFrom(original.transform_);
    map.Add(&original, copy.get());
    for (const auto& component : original.components_) {
        if (component->destroyed_)
            continue;
        std::unique_ptr<Component> clone = component->Clone();
        if (!clone) {
            Log::Error("Instantiate: a component of " + original.Path() + " cannot be cloned");
            continue;
        }
        clone->owner_ = copy.get();
        map.Add(component.get(), clone.get());
        Register(clone.get());
        copy->components_.push_back(std::move(clone));
    }
    for (const auto& child : original.children_) {
        if (child->destroyed_)
            continue;
        copy->AdoptChild(CloneSubtree(*child, map), copy->ChildCount());
    }
    return copy;
}

void Scene::DontDestroyOnLoad(GameObject* object) {
    if (object)
        object->Root()->survivesReload_ = true;
}

void Scene::RegisterScene(const std::string& name, const Action& builder) {
    State().scenes[name] = builder;
}

void Scene::Load(const std::string& name) {
    if (!State().scenes.contains(name)) {
        Log::Error("Scene " + name + " is not registered");
        return;
    }
    State().pendingLoad = name;
}

const std::string& Scene::LoadedName() {
    return State().loadedName;
}

void Scene::Register(Component* component) {
    auto& list = State().components;
    component->registryIndex_ = list.size();
    list.push_back(component);
}

void Scene::UpdateComponents() {
    auto& list = State().components;
    // Components made during this step start and update from the next frame on.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (c && !c->started_ && c->enabledCalled_ && !c->destroyed_) {
            c->started_ = true;
            c->Start();
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (c && c->started_ && c->enabledCalled_ && !c->destroyed_)
            c->Update();
    }
}

void Scene::NotifyApplicationPause(bool paused) {
    auto& list = State().components;
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (c && c->enabledCalled_ && !c->destroyed_)
            c->OnApplicationPause(paused);
    }
}

void Scene::DestroyNow(Component* component) {
    component->RunDeactivation();
    if (component->awoken_)
        component->OnDestroy();
    GameObject& owner = *component->owner_;
    auto& list = State().components;
    list[component->registryIndex_] = nullptr;
    State().componentsHaveGaps = true;
    std::erase_if(owner.components_,
                  [component](const std::unique_ptr<Component>& c) { return c.get() == component; });
}

void Scene::DestroyNow(GameObject* object) {
    // Every OnDisable of the subtree runs before any OnDestroy, as when a screen closes.
    ForEachInSubtree(*object, [](GameObject& o) {
        o.activeInHierarchy_ = false;
        for (std::size_t i = 0; i < o.components_.size(); ++i)
            o.components_[i]->RunDeactivation();
    });
    ForEachInSubtree(*object, [](GameObject& o) {
        for (std::size_t i = 0; i < o.components_.size(); ++i) {
            Component* c = o.components_[i].get();
            if (c->awoken_) {
                c->awoken_ = false;
                c->OnDestroy();
            }
        }
    });
    auto& list = State().components;
    ForEachInSubtree(*object, [&list](GameObject& o) {
        for (const auto& c : o.components_)
            list[c->registryIndex_] = nullptr;
    });
    State().componentsHaveGaps = true;
    GameObject* parent = object->parent_;
    std::unique_ptr<GameObject> owned = parent->ReleaseChild(object);
    parent->NotifyChildrenChanged();
}

void Scene::ProcessDestroys() {
    SceneState& state = State();
    // Callbacks may destroy more: each round handles what the previous one queued.
    while (!state.destroyQueue.empty()) {
        std::vector<PendingDestroy> batch;
        batch.swap(state.destroyQueue);
        std::unordered_set<const GameObject*> objects;
        for (const auto& entry : batch)
            if (entry.object)
                objects.insert(entry.object);
        auto coveredByAncestor = [&objects](const GameObject* o) {
            for (const GameObject* p = o; p; p = p->parent_)
                if (objects.contains(p))
                    return true;
            return false;
        };
        for (const auto& entry : batch) {
            if (entry.object) {
                if (!coveredByAncestor(entry.object->parent_))
                    DestroyNow(entry.object);
            } else if (!coveredByAncestor(entry.component->owner_)) {
                DestroyNow(entry.component);
            }
        }
    }
    if (state.componentsHaveGaps) {
        std::erase(state.components, nullptr);
        for (std::size_t i = 0; i < state.components.size(); ++i)
            state.components[i]->registryIndex_ = i;
        state.componentsHaveGaps = false;
    }
    if (state.pendingLoad) {
        std::string name = std::move(*state.pendingLoad);
        state.pendingLoad.reset();
        for (GameObject* root : Roots())
            if (!root->survivesReload_)
                Destroy(root);
        ProcessDestroys();
        state.loadedName = name;
        if (const Action& builder = state.scenes[name]; builder.IsAlive())
            builder();
    }
}

void Scene::Reset() {
    SceneState& state = State();
    state.pendingLoad.reset();
    // Teardown callbacks may build new objects; a few rounds catch those, then the rest goes silently.
    for (int round = 0; round < 4 && !Roots().empty(); ++round) {
        for (GameObject* root : Roots())
            Destroy(root);
        ProcessDestroys();
    }
    state.root.reset();
    state.components.clear();
    state.componentsHaveGaps = false;
    state.destroyQueue.clear();
    state.scenes.clear();
    state.loadedName.clear();
}

}  // namespace Engine
