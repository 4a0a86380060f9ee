#pragma once
// A console row that runs its record's action when pressed.

#include <memory>

#include "engine/ui/Button.h"
#include "libs/admin/AdminActions.h"
#include "libs/admin/AdminComponent.h"

namespace VardixGames::Admin {

class AdminButton : public AdminComponent {
public:
    Engine::Button* button = nullptr;
    std::shared_ptr<const AdminButtonAction> cheat;

    static AdminButton* Create(Engine::GameObject* parent);
    void Init(std::shared_ptr<const AdminButtonAction> record);
    void WhenClick();
};

}  // namespace VardixGames::Admin
