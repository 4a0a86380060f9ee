#pragma once
// A card field of plain model cards on a 100-unit grid, without a screen: the level tool plays
// levels on it, and the field and generator tests use it.

#include "engine/scene/GameObject.h"
#include "scripts/level/CardBehaviourOf.h"
#include "scripts/level/CardFieldOf.h"
#include "scripts/scheme/CardData.h"

namespace Game::Tools {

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

}  // namespace Game::Tools
