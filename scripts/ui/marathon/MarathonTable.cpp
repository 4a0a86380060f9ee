/*
 * Assembles the score table from a viewport and a content object inside it, then wires the scroll
 * view, the list and the player's row to these same two objects. The returned value holds plain
 * pointers and owns none of them.
 */
#include "scripts/ui/marathon/MarathonTable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "scripts/ui/menu/MenuWidgets.h"

namespace Game {

MarathonTable MarathonTable::Build(Engine::GameObject* parent, Engine::Vector2 size, Engine::Vector2 position,
                                   std::shared_ptr<const MarathonUIStyle> style) {
    MarathonTable table;
    Engine::GameObject* viewport = MenuWidgets::Place("Table", parent, size, position);
    // Taps on the view drag the table.
    viewport->AddComponent<Engine::Image>()->SetColor(Engine::Color::White().WithAlpha(0.01f));
    viewport->AddComponent<Engine::Mask>()->SetShowMaskGraphic(false);
    Engine::GameObject* content = Engine::GameObject::Create("Content", viewport);
    // Anchored across the top edge with a top pivot, the content takes the view's width and grows
    // downward when its height changes.
    content->Transform().SetAnchors({0, 1}, {1, 1});
    content->Transform().SetPivot({0.5f, 1});
    content->Transform().SetSizeDelta({0, size.y});

    // Kept inactive while it is wired, so the components don't start before their references are
    // set.
    viewport->SetActive(false);
    table.scroll = viewport->AddComponent<Engine::ScrollRect>();
    table.scroll->SetContent(&content->Transform());
    table.scroll->SetViewport(&viewport->Transform());
    table.scroll->SetHorizontal(false);
    table.list = viewport->AddComponent<MarathonList>();
    table.list->scroll = table.scroll;
    table.list->viewport = &viewport->Transform();
    table.list->container = &content->Transform();
    table.list->itemTemplate = MarathonListItem::Build(content, style);
    // Must stay after the line that passes style to the template, since the move leaves the
    // pointer empty.
    table.fixedItem = MarathonPlayerFixedItem::Build(content, std::move(style));
    table.fixedItem->stickArea = &viewport->Transform();
    viewport->SetActive(true);
    return table;
}

}  // namespace Game
