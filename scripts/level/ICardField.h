#pragma once
// What a card asks of the field it lies on: its cell size, its layers and cards, and the covering
// after a move. T is the card class.

#include <cstdint>
#include <vector>

#include "engine/base/OrderedMap.h"

namespace Scheme {
struct CardData;
struct LevelData;
}  // namespace Scheme

namespace Game {

template <typename T>
class ICardField {
public:
    using Layers = Engine::OrderedMap<std::int32_t, std::vector<T*>>;

    virtual ~ICardField() = default;

    virtual void Initialize() = 0;
    virtual void ClearField() = 0;
    virtual T* SpawnCard(const Scheme::CardData& cardData) = 0;
    virtual void AddCardToField(T* card) = 0;
    virtual void UpdateCoveredCards(T& movedCard) = 0;

    virtual float CellSize() const = 0;
    virtual Layers& CardLayers() = 0;
    virtual std::vector<T*>& Cards() = 0;
};

}  // namespace Game
