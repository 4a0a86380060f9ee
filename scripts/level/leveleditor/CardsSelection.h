#pragma once
// The cards picked with Shift for a joint move: while one of them is dragged, the others ride on
// it, and the group lands only where none of them overlaps an unpicked card of its layer.

#include <vector>

#include "engine/scene/Vector2.h"

namespace Game {

class EditorCardBehaviour;

class CardsSelection {
public:
    // In the order picked.
    std::vector<EditorCardBehaviour*> Set;
    EditorCardBehaviour* movingCard = nullptr;
    // The moving card's local position when the drag began.
    Engine::Vector2 startPosition;
    // The bounds of the picked cards' local positions at that moment.
    Engine::Vector2 min;
    Engine::Vector2 max;

    bool Contains(const EditorCardBehaviour* card) const;
    // Joins or leaves.
    void Toggle(EditorCardBehaviour& card);
    void AddCard(EditorCardBehaviour& card);
    void RemoveCard(EditorCardBehaviour& card);
    // The others become children of the moving card, so they follow the drag.
    void SetMovingCard(EditorCardBehaviour& card);
    void UnsetMovingCard();
    void UpdateSize(const EditorCardBehaviour& card);
    bool CanDropHere() const;
};

}  // namespace Game
