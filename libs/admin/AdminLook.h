#pragma once
// The console's plain look, built in code: dark rounded boxes, white labels and small buttons,
// sized for the game's 1080 x 1920 reference screen.

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"

namespace VardixGames::Admin {

class AdminLook {
public:
    AdminLook() = delete;

    static constexpr int FontSize = 38;
    static constexpr float RowHeight = 110;
    static constexpr float Margin = 20;
    static constexpr Engine::Color Panel = {0.09f, 0.1f, 0.16f, 1};
    static constexpr Engine::Color Header = {0.23f, 0.25f, 0.45f, 1};
    static constexpr Engine::Color Row = {0.15f, 0.16f, 0.24f, 1};
    static constexpr Engine::Color Action = {0.29f, 0.48f, 0.82f, 1};
    static constexpr Engine::Color Positive = {0.23f, 0.65f, 0.36f, 1};
    static constexpr Engine::Color Field = {0.95f, 0.95f, 0.97f, 1};
    static constexpr Engine::Color FieldText = {0.1f, 0.1f, 0.14f, 1};

    // A child stretched over the part of its parent between the two anchor corners, inset by
    // `inset` on every side.
    static Engine::GameObject* Stretch(const std::string& name, Engine::GameObject* parent,
                                       Engine::Vector2 min, Engine::Vector2 max, float inset = 0);
    // A rounded box tinted `color`.
    static Engine::Image* Box(Engine::GameObject* object, Engine::Color color);
    static Engine::Text* Label(Engine::GameObject* object, const std::string& text,
                               Engine::TextAnchor alignment = Engine::TextAnchor::MiddleLeft,
                               Engine::Color color = Engine::Color::White());
    // A rounded box with a centred caption.
    static void Tile(Engine::GameObject* object, const std::string& caption, Engine::Color color);
    // A tile that is a button.
    static Engine::Button* Button(Engine::GameObject* object, const std::string& caption,
                                  Engine::Color color);
    // Makes `view` a masked vertical scroll view and returns its content: a column of children
    // as wide as the view, as tall as they are together.
    static Engine::GameObject* ScrolledColumn(Engine::GameObject* view, const std::string& contentName,
                                              Engine::Padding padding, float spacing);
    // Makes `object` a canvas over the whole screen, above the game's panels and below the log
    // keeper's popups.
    static void ScreenCanvas(Engine::GameObject* object);
    // A row of the list: a fixed height and a rounded background.
    static Engine::GameObject* ListRow(const std::string& name, Engine::GameObject* parent,
                                       float height = RowHeight);
};

}  // namespace VardixGames::Admin
