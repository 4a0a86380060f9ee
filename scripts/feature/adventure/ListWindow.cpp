/*
 * Lays out a vertical scroll window and the rounded grounds used on it. Build returns plain
 * pointers to the viewport, content and scroll, and the caller makes its row template under the
 * content before attaching a list.
 */
#include "scripts/feature/adventure/ListWindow.h"

#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ShapeSprites.h"
#include "scripts/ui/menu/MenuWidgets.h"

namespace Game::Feature::Adventure {

ListWindow ListWindow::Build(Engine::GameObject& parent, const std::string& name, Engine::Vector2 anchorMin,
                             Engine::Vector2 anchorMax, Engine::Vector2 offsetMin,
                             Engine::Vector2 offsetMax) {
    ListWindow window;
    window.viewport = MenuWidgets::Place(name, &parent, {0, 0}, {0, 0});
    // Offsets are measured from the anchors, so the anchors come first.
    window.viewport->Transform().SetAnchors(anchorMin, anchorMax);
    window.viewport->Transform().SetOffsetMin(offsetMin);
    window.viewport->Transform().SetOffsetMax(offsetMax);
    // A nearly clear ground catches the drags between the rows.
    window.viewport->AddComponent<Engine::Image>()->SetColor(Engine::Color::White().WithAlpha(0.01f));
    // The mask takes its shape from the image added above and keeps that image from being drawn.
    window.viewport->AddComponent<Engine::Mask>()->SetShowMaskGraphic(false);
    window.content = MenuWidgets::Place("Content", window.viewport, {0, 1}, {0, 0});
    // Stretched across the viewport's width and pivoted at the top, so added height extends
    // downwards.
    window.content->Transform().SetAnchors({0, 1}, {1, 1});
    window.content->Transform().SetPivot({0.5f, 1});
    window.scroll = window.viewport->AddComponent<Engine::ScrollRect>();
    window.scroll->SetContent(&window.content->Transform());
    window.scroll->SetViewport(&window.viewport->Transform());
    window.scroll->SetHorizontal(false);
    window.scroll->SetVertical(true);
    return window;
}

Engine::Image* RoundedGround(Engine::GameObject& object, Engine::Color color, int radius) {
    auto* image = object.AddComponent<Engine::Image>();
    image->SetSprite(Engine::ShapeSprites::RoundedRectangle(radius));
    // Slicing keeps the corners at their radius whatever the object's size.
    image->SetType(Engine::Image::Type::Sliced);
    image->SetColor(color);
    return image;
}

}  // namespace Game::Feature::Adventure
