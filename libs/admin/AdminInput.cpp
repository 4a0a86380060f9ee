/*
 * Shows a record's value in an editable field and passes changed text to the record's setter.
 * Create builds the row, and Init stores the record, attaches the listeners and loads the first
 * value through UpdateState. The getter is asked anew whenever the value is needed, so the row
 * holds no copy to compare against. The save button is hidden after each refresh or save and comes
 * back only through WhenInputChanged.
 */
#include "libs/admin/AdminInput.h"

#include "libs/admin/Admin.h"
#include "libs/admin/AdminLook.h"

namespace VardixGames::Admin {

AdminInput* AdminInput::Create(Engine::GameObject* parent) {
    Engine::GameObject* row = AdminLook::ListRow("AdminInput", parent);
    auto* component = row->AddComponent<AdminInput>();
    component->label =
        AdminLook::Label(AdminLook::Stretch("Label", row, {0, 0}, {0.4f, 1}, AdminLook::Margin), "");

    Engine::GameObject* field = AdminLook::Stretch("InputField", row, {0.4f, 0}, {0.78f, 1}, 14);
    AdminLook::Box(field, AdminLook::Field);
    component->inputField = field->AddComponent<Engine::InputField>();
    component->inputField->SetTextComponent(
        AdminLook::Label(AdminLook::Stretch("Text", field, {0, 0}, {1, 1}, 10), "",
                         Engine::TextAnchor::MiddleLeft, AdminLook::FieldText));

    Engine::GameObject* save = AdminLook::Stretch("SaveButton", row, {0.8f, 0}, {1, 1}, 14);
    component->saveButton = AdminLook::Button(save, "Save", AdminLook::Positive);
    save->SetActive(false);
    return component;
}

void AdminInput::Init(std::shared_ptr<const AdminInputAction> record) {
    cheat = std::move(record);
    label->SetText(cheat->name);
    inputField->OnValueChanged().AddListener(
        Engine::Delegate<void(const std::string&)>::Bind(this, &AdminInput::WhenInputChanged));
    inputField->OnSubmit().AddListener(
        Engine::Delegate<void(const std::string&)>::Bind(this, &AdminInput::WhenInputSubmit));
    saveButton->OnClick().AddListener(Engine::Action::Bind(this, &AdminInput::WhenSave));
    inputField->SetContentType(cheat->contentType);
    // Runs last, so the field ends up with the current value and a hidden save button whatever the
    // steps above set off.
    UpdateState();
}

void AdminInput::UpdateState() {
    // Set without notifying, so a refresh does not count as typing and call WhenInputChanged.
    inputField->SetTextWithoutNotify(Current());
    saveButton->Object().SetActive(false);
}

void AdminInput::WhenInputChanged(const std::string& value) {
    // With a current value of 5, typing 57 shows the button and deleting the 7 hides it again.
    saveButton->Object().SetActive(Current() != value);
}

void AdminInput::WhenInputSubmit(const std::string&) {
    // Return saves even while the button is hidden, so the setter can receive an unchanged text.
    WhenSave();
}

// A record without a setter refuses every value.
void AdminInput::WhenSave() {
    // Stays false when the setter is missing, refuses or throws, and each of these puts the
    // current value back. An accepted text is left as typed, without asking the getter again.
    bool accepted = false;
    if (cheat->setter) {
        const std::string text = inputField->GetText();
        Admin::Guard(cheat->name, [this, &text, &accepted] { accepted = cheat->setter(text); });
    }
    if (!accepted)
        inputField->SetTextWithoutNotify(Current());
    saveButton->Object().SetActive(false);
}

std::string AdminInput::Current() const {
    // A missing or throwing getter yields an empty string, so the row still works.
    std::string value;
    if (cheat->getter)
        Admin::Guard(cheat->name, [this, &value] { value = cheat->getter(); });
    return value;
}

}  // namespace VardixGames::Admin
