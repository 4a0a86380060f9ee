/*
 * Makes the shared parts of the level popups from the menu widgets, so their colours, outlines and
 * label insets agree. A builder starts with the card, hangs the header, buttons and texts on it,
 * and activates the root when the wiring is done. Recolouring finds a button's parts by child
 * name, so it depends on the names given when the button and its label were made.
 */
#include "scripts/ui/level/panels/LevelPopups.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "libs/lang/LangText.h"
#include "scripts/ui/menu/MenuWidgets.h"

namespace Game {

namespace {

using W = MenuWidgets;
using Engine::Color;

constexpr float HeaderHeight = 140;

}  // namespace

const LevelPopups::Colours LevelPopups::Positive{Color::FromRgb(0x3BA55C), Color::FromRgb(0x23793E)};
const LevelPopups::Colours LevelPopups::Primary{Color::FromRgb(0xF5A524), Color::FromRgb(0xC77C0E)};
const LevelPopups::Colours LevelPopups::Secondary{Color::FromRgb(0x4A7BD0), Color::FromRgb(0x2F5AA3)};
const LevelPopups::Colours LevelPopups::Danger{Color::FromRgb(0xD9534F), Color::FromRgb(0xA33A36)};
const Color LevelPopups::BodyText = Color::FromRgb(0x3A2E2A);
const Color LevelPopups::Highlight = Color::FromRgb(0xFFD23F);

Engine::GameObject* LevelPopups::Card(const std::string& name, Engine::GameObject* parent,
                                      Engine::Vector2 size) {
    Engine::GameObject* card = W::Popup(name, parent, size);
    card->Parent()->SetActive(false);
    return card;
}

VardixGames::Lang::LangText* LevelPopups::Header(Engine::GameObject* card, float width, float y) {
    Engine::GameObject* header = W::Pill("Header", card, {width, HeaderHeight}, {0, y}, Primary.face);
    // The title is 260 narrower than the strip, which keeps 130 free at each end, enough for a
    // close button of 110.
    return W::AddLabel(W::Place("Title", header, {width - 260, 110}, {0, 0}), 64, Color::White(),
                       Primary.edge);
}

Engine::Button* LevelPopups::CloseButton(Engine::GameObject* card, Engine::Vector2 position) {
    Engine::Button* close =
        W::PillButton("CloseButton", card, {110, 110}, position, Danger.face, Danger.edge);
    W::AddText(W::Place("Label", &close->Object(), {90, 90}, {0, 0}), 60, Color::White(), Danger.edge)
        ->SetText("\u2715");
    return close;
}

Engine::Button* LevelPopups::Button(const std::string& name, Engine::GameObject* parent, Engine::Vector2 size,
                                    Engine::Vector2 position, const Colours& colours) {
    return W::PillButton(name, parent, size, position, colours.face, colours.edge);
}

VardixGames::Lang::LangText* LevelPopups::ButtonLabel(Engine::Button& button, int size,
                                                      const Colours& colours) {
    // The size delta equals the button's real size only while its anchors share one point, so this
    // does not suit a stretched button. A button of 400 by 120 gets a label of 360 by 90.
    const Engine::Vector2 box = button.Object().Transform().SizeDelta();
    return W::AddLabel(W::Place("Label", &button.Object(), {box.x - 40, box.y - 30}, {0, 0}), size,
                       Color::White(), colours.edge);
}

void LevelPopups::Recolour(Engine::Button& button, const Colours& colours) {
    // A part that is not found is skipped, so a button without a label can be recoloured too. A
    // face or edge that is found must carry an image.
    if (Engine::GameObject* face = button.Object().Find("Face"))
        face->GetComponent<Engine::Image>()->SetColor(colours.face);
    if (Engine::GameObject* edge = button.Object().Find("Edge"))
        edge->GetComponent<Engine::Image>()->SetColor(colours.edge);
    if (Engine::GameObject* label = button.Object().Find("Label"))
        if (auto* text = label->GetComponent<Engine::Text>())
            text->SetOutline(Engine::TextOutline{colours.edge, 4});
}

VardixGames::Lang::LangText* LevelPopups::Text(const std::string& name, Engine::GameObject* parent,
                                               Engine::Vector2 size, Engine::Vector2 position, int fontSize) {
    auto* label =
        W::AddLabel(W::Place(name, parent, size, position), fontSize, BodyText, Color::FromRgb(0xFFF8EC));
    // The label helper wants an outline colour, but body text is drawn plain, so the outline is
    // taken off again.
    label->Object().GetComponent<Engine::Text>()->SetOutline(std::nullopt);
    return label;
}

std::string LevelPopups::TextArg(const Tav::ShowData& data, std::size_t index) {
    // A string and a literal are stored as different types, so each is tried in turn. A null
    // literal reads as empty text.
    if (const auto* text = Tav::ShowArg<std::string>(data, index))
        return *text;
    if (const auto* literal = Tav::ShowArg<const char*>(data, index))
        return *literal ? *literal : "";
    return {};
}

bool LevelPopups::BoolArg(const Tav::ShowData& data, std::size_t index) {
    const auto* value = Tav::ShowArg<bool>(data, index);
    // Checks first that the argument is there and then its value, so a missing one reads as false.
    return value && *value;
}

}  // namespace Game
