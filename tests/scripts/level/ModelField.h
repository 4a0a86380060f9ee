#pragma once
// A card field of plain model cards, laid out on a 100-unit grid, for the field and generator tests.

#include <vector>

#include "engine/scene/GameObject.h"
#include "scripts/level/CardBehaviourOf.h"
#include "scripts/level/CardFieldOf.h"
#include "scripts/scheme/CardData.h"
#include "tests/support/LevelCard.h"

namespace Game::Testing {

constexpr float kCell = 100.0f;

class ModelCard : public CardBehaviourOf<ModelCard> {
protected:
    Engine::GameObject* FieldObject() const override {
        return Field() ? &dynamic_cast<Engine::Component*>(Field())->Object() : nullptr;
    }
};

class ModelField : public CardFieldOf<ModelCard> {
public:
    ModelCard* SpawnCard(const Scheme::CardData& cardData) override {
        auto* object = Engine::GameObject::Create("Card", &Object());
        object->Transform().SetPivot({0, 0});
        object->Transform().SetSizeDelta({kCell, kCell});
        auto* card = object->AddComponent<ModelCard>();
        card->SetField(this);
        card->SetCard(cardData, true);
        return card;
    }
};

// A pyramid of `layers` layers on rows of `rows`: layer z holds width - z cards per row, each
// layer shifted half a card, so every upper card covers two below.
inline std::vector<Scheme::CardData> Pyramid(int width, int layers, int rows, char16_t letter = u'*') {
    std::vector<Scheme::CardData> cards;
    for (int z = 0; z < layers; ++z)
        for (int row = 0; row < rows; ++row)
            for (int i = 0; i < width - z; ++i)
                cards.push_back(Card(z + 2 * i, 2 * row, z, letter));
    return cards;
}

}  // namespace Game::Testing
