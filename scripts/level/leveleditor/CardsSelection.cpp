#include "scripts/level/leveleditor/CardsSelection.h"

#include <algorithm>
#include <limits>

#include "scripts/level/leveleditor/EditorCardBehaviour.h"

namespace Game {

bool CardsSelection::Contains(const EditorCardBehaviour* card) const {
    return std::find(Set.begin(), Set.end(), card) != Set.end();
}

void CardsSelection::Toggle(EditorCardBehaviour& card) {
    if (Contains(&card))
        RemoveCard(card);
    else
        AddCard(card);
}

void CardsSelection::AddCard(EditorCardBehaviour& card) {
    if (!Contains(&card))
        Set.push_back(&card);
}

void CardsSelection::RemoveCard(EditorCardBehaviour& card) {
    std::erase(Set, &card);
    if (movingCard == &card)
        movingCard = nullptr;
}

void CardsSelection::SetMovingCard(EditorCardBehaviour& card) {
    movingCard = &card;
    const Engine::Vector3 start = card.Transform().LocalPosition();
    startPosition = {start.x, start.y};
    constexpr float largest = std::numeric_limits<float>::max();
    min = {largest, largest};
    max = {-largest, -largest};
    for (EditorCardBehaviour* selected : Set) {
        UpdateSize(*selected);
        if (selected != &card)
            selected->Object().SetParent(&card.Object(), true);
    }
}

void CardsSelection::UnsetMovingCard() {
    if (!movingCard)
        return;
    Engine::GameObject* parent = movingCard->Object().Parent();
    for (EditorCardBehaviour* selected : Set)
        if (selected != movingCard)
            selected->Object().SetParent(parent, true);
    movingCard = nullptr;
}

void CardsSelection::UpdateSize(const EditorCardBehaviour& card) {
    const Engine::Vector3 position = card.Transform().LocalPosition();
    min = {std::min(min.x, position.x), std::min(min.y, position.y)};
    max = {std::max(max.x, position.x), std::max(max.y, position.y)};
}

bool CardsSelection::CanDropHere() const {
    for (const EditorCardBehaviour* selected : Set) {
        const std::vector<EditorCardBehaviour*>* layer = selected->CardLayer();
        if (!layer)
            continue;
        for (const EditorCardBehaviour* other : *layer)
            if (!Contains(other) && selected->CardOverlaps(*other))
                return false;
    }
    return true;
}

}  // namespace Game
