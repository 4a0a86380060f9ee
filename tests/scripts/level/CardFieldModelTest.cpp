/*
 * Checks the field's record of which cards lie over which, then its grid rounding, deal delays and
 * level loading. Cards added to the field are linked with those they overlap on lower layers, and
 * a card is open while nothing covers it. Tests that move a card's transform call
 * UpdateCoveredCards afterwards to have its links worked out again. Time matters only in the
 * loading test, which steps the frame's driver past the deal.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "scripts/level/CardOverlaps.h"
#include "tests/libs/ui/support/WidgetFrame.h"
#include "tests/support/LevelCard.h"
#include "tools/levels/ModelField.h"

namespace Game::Testing {
namespace {

using Tools::kCell;
using Tools::ModelCard;
using Tools::ModelField;

class CardFieldModelTest : public ::testing::Test {
protected:
    CardFieldModelTest() {
        auto* object = Engine::GameObject::Create("Field");
        field = object->AddComponent<ModelField>();
        field->cellSize = kCell;
        field->Initialize();
    }

    ModelCard* Add(const Scheme::CardData& data) {
        // Spawning only makes the card; adding it puts it on its layer and links it with the cards
        // already there.
        auto* card = field->SpawnCard(data);
        field->AddCardToField(card);
        return card;
    }

    // Declared first, so the frame exists before the constructor body creates any object in it.
    TestSupport::WidgetFrame frame;
    ModelField* field = nullptr;
};

TEST(CardOverlapsTest, DistanceTable) {
    struct Case {
        float distance;
        bool leftAsksRight;
        bool rightAsksLeft;
    };
    // The test is not symmetric, so the order of its arguments matters. At 100 the cards only
    // touch and neither side reports; an overlap of 0.05 is reported from the right card only, and
    // one of 0.2 from both.
    const Case cases[] = {
        {100.0f, false, false}, {99.95f, false, true}, {99.8f, true, true}, {0.0f, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        const Engine::Vector2 size{100, 100};
        EXPECT_EQ(CardOverlaps::Test({0, 0}, size, {c.distance, 0}, size), c.leftAsksRight);
        EXPECT_EQ(CardOverlaps::Test({c.distance, 0}, size, {0, 0}, size), c.rightAsksLeft);
    }
}

TEST_F(CardFieldModelTest, CardsOfOneLayerNeverCover) {
    auto* a = Add(Card(0, 0, 0));
    auto* b = Add(Card(0, 0, 0));
    EXPECT_FALSE(a->Covered());
    EXPECT_FALSE(b->Covered());
    EXPECT_TRUE(a->Opened());
    EXPECT_EQ(field->CardLayers().size(), 1u);
}

TEST_F(CardFieldModelTest, ALayerCoversAnyLowerOneAcrossAGap) {
    // Layer 1 is left empty: covering needs a higher layer, not the next one, and the link is kept
    // on both cards.
    auto* bottom = Add(Card(0, 0, 0));
    auto* top = Add(Card(0, 0, 2));
    EXPECT_TRUE(bottom->Covered());
    EXPECT_FALSE(bottom->Opened());
    EXPECT_EQ(top->CoveredCards(), std::vector<ModelCard*>{bottom});
    EXPECT_EQ(bottom->CoveringCards(), std::vector<ModelCard*>{top});
    EXPECT_FALSE(top->Covered());
}

TEST_F(CardFieldModelTest, LayersKeepTheOrderOfFirstUse) {
    Add(Card(0, 0, 2));
    Add(Card(1, 0, 0));
    Add(Card(2, 0, 1));
    Add(Card(3, 0, 0));
    std::vector<int> order;
    for (const auto& layer : field->CardLayers())
        order.push_back(layer.first);
    // Layers are neither sorted nor repeated: the fourth card joins layer 0, so four cards give
    // three entries.
    EXPECT_EQ(order, (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(field->LeftCardsCount(), 4);
}

TEST_F(CardFieldModelTest, ACardUnderTwoCoversOpensWhenBothLeave) {
    auto* bottom = Add(Card(1, 0, 0));
    auto* left = Add(Card(0, 0, 1));
    auto* right = Add(Card(2, 0, 1));
    // 100 units apart touch only: shift the covers onto the bottom card by half a cell.
    left->Transform().SetAnchoredPosition({50, 0});
    field->UpdateCoveredCards(*left);
    right->Transform().SetAnchoredPosition({150, 0});
    field->UpdateCoveredCards(*right);
    ASSERT_EQ(bottom->CoveringCards().size(), 2u);

    // Only the left card's own links are dropped, and the right one still keeps the bottom card
    // shut.
    left->UncoverCards();
    EXPECT_TRUE(bottom->Covered());
    EXPECT_FALSE(bottom->Opened());
    right->UncoverCards();
    EXPECT_FALSE(bottom->Covered());
    EXPECT_TRUE(bottom->Opened());
}

TEST_F(CardFieldModelTest, ReturningACardShutsTheOneBelowAgain) {
    auto* bottom = Add(Card(0, 0, 0));
    auto* top = Add(Card(0, 0, 1));
    // The card lets go of what it covered but stays in the field, so updating its position later
    // can link it again.
    top->UncoverCards();  // taken to the board
    EXPECT_TRUE(bottom->Opened());
    top->UpdateCardPosition(true);  // given back
    EXPECT_TRUE(bottom->Covered());
    EXPECT_FALSE(bottom->Opened());
}

TEST_F(CardFieldModelTest, MovingACardOffReleasesIt) {
    auto* bottom = Add(Card(0, 0, 0));
    auto* top = Add(Card(0, 0, 1));
    top->Transform().SetAnchoredPosition({300, 0});
    field->UpdateCoveredCards(*top);
    EXPECT_FALSE(bottom->Covered());
    EXPECT_TRUE(top->CoveredCards().empty());
}

TEST_F(CardFieldModelTest, RemovingACardOpensWhatItCoveredAndKeepsItsLayer) {
    auto* bottom = Add(Card(0, 0, 0));
    auto* top = Add(Card(0, 0, 1));
    int removed = 0;
    field->OnCardRemoved.Add([&removed] { ++removed; });
    field->RemoveCardFromField(*top);
    EXPECT_EQ(removed, 1);
    EXPECT_TRUE(bottom->Opened());
    EXPECT_EQ(field->Cards(), std::vector<ModelCard*>{bottom});
    // The emptied layer 1 stays in the list, so the number of layers is not the number of layers
    // in use.
    EXPECT_EQ(field->CardLayers().size(), 2u);
    EXPECT_TRUE(field->AnyCardsLeft());
    EXPECT_EQ(field->LeftCardsCount(), 1);
}

TEST_F(CardFieldModelTest, CoordinatesRoundHalfToEven) {
    auto* card = Add(Card(0, 0, 0));
    struct Case {
        Engine::Vector2 position;
        GridPoint cell;
    };
    // Positions are divided by the cell size of 100. Exact halves go to the even cell: 0.5 gives
    // 0, 1.5 gives 2, 2.5 gives 2 and -0.5 gives 0. Rounding halves away from zero would give 1,
    // 2, 3 and -1.
    const Case cases[] = {{{50, 150}, {0, 2}}, {{250, -50}, {2, 0}}, {{149, 151}, {1, 2}}};
    for (const auto& c : cases) {
        card->Transform().SetAnchoredPosition(c.position);
        EXPECT_EQ(card->GetCoordinates(), c.cell);
    }
}

TEST_F(CardFieldModelTest, DealDelaysFollowIndexAndLayer) {
    // Both values fit 0.04 s per index plus 0.08 s per layer: 10 and 3 give 0.4 + 0.24, and 29 on
    // layer 0 gives 1.16.
    EXPECT_FLOAT_EQ(ModelField::DealDelay(10, 3), 0.64f);
    EXPECT_FLOAT_EQ(ModelField::DealDelay(29, 0), 1.16f);
}

TEST_F(CardFieldModelTest, TheLevelIsLoadedAfterTheLastCardsDelay) {
    Scheme::LevelData level;
    level.cards.emplace();
    // Fills five columns and six rows with indexes 0 to 29, so the card added after the loop has
    // index 30 and the longest delay.
    for (int i = 0; i < 30; ++i)
        level.cards->push_back(Card(i % 5, i / 5, 0));
    level.cards->push_back(Card(0, 0, 2));
    bool begun = false;
    EXPECT_EQ(field->LoadLevel(level, [&begun] { begun = true; }), 2);
    EXPECT_FALSE(field->IsLoadedLevel());
    // All the cards are in the field at once; only their deal is spread over time.
    EXPECT_EQ(field->Cards().size(), 31u);
    EXPECT_TRUE(field->Cards()[0]->IsPlayingAnimation());
    frame.Driver().StepSeconds(1.3);  // index 30 on layer 2: 1.36 s
    EXPECT_FALSE(field->IsLoadedLevel());
    frame.Driver().StepSeconds(0.1);
    EXPECT_TRUE(field->IsLoadedLevel());
    frame.Driver().StepSeconds(0.3);
    EXPECT_FALSE(field->Cards()[30]->IsPlayingAnimation());
}

TEST_F(CardFieldModelTest, LoadingAgainClearsTheField) {
    Scheme::LevelData level;
    level.cards.emplace();
    level.cards->push_back(Card(0, 0, 1));
    field->LoadLevel(level, {});
    // The second load replaces the first one's card: without the clearing there would be two cards
    // in the field.
    field->LoadLevel(level, {});
    EXPECT_EQ(field->Cards().size(), 1u);
    EXPECT_EQ(field->CardLayers().size(), 1u);
}

}  // namespace
}  // namespace Game::Testing
