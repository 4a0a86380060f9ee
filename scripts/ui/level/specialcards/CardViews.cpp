#include "scripts/ui/level/specialcards/CardViews.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShapeSprites.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"

namespace Game {

namespace {

constexpr int kRadius = 16;
const Engine::Color kFace = Engine::Color::FromRgb(0xFFF6E0);
const Engine::Color kLetter = Engine::Color::FromRgb(0x3A2E2A);
const Engine::Color kScore = Engine::Color::FromRgb(0x8A7A6A);
const Engine::Color kBack = Engine::Color::FromRgb(0x5B6CC8);
const Engine::Color kBackBorder = Engine::Color::FromRgb(0x8D9BE8);

}  // namespace

Engine::GameObject* CardViews::Child(const char* name, Engine::GameObject& parent, Engine::Vector2 size,
                                     Engine::Vector2 position) {
    auto* object = Engine::GameObject::Create(name, &parent);
    object->Transform().SetSizeDelta(size);
    object->Transform().SetAnchoredPosition(position);
    return object;
}

Engine::Text* CardViews::Label(Engine::GameObject& object, int fontSize, Engine::Color color) {
    auto* text = object.AddComponent<Engine::Text>();
    text->SetFont(BoldFont);
    text->SetFontSize(fontSize);
    text->SetColor(color);
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    return text;
}

void CardViews::Rounded(Engine::GameObject& object, Engine::Color color, int radius) {
    auto* image = object.AddComponent<Engine::Image>();
    image->SetSprite(Engine::ShapeSprites::RoundedRectangle(radius));
    image->SetType(Engine::Image::Type::Sliced);
    image->SetColor(color);
    image->SetRaycastTarget(false);
}

void CardViews::Dress(CardBehaviour& card, float size) {
    auto& object = card.Object();
    auto& rt = object.Transform();
    rt.SetPivot({0, 0});
    rt.SetSizeDelta({size, size});
    card.canvas = object.AddComponent<Engine::Canvas>();
    // The tap area: the whole card, drawn clear.
    auto* hit = object.AddComponent<Engine::Image>();
    hit->SetColor(Engine::Color::Clear());

    const float inner = size - 6.0f;
    // The moving part rests at the card's own origin, its lower-left corner.
    auto* flying = Child("Flying", object, {size, size});
    flying->Transform().SetAnchors({0, 0}, {0, 0});
    flying->Transform().SetPivot({0, 0});
    card.flying = flying;
    auto* shadow = Child("Shadow", *flying, {inner, inner}, {0, -4});
    Rounded(*shadow, Engine::Color::Black().WithAlpha(0.35f), kRadius);

    auto* face = Child("Face", *flying, {inner, inner});
    Rounded(*face, kFace, kRadius);
    card.face = face;
    auto* letter = Child("Letter", *face, {inner, inner * 0.7f}, {0, 4});
    card.letterText = Label(*letter, static_cast<int>(size * 0.5f), kLetter);
    auto* score = Child("Score", *face, {inner * 0.4f, inner * 0.3f}, {inner * 0.28f, -inner * 0.33f});
    card.scoreText = Label(*score, static_cast<int>(size * 0.2f), kScore);

    auto* back = Child("Back", *flying, {inner, inner});
    Rounded(*back, kBackBorder, kRadius);
    auto* backInner = Child("Inner", *back, {inner - 10.0f, inner - 10.0f});
    Rounded(*backInner, kBack, kRadius - 4);
    card.back = back;
    back->SetActive(false);
}

}  // namespace Game
