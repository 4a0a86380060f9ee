#pragma once
// Base of every behaviour attached to a GameObject. The scene calls the lifecycle hooks:
// Awake and OnEnable when the component first becomes active, Start before its first Update,
// OnDisable when it or its object stops being active, OnDestroy at the end of the frame it was
// destroyed in.

#include <cstddef>
#include <memory>

#include "engine/base/Lifetime.h"

namespace Engine {

class CloneMap;
class GameObject;
class RectTransform;

class Component {
public:
    Component() = default;
    virtual ~Component();
    Component& operator=(const Component&) = delete;

    GameObject& Object() const { return *owner_; }
    RectTransform& Transform() const;

    // A disabled component gets no Update; switching runs OnEnable/OnDisable when its object is active.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and not destroyed.
    bool IsActiveAndEnabled() const { return enabledCalled_ && !destroyed_; }

    // True from the moment it (or its object) is destroyed, before it is removed at the end of the frame.
    bool IsDestroyed() const { return destroyed_; }
    Engine::LifeWatch LifeWatch() const { return lifetime_.Watch(); }

    // Instantiate copies components through this hook; return nullptr for a component that cannot
    // be copied. The usual body: return std::make_unique<MyComponent>(*this);
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    // After a clone, points references into the copied subtree at the copies (see CloneMap).
    virtual void RemapReferences(const CloneMap&) {}

protected:
    // Copies only what a component carries for every type (the enabled flag); a clone is a new
    // object with its own lifetime and lifecycle.
    Component(const Component& other) : enabled_(other.enabled_) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    // The rectangle of this object changed size or shape (its own or its parent's size changed).
    virtual void OnRectTransformDimensionsChange() {}
    // A child was added, removed or moved among its siblings.
    virtual void OnTransformChildrenChanged() {}
    virtual void OnTransformParentChanged() {}

private:
    friend class GameObject;
    friend class Scene;

    void RunActivation();    // Awake if due, then OnEnable if enabled
    void RunDeactivation();  // OnDisable if OnEnable ran

    GameObject* owner_ = nullptr;
    Lifetime lifetime_;
    std::size_t registryIndex_ = 0;  // place in the scene's creation-order list
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledCalled_ = false;
    bool started_ = false;
    bool destroyed_ = false;
};

}  // namespace Engine
