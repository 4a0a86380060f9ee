#pragma once
// The shipped English configuration, a model field on a half-card grid, and the checks every generated level
// must pass.

#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "tests/libs/ui/support/WidgetFrame.h"
#include "tests/support/LevelCard.h"
#include "tools/levels/GeneratorLanguage.h"
#include "tools/levels/ModelField.h"

namespace Game::Testing {

using Tools::kCell;
using Tools::LoadLanguage;
using Tools::ModelCard;
using Tools::ModelField;

class GeneratorFixture : public ::testing::Test {
protected:
    GeneratorFixture() {
        LoadLanguage("En");
        Engine::Random::InitState(static_cast<std::uint32_t>(11));
        auto* object = Engine::GameObject::Create("Field");
        field = object->AddComponent<ModelField>();
        // Cards are a cell wide on a half-cell grid: a card covers the ones a step either side below.
        field->cellSize = kCell / 2;
        field->Initialize();
    }
    ~GeneratorFixture() override { Cfg::Reset(); }

    void Load(const std::vector<Scheme::CardData>& cards, std::int32_t level = 1) {
        Scheme::LevelData data;
        data.level = level;
        data.cards = cards;
        field->LoadLevel(data, Engine::Action());
    }

    ModelCard* CardAt(const Scheme::CardData& record) {
        for (ModelCard* card : field->Cards())
            if (card->CardData().x == record.x && card->CardData().y == record.y &&
                card->CardData().z == record.z)
                return card;
        return nullptr;
    }

    // Taking the generated cards in their order clears the field, each card open when it is due,
    // and no card keeps the random letter.
    void ExpectPlayableInOrder(const Scheme::LevelData& generated) {
        ASSERT_TRUE(generated.cards);
        EXPECT_EQ(generated.cards->size(), field->Cards().size());
        for (const auto& record : *generated.cards) {
            EXPECT_FALSE(record.IsItRandomLetter());
            ModelCard* card = CardAt(record);
            ASSERT_NE(card, nullptr);
            EXPECT_FALSE(card->Covered()) << record.x << "," << record.y << "," << record.z;
            card->UncoverCards();
        }
    }

    TestSupport::WidgetFrame frame;
    ModelField* field = nullptr;
};

}  // namespace Game::Testing
