/*
 * Builds the live value row and keeps its text current. Init stores the record, shows the value at
 * once and then joins the one-second ticker; OnDestroy leaves it again. The console's Refresh uses
 * the same UpdateState, so both ways read the record's getter.
 */
#include "libs/admin/AdminValue.h"

#include <string>

#include "engine/os/Clipboard.h"
#include "libs/admin/Admin.h"
#include "libs/admin/AdminLook.h"
#include "libs/core/Ticker.h"

namespace VardixGames::Admin {

AdminValue* AdminValue::Create(Engine::GameObject* parent) {
    Engine::GameObject* row = AdminLook::ListRow("AdminValue", parent);
    auto* component = row->AddComponent<AdminValue>();
    component->label =
        AdminLook::Label(AdminLook::Stretch("Label", row, {0, 0}, {0.4f, 1}, AdminLook::Margin), "");
    component->field = AdminLook::Label(AdminLook::Stretch("Value", row, {0.4f, 0}, {0.78f, 1}, 14), "");

    Engine::GameObject* copy = AdminLook::Stretch("CopyButton", row, {0.8f, 0}, {1, 1}, 14);
    AdminLook::Tile(copy, "Copy", AdminLook::Action);
    component->copyBtn = copy->AddComponent<UI::TapHandler>();
    return component;
}

void AdminValue::Init(std::shared_ptr<const AdminValueAction> record) {
    cheat = std::move(record);
    label->SetText(cheat->name);
    copyBtn->onTap.Add(Engine::Action::Bind(this, &AdminValue::WhenCopy));
    // The first read fills the row now, as the ticker's next call may be up to a second away.
    UpdateState();
    Core::Ticker::onEverySecond.Add(Engine::Action::Bind(this, &AdminValue::UpdateState));
}

void AdminValue::UpdateState() {
    // Without a getter the row shows an empty text.
    std::string value;
    if (cheat->getter)
        Admin::Guard(cheat->name, [this, &value] { value = cheat->getter(); });
    field->SetText(value);
}

void AdminValue::WhenCopy() {
    // Copies the text on display without reading the getter again, so the clipboard matches what
    // the user saw.
    Engine::Clipboard::SetText(field->GetText());
}

void AdminValue::OnDestroy() {
    // The ticker outlives the row, and would go on calling UpdateState on a destroyed object.
    // Removal works by building an equal binding, so object and method must match those given in
    // Init.
    Core::Ticker::onEverySecond.Remove(Engine::Action::Bind(this, &AdminValue::UpdateState));
}

}  // namespace VardixGames::Admin
