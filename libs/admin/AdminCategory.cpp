/*
 * Builds a category header and its separate content object, and folds the content by switching
 * that object on and off. Create and CreateContent only make the objects; Init ties them together
 * and puts the category in its collapsed state. From then on each header press flips isOpened, and
 * the marker text changes along with it.
 */
#include "libs/admin/AdminCategory.h"

#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "libs/admin/AdminLook.h"

namespace VardixGames::Admin {

namespace {

constexpr float kHeaderHeight = 100;
constexpr float kRowSpacing = 6;

}  // namespace

AdminCategory* AdminCategory::Create(Engine::GameObject* parent) {
    Engine::GameObject* object = Engine::GameObject::Create("AdminCategory", parent);
    object->AddComponent<Engine::LayoutElement>()->SetPreferredHeight(kHeaderHeight);
    auto* category = object->AddComponent<AdminCategory>();
    category->toggleBtn = AdminLook::Button(object, "", AdminLook::Header);
    category->label = object->Find("Label")->GetComponent<Engine::Text>();
    category->label->SetAlignment(Engine::TextAnchor::MiddleLeft);
    // Replaces the even inset of 8 that AdminLook::Tile gave the label, moving its left edge to
    // the margin and keeping 8 at the bottom.
    category->label->Transform().SetOffsetMin({AdminLook::Margin, 8});
    Engine::GameObject* marker = AdminLook::Stretch("Marker", object, {1, 0}, {1, 1}, 8);
    // Both anchors lie on the right edge, so the offsets alone set the width: from -80 to -8, a
    // strip 72 wide.
    marker->Transform().SetOffsetMin({-80, 8});
    category->marker = AdminLook::Label(marker, "", Engine::TextAnchor::MiddleCenter);
    return category;
}

Engine::GameObject* AdminCategory::CreateContent(Engine::GameObject* parent) {
    Engine::GameObject* content = Engine::GameObject::Create("AdminCategoryContent", parent);
    auto* layout = content->AddComponent<Engine::VerticalLayoutGroup>();
    layout->SetPadding({AdminLook::Margin, 0, 0, 0});
    layout->SetSpacing(kRowSpacing);
    layout->SetChildControlWidth(true);
    layout->SetChildControlHeight(true);
    layout->SetChildForceExpandWidth(true);
    // Spare height is not shared out, so rows keep the preferred height set by AdminLook::ListRow.
    layout->SetChildForceExpandHeight(false);
    return content;
}

void AdminCategory::Init(const std::string& name, Engine::GameObject* content) {
    container = content;
    label->SetText(name);
    // Needs container to be set already, and also gives the marker its first text.
    CollapseContent();
    toggleBtn->OnClick().AddListener(Engine::Action::Bind(this, &AdminCategory::ToggleContent));
}

void AdminCategory::ToggleContent() {
    if (isOpened)
        CollapseContent();
    else
        ExpandContent();
}

void AdminCategory::ExpandContent() {
    container->SetActive(true);
    isOpened = true;
    // A small triangle pointing down; the collapsed state uses one pointing right.
    marker->SetText("\u25BE");
}

void AdminCategory::CollapseContent() {
    container->SetActive(false);
    isOpened = false;
    marker->SetText("\u25B8");
}

}  // namespace VardixGames::Admin
