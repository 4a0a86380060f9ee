/*
 * Builds a button row and connects it to its record. Create makes the objects with an empty
 * caption; Init must follow before a press can arrive, since it stores the record that WhenClick
 * reads.
 */
#include "libs/admin/AdminButton.h"

#include "libs/admin/Admin.h"
#include "libs/admin/AdminLook.h"

namespace VardixGames::Admin {

AdminButton* AdminButton::Create(Engine::GameObject* parent) {
    Engine::GameObject* row = AdminLook::ListRow("AdminButton", parent);
    auto* component = row->AddComponent<AdminButton>();
    Engine::GameObject* press = AdminLook::Stretch("Button", row, {0, 0}, {1, 1}, 6);
    component->button = AdminLook::Button(press, "", AdminLook::Action);
    // Finds the child that AdminLook::Tile names "Label"; the two names must stay equal.
    component->label = press->Find("Label")->GetComponent<Engine::Text>();
    component->label->SetAlignment(Engine::TextAnchor::MiddleCenter);
    return component;
}

void AdminButton::Init(std::shared_ptr<const AdminButtonAction> record) {
    cheat = std::move(record);
    label->SetText(cheat->name);
    button->OnClick().AddListener(Engine::Action::Bind(this, &AdminButton::WhenClick));
}

void AdminButton::WhenClick() {
    // A record without an action makes the press do nothing, instead of logging an empty-function
    // exception through Guard.
    if (cheat->action)
        Admin::Guard(cheat->name, cheat->action);
}

}  // namespace VardixGames::Admin
