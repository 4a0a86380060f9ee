/*
 * Builds the console window out of code and fills it from a list of action records. Register ties
 * Build to the resource path, Build makes the bar, the exit button and the scrolled list, and Init
 * must come after it because it uses the exitBtn and container that Build sets. Init walks the
 * records in order, finds or makes the category for each, and adds a row of the matching kind.
 * Rows that show live state are also kept in refreshCheats, which Refresh walks to make them read
 * again.
 */
#include "libs/admin/AdminPanel.h"

#include "engine/res/Resources.h"
#include "engine/ui/Image.h"
#include "libs/admin/Admin.h"
#include "libs/admin/AdminButton.h"
#include "libs/admin/AdminCategory.h"
#include "libs/admin/AdminInput.h"
#include "libs/admin/AdminLook.h"
#include "libs/admin/AdminTextArea.h"
#include "libs/admin/AdminTextAreaPanel.h"
#include "libs/admin/AdminToggle.h"
#include "libs/admin/AdminValue.h"

namespace VardixGames::Admin {

namespace {

constexpr float kTopBarHeight = 130;
constexpr float kListSpacing = 10;

Engine::GameObject* ScrolledList(Engine::GameObject* window) {
    Engine::GameObject* view = AdminLook::Stretch("Scroll", window, {0, 0}, {1, 1});
    // Stretch first fills the whole window; pulling the top edge down by the bar's 130 units keeps
    // the list from lying under the bar.
    view->Transform().SetOffsetMax({0, -kTopBarHeight});
    return AdminLook::ScrolledColumn(
        view, "Container", {AdminLook::Margin, AdminLook::Margin, AdminLook::Margin, 60}, kListSpacing);
}

}  // namespace

Engine::GameObject* AdminPanel::Build(Engine::GameObject* parent) {
    Engine::GameObject* root = AdminLook::Stretch("AdminPanel", parent, {0, 0}, {1, 1});
    // With a parent the window is drawn by the canvas it sits under; at the top of the scene it
    // has to bring its own.
    if (!parent)
        AdminLook::ScreenCanvas(root);
    root->AddComponent<Engine::Image>()->SetColor(AdminLook::Panel);
    auto* panel = root->AddComponent<AdminPanel>();

    Engine::GameObject* bar = AdminLook::Stretch("TopBar", root, {0, 1}, {1, 1});
    // Both anchors lie on the window's top edge, so the bar would have no height without this
    // offset: its bottom goes to -130 while its top stays at 0.
    bar->Transform().SetOffsetMin({0, -kTopBarHeight});
    AdminLook::Box(bar, AdminLook::Header);
    AdminLook::Label(AdminLook::Stretch("Title", bar, {0, 0}, {0.7f, 1}, AdminLook::Margin), "Admin");
    Engine::GameObject* exit = AdminLook::Stretch("ExitButton", bar, {1, 0}, {1, 1}, 15);
    // The anchors share the bar's right edge, so the width comes from offsets alone: from -200 to
    // the inset of -15 is 185 units, and 15 off top and bottom leaves 100 of the bar's 130.
    exit->Transform().SetOffsetMin({-200, 15});
    panel->exitBtn = AdminLook::Button(exit, "Close", AdminLook::Action);

    panel->container = ScrolledList(root);
    return root;
}

void AdminPanel::Register() {
    Engine::Resources::RegisterBuilder(ResourcePath, Engine::Resources::Builder(&AdminPanel::Build));
    Engine::Resources::RegisterBuilder(AdminTextAreaPanel::ResourcePath,
                                       Engine::Resources::Builder(&AdminTextAreaPanel::Build));
}

// Meant to run once per window: a second call would add the exit listener and the rows again.
void AdminPanel::Init(const std::vector<std::shared_ptr<AdminAction>>& cheats) {
    instance = this;
    exitBtn->OnClick().AddListener(Engine::Action::Bind(this, &AdminPanel::WhenExit));
    for (const std::shared_ptr<AdminAction>& cheat : cheats)
        AddRow(cheat, CategoryOf(*cheat).container);
}

AdminCategory& AdminPanel::CategoryOf(const AdminAction& cheat) {
    if (auto found = categories.find(cheat.category); found != categories.end())
        return *found->second;
    AdminCategory* header = AdminCategory::Create(container);
    Engine::GameObject* content = AdminCategory::CreateContent(container);
    categories.emplace(cheat.category, header);
    header->Init(cheat.category, content);
    // The order is read just from the record that creates the category. It is an index among the
    // container's children, where a category takes two places: order 0 puts the header at 0 and
    // its content at 1, directly below it.
    if (cheat.order) {
        header->Object().SetSiblingIndex(*cheat.order);
        content->SetSiblingIndex(*cheat.order + 1);
    }
    return *header;
}

// Kinds are tried in this order; a record of another kind gets no row.
void AdminPanel::AddRow(const std::shared_ptr<AdminAction>& cheat, Engine::GameObject* content) {
    if (auto button = std::dynamic_pointer_cast<const AdminButtonAction>(cheat)) {
        AdminButton::Create(content)->Init(button);
    } else if (auto area = std::dynamic_pointer_cast<const AdminTextAreaAction>(cheat)) {
        AdminTextArea::Create(content)->Init(area);
    } else if (auto toggle = std::dynamic_pointer_cast<const AdminToggleAction>(cheat)) {
        AdminToggle* row = AdminToggle::Create(content);
        row->Init(toggle);
        // A plain pointer is enough, since the row is created under this window's content.
        refreshCheats.push_back(row);
    } else if (auto input = std::dynamic_pointer_cast<const AdminInputAction>(cheat)) {
        AdminInput* row = AdminInput::Create(content);
        row->Init(input);
        refreshCheats.push_back(row);
    } else if (auto value = std::dynamic_pointer_cast<const AdminValueAction>(cheat)) {
        AdminValue* row = AdminValue::Create(content);
        row->Init(value);
        refreshCheats.push_back(row);
    }
}

void AdminPanel::WhenExit() {
    Admin::Hide();
}

void AdminPanel::Refresh() {
    for (IRefreshCheat* row : refreshCheats)
        row->UpdateState();
}

void AdminPanel::ShowLog(const std::string& text, const std::string& headerText) {
    AdminTextAreaPanel::Create(&Object())->InitText(text, headerText);
}

void AdminPanel::OnDestroy() {
    // A newer window may have taken over the pointer by now, and it must not be cleared by an
    // older one going away.
    if (instance == this)
        instance = nullptr;
}

}  // namespace VardixGames::Admin
