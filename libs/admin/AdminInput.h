#pragma once
// A console row with a one-line text field: a save button appears while the text differs from
// the current value; saving (or Return) hands the text to the setter, and a refused text gives
// way to the current value again.

#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "libs/admin/AdminActions.h"
#include "libs/admin/AdminComponent.h"
#include "libs/admin/IRefreshCheat.h"

namespace VardixGames::Admin {

class AdminInput : public AdminComponent, public IRefreshCheat {
public:
    Engine::InputField* inputField = nullptr;
    Engine::Button* saveButton = nullptr;
    std::shared_ptr<const AdminInputAction> cheat;

    static AdminInput* Create(Engine::GameObject* parent);
    void Init(std::shared_ptr<const AdminInputAction> record);
    void UpdateState() override;
    void WhenInputChanged(const std::string& value);
    void WhenInputSubmit(const std::string& value);
    void WhenSave();

private:
    std::string Current() const;
};

}  // namespace VardixGames::Admin
