/*
 * Builds the row for a long text and links its record to the text window. Create lays out the
 * label and edit button, Init stores the record and must run before a press, and the text window
 * later calls back into Save with the edited text.
 */
#include "libs/admin/AdminTextArea.h"

#include "libs/admin/Admin.h"
#include "libs/admin/AdminLook.h"
#include "libs/admin/AdminPanel.h"
#include "libs/admin/AdminTextAreaPanel.h"

namespace VardixGames::Admin {

AdminTextArea* AdminTextArea::Create(Engine::GameObject* parent) {
    Engine::GameObject* row = AdminLook::ListRow("AdminTextArea", parent);
    auto* component = row->AddComponent<AdminTextArea>();
    component->label =
        AdminLook::Label(AdminLook::Stretch("Label", row, {0, 0}, {0.7f, 1}, AdminLook::Margin), "");
    component->editButton = AdminLook::Button(AdminLook::Stretch("EditButton", row, {0.72f, 0}, {1, 1}, 14),
                                              "Edit", AdminLook::Action);
    return component;
}

void AdminTextArea::Init(std::shared_ptr<const AdminTextAreaAction> record) {
    cheat = std::move(record);
    editButton->OnClick().AddListener(Engine::Action::Bind(this, &AdminTextArea::WhenEdit));
    label->SetText(cheat->name);
}

void AdminTextArea::WhenEdit() {
    // The text window is parented to the console, not to this row, so it covers the whole console;
    // with no console open a press does nothing.
    if (AdminPanel* console = AdminPanel::instance)
        AdminTextAreaPanel::Create(&console->Object())->Init(this);
}

void AdminTextArea::Save(const std::string& text) {
    // The lambda borrows `text` by reference, which holds only while Guard runs it before
    // returning.
    if (cheat->setter)
        Admin::Guard(cheat->name, [this, &text] { cheat->setter(text); });
}

}  // namespace VardixGames::Admin
