/*
 * Makes the styled building blocks that the console's rows and windows share. Stretch places a
 * child by anchors, Box and Label add the graphics, and Tile, Button and ListRow combine these
 * into larger pieces. The helpers keep no state; they add components to the objects they are given
 * or create. Callers depend on some child names, so those are part of the contract.
 */
#include "libs/admin/AdminLook.h"

#include <limits>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ShapeSprites.h"
#include "engine/ui/SortingLayers.h"
#include "libs/ui/ScrolledColumn.h"

namespace VardixGames::Admin {

namespace {

constexpr int kCornerRadius = 16;
constexpr Engine::Vector2 kReferenceResolution{1080, 1920};

}  // namespace

Engine::GameObject* AdminLook::Stretch(const std::string& name, Engine::GameObject* parent,
                                       Engine::Vector2 min, Engine::Vector2 max, float inset) {
    // The anchors are fractions of the parent and the inset is then taken off all four sides. In a
    // parent 1000 wide, anchors 0.4 to 0.78 with inset 14 span 414 to 766, a width of 352.
    Engine::GameObject* object = Engine::GameObject::Create(name, parent);
    Engine::RectTransform& rect = object->Transform();
    rect.SetAnchors(min, max);
    rect.SetOffsetMin({inset, inset});
    rect.SetOffsetMax({-inset, -inset});
    return object;
}

Engine::Image* AdminLook::Box(Engine::GameObject* object, Engine::Color color) {
    auto* image = object->AddComponent<Engine::Image>();
    image->SetSprite(Engine::ShapeSprites::RoundedRectangle(kCornerRadius));
    // Slicing keeps the rounded corners at their radius while the middle stretches to the object's
    // size.
    image->SetType(Engine::Image::Type::Sliced);
    image->SetColor(color);
    return image;
}

Engine::Text* AdminLook::Label(Engine::GameObject* object, const std::string& text,
                               Engine::TextAnchor alignment, Engine::Color color) {
    auto* label = object->AddComponent<Engine::Text>();
    label->SetFontSize(FontSize);
    label->SetBestFit(true);
    // Long captions shrink to fit, but not below 18; short ones stay at FontSize.
    label->SetBestFitSizes(18, FontSize);
    label->SetAlignment(alignment);
    label->SetColor(color);
    // Text takes no pointer hits, so a press on a caption reaches the button box behind it.
    label->SetRaycastTarget(false);
    label->SetText(text);
    return label;
}

void AdminLook::Tile(Engine::GameObject* object, const std::string& caption, Engine::Color color) {
    Box(object, color);
    // AdminButton::Create and AdminCategory::Create look this child up by name and use the result
    // unchecked, so renaming it breaks them.
    Label(Stretch("Label", object, {0, 0}, {1, 1}, 8), caption, Engine::TextAnchor::MiddleCenter);
}

Engine::Button* AdminLook::Button(Engine::GameObject* object, const std::string& caption,
                                  Engine::Color color) {
    Tile(object, caption, color);
    return object->AddComponent<Engine::Button>();
}

Engine::GameObject* AdminLook::ScrolledColumn(Engine::GameObject* view, const std::string& contentName,
                                              Engine::Padding padding, float spacing) {
    view->AddComponent<Engine::Image>()->SetColor(Engine::Color::Clear());
    // The mask clips the rows to the view's rectangle using the image added just before, and that
    // image itself is not drawn.
    view->AddComponent<Engine::Mask>()->SetShowMaskGraphic(false);
    Engine::GameObject* content = VardixGames::UI::ScrolledColumn(view, contentName, padding, spacing);
    // The ScrollRect is used unchecked, so the view must have one once UI::ScrolledColumn returns;
    // this line cannot move above that call. Clamped stops the content at its ends without
    // overshoot.
    view->GetComponent<Engine::ScrollRect>()->SetMovementType(Engine::ScrollRect::MovementType::Clamped);
    return content;
}

void AdminLook::ScreenCanvas(Engine::GameObject* object) {
    auto* canvas = object->AddComponent<Engine::Canvas>();
    canvas->SetSortingLayerName(std::string(Engine::SortingLayers::Overlay));
    canvas->SetOverrideSorting(true);
    // One below the largest int, which puts the canvas above practically everything in its layer
    // and leaves a single order free over it.
    canvas->SetSortingOrder(std::numeric_limits<int>::max() - 1);
    auto* scaler = object->AddComponent<Engine::CanvasScaler>();
    scaler->SetReferenceResolution(kReferenceResolution);
    // Halfway between matching width and matching height, so neither alone decides the scale on
    // screens of another shape.
    scaler->SetMatchWidthOrHeight(0.5f);
}

Engine::GameObject* AdminLook::ListRow(const std::string& name, Engine::GameObject* parent, float height) {
    Engine::GameObject* row = Engine::GameObject::Create(name, parent);
    // A parent layout that controls child heights, such as the one from
    // AdminCategory::CreateContent, takes the row's height from here.
    row->AddComponent<Engine::LayoutElement>()->SetPreferredHeight(height);
    Box(row, Row);
    return row;
}

}  // namespace VardixGames::Admin
