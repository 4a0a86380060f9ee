#pragma once
// One tab of the bottom menu: its icon, the look of a usable or a locked tab, and what a tap does.

#include "engine/base/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {
class GameObject;
}

namespace Game {

class BottomMenuElement : public Engine::Component, public Engine::IPointerClickHandler {
public:
    static constexpr float RiseSeconds = 0.5f;

    Engine::Weak<Engine::Image> ActiveIcon;
    Engine::Weak<Engine::GameObject> ActiveState;
    Engine::Weak<Engine::GameObject> LockState;
    Engine::Action onClickAction;

    // A tab named `name` under `parent` showing the emoji as its icon.
    static BottomMenuElement* Build(const char* name, Engine::GameObject* parent, const char* emoji);

    void SetData(bool isActive, Engine::Action onClick = {});
    // The icon rises to mark the tab of the screen on top.
    void SetActive();

    void OnPointerClick(Engine::PointerEventData& data) override;
};

}  // namespace Game
