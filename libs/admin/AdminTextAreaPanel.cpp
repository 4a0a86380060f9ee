/*
 * Builds the text window and moves text between a record, the field and the clipboard. Create
 * makes the widgets, then one of Init or InitText fills them: Init reads the row's getter and
 * remembers the row for saving, InitText takes a ready text and leaves no row. Both end in
 * WireShown, which connects the buttons and hides those that make no sense for a read-only text.
 * Saving goes back through the remembered row and then closes the window.
 */
#include "libs/admin/AdminTextAreaPanel.h"

#include "engine/os/Clipboard.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "libs/admin/Admin.h"
#include "libs/admin/AdminLook.h"
#include "libs/admin/AdminTextArea.h"

namespace VardixGames::Admin {

namespace {

constexpr float kHeaderHeight = 120;
constexpr float kButtonsHeight = 130;

// The scrolled content itself carries the field, so the press area grows with the text.
Engine::InputField* ScrolledTextField(Engine::GameObject* box) {
    Engine::GameObject* content = AdminLook::ScrolledColumn(
        AdminLook::Stretch("Scroll", box, {0, 0}, {1, 1}, 10), "TextArea", {12, 12, 12, 12}, 0);
    // Catches the presses that give the field the keyboard.
    content->AddComponent<Engine::Image>()->SetColor(Engine::Color::Clear());
    auto* field = content->AddComponent<Engine::InputField>();
    field->SetLineType(Engine::InputField::LineType::MultiLineNewline);

    Engine::Text* text = AdminLook::Label(Engine::GameObject::Create("Text", content), "",
                                          Engine::TextAnchor::UpperLeft, AdminLook::FieldText);
    // Best fit would shrink a long text to its box. A fixed size, wrapped lines and vertical
    // overflow let the text grow downwards instead, and the column scrolls it.
    text->SetBestFit(false);
    text->SetFontSize(30);
    text->SetHorizontalOverflow(Engine::HorizontalWrapMode::Wrap);
    text->SetVerticalOverflow(Engine::VerticalWrapMode::Overflow);
    field->SetTextComponent(text);
    return field;
}

}  // namespace

AdminTextAreaPanel* AdminTextAreaPanel::Create(Engine::GameObject* parent) {
    Engine::GameObject* root = AdminLook::Stretch("AdminTextAreaPanel", parent, {0, 0}, {1, 1});
    if (!parent)
        AdminLook::ScreenCanvas(root);
    // The backdrop takes every press, so nothing below the text window can be worked.
    root->AddComponent<Engine::Image>()->SetColor({0, 0, 0, 0.6f});
    auto* panel = root->AddComponent<AdminTextAreaPanel>();

    Engine::GameObject* window = AdminLook::Stretch("Window", root, {0, 0}, {1, 1}, 40);
    AdminLook::Box(window, AdminLook::Panel);
    Engine::GameObject* head = AdminLook::Stretch("Header", window, {0, 1}, {1, 1});
    // The header's anchors lie on the window's top edge, so its height is made by this offset:
    // from -120 up to 0.
    head->Transform().SetOffsetMin({AdminLook::Margin, -kHeaderHeight});
    panel->header = AdminLook::Label(head, "", Engine::TextAnchor::MiddleCenter);

    Engine::GameObject* box = AdminLook::Stretch("TextBox", window, {0, 0}, {1, 1}, AdminLook::Margin);
    // The even inset from Stretch is replaced above and below: the box starts 130 units up, clear
    // of the buttons, and ends 120 units down, clear of the header.
    box->Transform().SetOffsetMin({AdminLook::Margin, kButtonsHeight});
    box->Transform().SetOffsetMax({-AdminLook::Margin, -kHeaderHeight});
    AdminLook::Box(box, AdminLook::Field);
    panel->textArea = ScrolledTextField(box);

    // Pairs each button's look with the member that receives it, so one loop can build them and
    // store each through its member pointer.
    struct Place {
        const char* name;
        const char* caption;
        Engine::Color color;
        Engine::Button* AdminTextAreaPanel::*button;
    };
    const Place places[] = {
        {"SaveButton", "Save", AdminLook::Positive, &AdminTextAreaPanel::saveBtn},
        {"PasteButton", "Paste", AdminLook::Action, &AdminTextAreaPanel::pasteBtn},
        {"CopyButton", "Copy", AdminLook::Action, &AdminTextAreaPanel::copyBtn},
        {"CloseButton", "Close", AdminLook::Header, &AdminTextAreaPanel::closeBtn},
    };
    // Four places give each button a quarter of the window's width; the second, with i = 1, spans
    // 0.25 to 0.5. A further entry in the table narrows them by itself.
    const float width = 1.0f / std::size(places);
    for (std::size_t i = 0; i < std::size(places); ++i) {
        Engine::GameObject* object =
            AdminLook::Stretch(places[i].name, window, {width * i, 0}, {width * (i + 1), 0});
        // The anchors have no height of their own, so the offsets set it: from 20 to 110 above the
        // window's bottom edge, 90 units tall, with 12 units free at each side.
        object->Transform().SetOffsetMin({12, 20});
        object->Transform().SetOffsetMax({-12, kButtonsHeight - 20});
        panel->*places[i].button = AdminLook::Button(object, places[i].caption, places[i].color);
    }
    return panel;
}

void AdminTextAreaPanel::Init(AdminTextArea* row) {
    // Held weakly because the row can be destroyed while this window is open; WhenSave checks for
    // that.
    component = Engine::Weak<AdminTextArea>(row);
    header->SetText(row->cheat->name);
    // Stays empty when the record has no getter, and the window then opens with an empty field.
    std::string text;
    if (row->cheat->getter)
        Admin::Guard(row->cheat->name, [row, &text] { text = row->cheat->getter(); });
    // Filling the field is not an edit by the user, so its change listeners are left out of it.
    textArea->SetTextWithoutNotify(text);
    WireShown(row->cheat->editable);
}

void AdminTextAreaPanel::InitText(const std::string& text, const std::string& headerText) {
    header->SetText(headerText);
    textArea->SetTextWithoutNotify(text);
    WireShown(false);
}

// Runs once per window, from Init or InitText; calling both would add each listener twice, and one
// press would then act twice.
void AdminTextAreaPanel::WireShown(bool editable) {
    saveBtn->OnClick().AddListener(Engine::Action::Bind(this, &AdminTextAreaPanel::WhenSave));
    closeBtn->OnClick().AddListener(Engine::Action::Bind(this, &AdminTextAreaPanel::Close));
    copyBtn->OnClick().AddListener(Engine::Action::Bind(this, &AdminTextAreaPanel::WhenCopy));
    pasteBtn->OnClick().AddListener(Engine::Action::Bind(this, &AdminTextAreaPanel::WhenPaste));
    saveBtn->Object().SetActive(editable);
    pasteBtn->Object().SetActive(editable);
}

void AdminTextAreaPanel::WhenSave() {
    // Without a live row, as after InitText, there is nothing to save to and the window just
    // closes.
    if (AdminTextArea* row = component.Get())
        row->Save(textArea->GetText());
    Close();
}

void AdminTextAreaPanel::WhenCopy() {
    Engine::Clipboard::SetText(textArea->GetText());
}

void AdminTextAreaPanel::WhenPaste() {
    // Replaces the whole text instead of inserting at the caret. Unlike the first fill this uses
    // SetText, so it is treated as a change.
    textArea->SetText(Engine::Clipboard::GetText());
}

void AdminTextAreaPanel::Close() {
    Engine::Scene::Destroy(&Object());
}

}  // namespace VardixGames::Admin
