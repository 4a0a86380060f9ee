#pragma once
// A console row with an on/off switch: green with the knob right while on, grey with it left
// while off; a press runs the record's action and reads the state again.

#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "libs/admin/AdminActions.h"
#include "libs/admin/AdminComponent.h"
#include "libs/admin/IRefreshCheat.h"

namespace VardixGames::Admin {

class AdminToggle : public AdminComponent, public IRefreshCheat {
public:
    static constexpr Engine::Color OnColor = {0, 1, 0, 1};
    static constexpr Engine::Color OffColor = {0.5f, 0.5f, 0.5f, 1};

    Engine::Button* button = nullptr;
    Engine::Image* buttonImage = nullptr;
    Engine::RectTransform* toggle = nullptr;
    float offPosition = 50;
    float onPosition = 220;
    std::shared_ptr<const AdminToggleAction> cheat;

    static AdminToggle* Create(Engine::GameObject* parent);
    void Init(std::shared_ptr<const AdminToggleAction> record);
    void WhenToggle();
    void UpdateState() override;
};

}  // namespace VardixGames::Admin
