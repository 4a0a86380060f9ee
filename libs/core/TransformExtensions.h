#pragma once
// Scene-object helpers: a new child object with a clean placement and a component, moving a
// rectangle back inside the screen, and snapping a scroll view's content to a target.

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace VardixGames::Core {

class TransformExtensions {
public:
    // A new object named `name` under `parent`, at local position 0, scale 1 and no rotation,
    // and its component T (added when missing). Every object carries a UI rectangle already.
    template <typename T>
    static T* CreateSceneObject(Engine::GameObject* parent, const std::string& name) {
        Engine::GameObject* object = Engine::GameObject::Create(name, parent);
        Engine::RectTransform& transform = object->Transform();
        transform.SetLocalScale(Engine::Vector3::One());
        transform.SetLocalRotationZ(0.0f);
        transform.SetLocalPosition({0.0f, 0.0f, 0.0f});
        return object->GetOrAddComponent<T>();
    }
    template <typename T>
    static T* Create2dSceneObject(Engine::GameObject* parent, const std::string& name) {
        return CreateSceneObject<T>(parent, name);
    }

    // Shifts the rectangle's anchored position so that it lies inside a screen of `screenSize`.
    static void MoveToFitOnScreen(Engine::RectTransform& rt, Engine::Vector2 screenSize);

    // After a layout pass, moves the content so that `target` sits on the view's origin.
    static void SnapTo(Engine::ScrollRect& scrollView, const Engine::RectTransform& target);
};

}  // namespace VardixGames::Core
