/*
 * Builds the editor panels' parts by putting engine components on objects placed by `MenuWidgets`,
 * and keeps no state of its own. Each call creates its objects under the given parent and hands
 * back the part the caller goes on working with, which is not always the outermost object. White
 * boxes, entries and list views share `Box` for their ground, and an entry gets its text from
 * `Block`, so a change to either helper shows in several widgets.
 */
#include "scripts/ui/level/leveleditor/EditorPanelWidgets.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ShapeSprites.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "libs/ui/ScrolledColumn.h"
#include "scripts/ui/menu/MenuWidgets.h"

namespace Game {

namespace {

using W = MenuWidgets;

constexpr const char* RegularFont = "fonts/DejaVuSans";
// Each fill has a darker edge colour of the same hue, also used on the captions over it; change
// them in pairs.
const Engine::Color Primary = Engine::Color::FromRgb(0xF5A524);
const Engine::Color PrimaryEdge = Engine::Color::FromRgb(0xC77C0E);
const Engine::Color Secondary = Engine::Color::FromRgb(0x4A7BD0);
const Engine::Color SecondaryEdge = Engine::Color::FromRgb(0x2F5AA3);
constexpr float HeaderHeight = 140;

// The sliced type keeps the rounded corners from stretching with the box, so one sprite serves
// boxes of different sizes.
Engine::GameObject* Box(const std::string& name, Engine::GameObject* parent, Engine::Vector2 size,
                        Engine::Vector2 position, Engine::Color color) {
    Engine::GameObject* box = W::Place(name, parent, size, position);
    auto* ground = box->AddComponent<Engine::Image>();
    ground->SetSprite(Engine::ShapeSprites::RoundedRectangle(20));
    ground->SetType(Engine::Image::Type::Sliced);
    ground->SetColor(color);
    return box;
}

}  // namespace

const Engine::Color EditorPanelWidgets::Body = Engine::Color::FromRgb(0xFFF8EC);
const Engine::Color EditorPanelWidgets::BodyText = Engine::Color::FromRgb(0x3A2E2A);
const Engine::Color EditorPanelWidgets::Danger = Engine::Color::FromRgb(0xD9534F);
const Engine::Color EditorPanelWidgets::ListGround = Engine::Color::FromRgb(0xF3E6D0);

Engine::GameObject* EditorPanelWidgets::Popup(const std::string& name, Engine::GameObject* parent,
                                              Engine::Vector2 size, const std::string& title) {
    Engine::GameObject* card = W::Popup(name, parent, size);
    // Positions count from the parent's centre, so the strip's centre lies half its height below
    // the card's upper edge: for a card 1640 high, 820 - 70 = 750.
    const float top = size.y * 0.5f - HeaderHeight * 0.5f;
    Engine::GameObject* header = W::Pill("Header", card, {size.x, HeaderHeight}, {0, top}, Primary);
    // The title gives up 130 units on each side, which leaves room for a corner button: on a card
    // 1000 wide it ends 370 from the centre.
    W::AddText(W::Place("Title", header, {size.x - 260, 110}, {0, 0}), 60, Engine::Color::White(),
               PrimaryEdge)
        ->SetText(title);
    return card;
}

Engine::Button* EditorPanelWidgets::Button(const std::string& name, Engine::GameObject* parent,
                                           Engine::Vector2 size, Engine::Vector2 position,
                                           const std::string& caption, bool primary) {
    // One edge colour serves both the pill and the caption, so the two match in either variant.
    const Engine::Color edge = primary ? PrimaryEdge : SecondaryEdge;
    Engine::Button* button = W::PillButton(name, parent, size, position, primary ? Primary : Secondary, edge);
    // The caption's box is inset by 12 units at the sides and 8 above and below: a 300 by 110
    // button leaves it 276 by 94.
    W::AddText(W::Place("Label", &button->Object(), {size.x - 24, size.y - 16}, {0, 0}), 36,
               Engine::Color::White(), edge)
        ->SetText(caption);
    return button;
}

Engine::Text* EditorPanelWidgets::Block(const std::string& name, Engine::GameObject* parent,
                                        Engine::Vector2 size, Engine::Vector2 position, int fontSize,
                                        Engine::Color color) {
    auto* text = W::Place(name, parent, size, position)->AddComponent<Engine::Text>();
    text->SetFont(RegularFont);
    text->SetFontSize(fontSize);
    text->SetColor(color);
    text->SetAlignment(Engine::TextAnchor::UpperLeft);
    text->SetHorizontalOverflow(Engine::HorizontalWrapMode::Wrap);
    // Text is no target for the pointer, so a click on it goes to what lies beneath, such as the
    // box of an entry.
    text->SetRaycastTarget(false);
    return text;
}

Engine::InputField* EditorPanelWidgets::Entry(const std::string& name, Engine::GameObject* parent,
                                              Engine::Vector2 size, Engine::Vector2 position, int fontSize) {
    Engine::GameObject* box = Box(name, parent, size, position, Engine::Color::White());
    auto* entry = box->AddComponent<Engine::InputField>();
    // The text is a child of the box, inset by 20 units at the sides and 10 above and below, and
    // must exist before the entry can be given it. `Block` aligns to the top left, which is
    // replaced here because an entry's line sits at mid-height.
    Engine::Text* text = Block("Text", box, {size.x - 40, size.y - 20}, {0, 0}, fontSize, BodyText);
    text->SetAlignment(Engine::TextAnchor::MiddleLeft);
    entry->SetTextComponent(text);
    return entry;
}

Engine::GameObject* EditorPanelWidgets::ScrolledList(const std::string& name, Engine::GameObject* parent,
                                                     Engine::Vector2 size, Engine::Vector2 position,
                                                     Engine::Color ground) {
    Engine::GameObject* view = Box(name, parent, size, position, ground);
    view->AddComponent<Engine::Mask>();
    // The mask on the view cuts off rows scrolled out of it. The caller receives the content and
    // not the view, so rows can be parented to the result directly.
    return VardixGames::UI::ScrolledColumn(view, "Content", {16, 16, 16, 16}, 12);
}

}  // namespace Game
