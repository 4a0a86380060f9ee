#pragma once
// A console row showing a live value, read again every second, with a button that copies it.

#include <memory>

#include "libs/admin/AdminActions.h"
#include "libs/admin/AdminComponent.h"
#include "libs/admin/IRefreshCheat.h"
#include "libs/ui/TapHandler.h"

namespace VardixGames::Admin {

class AdminValue : public AdminComponent, public IRefreshCheat {
public:
    Engine::Text* field = nullptr;
    UI::TapHandler* copyBtn = nullptr;
    std::shared_ptr<const AdminValueAction> cheat;

    static AdminValue* Create(Engine::GameObject* parent);
    void Init(std::shared_ptr<const AdminValueAction> record);
    void UpdateState() override;
    void WhenCopy();

protected:
    void OnDestroy() override;
};

}  // namespace VardixGames::Admin
