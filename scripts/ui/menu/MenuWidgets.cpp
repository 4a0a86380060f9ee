#include "scripts/ui/menu/MenuWidgets.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShapeSprites.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextEffects.h"
#include "libs/lang/LangText.h"

namespace Game {

namespace {

constexpr const char* BoldFont = "fonts/DejaVuSans-Bold";
constexpr float EdgeDepth = 12;

}  // namespace

Engine::GameObject* MenuWidgets::Place(const std::string& name, Engine::GameObject* parent,
                                       Engine::Vector2 size, Engine::Vector2 position) {
    Engine::GameObject* object = Engine::GameObject::Create(name, parent);
    object->Transform().SetSizeDelta(size);
    object->Transform().SetAnchoredPosition(position);
    return object;
}

Engine::Text* MenuWidgets::AddText(Engine::GameObject* object, int size, Engine::Color color,
                                   Engine::Color outline) {
    auto* text = object->AddComponent<Engine::Text>();
    text->SetFont(BoldFont);
    text->SetFontSize(size);
    text->SetBestFit(true);
    text->SetBestFitSizes(size * 2 / 3, size);
    text->SetColor(color);
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    text->SetOutline(Engine::TextOutline{outline, 4});
    text->SetRaycastTarget(false);
    return text;
}

VardixGames::Lang::LangText* MenuWidgets::AddLabel(Engine::GameObject* object, int size, Engine::Color color,
                                                   Engine::Color outline) {
    AddText(object, size, color, outline);
    return object->AddComponent<VardixGames::Lang::LangText>();
}

Engine::GameObject* MenuWidgets::Pill(const std::string& name, Engine::GameObject* parent,
                                      Engine::Vector2 size, Engine::Vector2 position, Engine::Color color) {
    Engine::GameObject* object = Place(name, parent, size, position);
    auto* ground = object->AddComponent<Engine::Image>();
    ground->SetSprite(Engine::ShapeSprites::RoundedRectangle(static_cast<int>(size.y / 2)));
    ground->SetType(Engine::Image::Type::Sliced);
    ground->SetColor(color);
    return object;
}

Engine::Button* MenuWidgets::PillButton(const std::string& name, Engine::GameObject* parent,
                                        Engine::Vector2 size, Engine::Vector2 position, Engine::Color color,
                                        Engine::Color edge) {
    // The edge and the face are children, so showing or hiding the button takes both along.
    Engine::GameObject* holder = Place(name, parent, size, position);
    holder->AddComponent<Engine::Image>()->SetColor(Engine::Color::Clear());
    Engine::GameObject* lower = Pill("Edge", holder, size, {0, -EdgeDepth}, edge);
    lower->GetComponent<Engine::Image>()->SetRaycastTarget(false);
    Pill("Face", holder, size, {0, 0}, color)->GetComponent<Engine::Image>()->SetRaycastTarget(false);
    return holder->AddComponent<Engine::Button>();
}

Engine::Image* MenuWidgets::Emoji(const std::string& name, Engine::GameObject* parent, Engine::Vector2 size,
                                  Engine::Vector2 position, const std::string& emoji) {
    auto* image = Place(name, parent, size, position)->AddComponent<Engine::Image>();
    image->SetSprite(Engine::Sprites::Emoji(emoji));
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

Engine::GameObject* MenuWidgets::Header(Engine::GameObject* card, float width, float y,
                                        const char* titleKey) {
    Engine::GameObject* header = Pill("Header", card, {width, 140}, {0, y}, Engine::Color::FromRgb(0xF5A524));
    AddLabel(Place("Title", header, {width - 260, 110}, {0, 0}), 64, Engine::Color::White(),
             Engine::Color::FromRgb(0xC77C0E))
        ->SetStartKey(titleKey);
    return header;
}

Engine::Button* MenuWidgets::CloseButton(Engine::GameObject* card, Engine::Vector2 position) {
    Engine::Button* close = PillButton("CloseButton", card, {110, 110}, position,
                                       Engine::Color::FromRgb(0xD9534F), Engine::Color::FromRgb(0xA33A36));
    AddText(Place("Label", &close->Object(), {90, 90}, {0, 0}), 60, Engine::Color::White(),
            Engine::Color::FromRgb(0xA33A36))
        ->SetText("\u2715");
    return close;
}

Engine::GameObject* MenuWidgets::Popup(const std::string& name, Engine::GameObject* parent,
                                       Engine::Vector2 size) {
    Engine::GameObject* root = Engine::GameObject::Create(name, parent);
    root->Transform().SetAnchors({0, 0}, {1, 1});
    root->Transform().SetSizeDelta({0, 0});
    // The dimmed backdrop catches taps, so nothing below the card can be worked.
    root->AddComponent<Engine::Image>()->SetColor(Engine::Color::Black().WithAlpha(0.55f));
    Engine::GameObject* card = Place("Window", root, size, {0, 0});
    auto* body = card->AddComponent<Engine::Image>();
    body->SetSprite(Engine::ShapeSprites::RoundedRectangle(48));
    body->SetType(Engine::Image::Type::Sliced);
    body->SetColor(Engine::Color::FromRgb(0xFFF8EC));
    return card;
}

}  // namespace Game
