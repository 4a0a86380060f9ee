#pragma once
// A console row for a long text: its edit button opens the text in a text window inside the
// console, whose save hands the edited text to the record's setter.

#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "libs/admin/AdminActions.h"
#include "libs/admin/AdminComponent.h"

namespace VardixGames::Admin {

class AdminTextArea : public AdminComponent {
public:
    Engine::Button* editButton = nullptr;
    std::shared_ptr<const AdminTextAreaAction> cheat;

    static AdminTextArea* Create(Engine::GameObject* parent);
    void Init(std::shared_ptr<const AdminTextAreaAction> record);
    void WhenEdit();
    // The setter's verdict is not shown: the text window closes either way.
    void Save(const std::string& text);
};

}  // namespace VardixGames::Admin
