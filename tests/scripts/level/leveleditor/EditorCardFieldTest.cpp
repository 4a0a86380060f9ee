#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scripts/level/leveleditor/EditorCardField.h"
#include "tests/support/LevelCard.h"
#include "tests/support/editor/EditorFixture.h"

namespace Game {
namespace {

using Testing::Card;

Scheme::LevelData LevelOf(std::vector<Scheme::CardData> cards, std::int32_t number = 40) {
    Scheme::LevelData level;
    level.level = number;
    level.cards = std::move(cards);
    return level;
}

// Four layers: two cards side by side at the bottom, one above each of the next two, one alone on top.
Scheme::LevelData Layered() {
    return LevelOf({Card(0, 0, 0, u'А'), Card(4, 0, 0, u'Б'), Card(1, 1, 1, u'В'), Card(1, 2, 2, u'Г'),
                    Card(6, 6, 3, u'Д')});
}

class EditorCardFieldTest : public TestSupport::EditorFixture {
protected:
    void Load(const Scheme::LevelData& level) {
        Debug().LoadLevel(level);
        Driver().StepFrame();
    }

    // Opaque and touchable exactly on the current layer.
    void ExpectCurrentLayer(std::int32_t layer) {
        for (EditorCardBehaviour* card : Field().Cards()) {
            const bool current = card->CardData().z == layer;
            EXPECT_FLOAT_EQ(card->raycaster->Alpha(), current ? 1.0f : 0.3f)
                << "layer " << card->CardData().z;
            EXPECT_EQ(card->raycaster->BlocksRaycasts(), current) << "layer " << card->CardData().z;
        }
        EXPECT_EQ(Field().CurrentLayer(), layer);
        EXPECT_EQ(Driver().TextOf("LayerText"), "Layer: " + std::to_string(layer));
    }

    static std::pair<int, int> CellOf(const EditorCardBehaviour& card) {
        return {card.CardData().x, card.CardData().y};
    }

    static Engine::Color TintOf(const EditorCardBehaviour& card) { return card.tint->GetColor(); }

    // A new card from the keyboard, waiting beside the field.
    EditorCardBehaviour* NewCard(const char* key) {
        EXPECT_TRUE(Driver().Tap(std::string("LevelEditor/Keyboard/") + key));
        return Field().SpawnedCard();
    }

    Engine::Vector2 TrashCentre() {
        return TestSupport::FrameDriver::ScreenCentreOf(*Driver().Find("Trash"));
    }
};

TEST_F(EditorCardFieldTest, LoadingLeavesTheTopLayerCurrentAndGivesTheLevelBackLayerByLayer) {
    const Scheme::LevelData level = Layered();
    Load(level);
    ExpectCurrentLayer(3);
    EXPECT_EQ(Field().GetLevelData(), level);
    EXPECT_EQ(LevelInputText(), "40");
    EXPECT_EQ(Field().LevelData(), level);
}

TEST_F(EditorCardFieldTest, LayerButtonsStopAtTheBottomButGoPastTheTopToAnEmptyLayer) {
    Load(Layered());
    for (std::int32_t layer : {2, 1, 0, 0}) {
        Driver().Tap("LayerDown");
        ExpectCurrentLayer(layer);
    }
    for (std::int32_t layer : {1, 2, 3, 4, 5}) {
        Driver().Tap("LayerUp");
        ExpectCurrentLayer(layer);
    }
    // A new card lands on the empty current layer.
    EditorCardBehaviour* card = NewCard("KeyЖ");
    DragCard(*card, CellCentre(8, 10));
    EXPECT_EQ(card->CardData().z, 5);
    EXPECT_EQ(CellOf(*card), (std::pair{8, 10}));
    EXPECT_TRUE(card->IsCardOnField());

    Driver().Tap("Clear");
    EXPECT_TRUE(Field().Cards().empty());
    ExpectCurrentLayer(0);
    // A field without a layer has nothing to step through.
    Driver().Tap("LayerUp");
    ExpectCurrentLayer(0);
}

TEST_F(EditorCardFieldTest, CardsOfDimmedLayersCannotBeTappedOrDragged) {
    Load(Layered());
    Driver().Tap("LayerDown");
    EditorCardBehaviour* bottom = CardAt(4, 0, 0);
    TapCard(*bottom);
    EXPECT_EQ(Field().SpawnedCard(), nullptr);
    DragCard(*bottom, CellCentre(4, 8));
    EXPECT_EQ(CellOf(*bottom), (std::pair{4, 0}));

    EditorCardBehaviour* current = CardAt(1, 2, 2);
    TapCard(*current);
    EXPECT_EQ(Field().SpawnedCard(), current);
    EXPECT_TRUE(current->outline->ActiveSelf());
    EXPECT_NE(Driver().Find("SpecialBar"), nullptr);
}

TEST_F(EditorCardFieldTest, ADropOnALayerMateGoesBackToTheLastFreeCell) {
    Load(LevelOf({Card(0, 0, 0, u'А'), Card(6, 0, 0, u'Б'), Card(0, 6, 1, u'В')}));
    Driver().Tap("LayerDown");
    EditorCardBehaviour* moving = CardAt(0, 0);
    // Along the row into the other card: it touches it at cell 4 and overlaps it after.
    DragCard(*moving, CellCentre(6, 0));
    EXPECT_EQ(CellOf(*moving), (std::pair{4, 0}));
    EXPECT_EQ(Field().GetLevelData().cards->front().x, 4);
    // A card of another layer is no obstacle; the covering follows the move.
    DragCard(*moving, CellCentre(1, 7));
    EXPECT_EQ(CellOf(*moving), (std::pair{1, 7}));
    EXPECT_EQ(moving->CoveringCards().size(), 1u);
    EXPECT_EQ(TintOf(*moving), (Engine::Color{1.0f, 0.7f, 0.7f, 1.0f}));
}

TEST_F(EditorCardFieldTest, ADragPastTheBorderKeepsTheCardInside) {
    Load(LevelOf({Card(4, 4, 0, u'А')}));
    EditorCardBehaviour* card = CardAt(4, 4);
    const Engine::Vector2 outside = CellCentre(-6, 20);
    DragCard(*card, outside);
    EXPECT_EQ(CellOf(*card), (std::pair{0, 11}));
}

TEST_F(EditorCardFieldTest, ANewCardJoinsTheFieldOnlyWhereItIsDropped) {
    Load(LevelOf({Card(0, 0, 0, u'А')}));
    EditorCardBehaviour* card = NewCard("KeyЖ");
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->IsCardOnField());
    EXPECT_EQ(Field().GetLevelData().cards->size(), 1u);
    // A second key letters the same waiting card.
    EXPECT_EQ(NewCard("KeyЯ"), card);
    EXPECT_EQ(card->CardData().letter, u'Я');

    DragCard(*card, CellCentre(4, 4));
    EXPECT_TRUE(card->IsCardOnField());
    EXPECT_EQ(Field().SpawnedCard(), nullptr);
    EXPECT_FALSE(card->outline->ActiveSelf());
    ASSERT_EQ(Field().GetLevelData().cards->size(), 2u);
    EXPECT_EQ(Field().GetLevelData().cards->back(), Card(4, 4, 0, u'Я'));
}

TEST_F(EditorCardFieldTest, TheTrashDestroysANewCardBeforeItEntersAndAPlacedOne) {
    Load(LevelOf({Card(0, 0, 0, u'А'), Card(4, 0, 0, u'Б')}));
    Engine::Weak<EditorCardBehaviour> waiting(NewCard("KeyЖ"));
    int added = 0;
    Field().OnCardAdded.Add([&added] { ++added; });
    DragCard(*waiting, TrashCentre());
    Driver().StepFrame();
    EXPECT_FALSE(waiting);
    EXPECT_EQ(added, 0);
    EXPECT_EQ(Field().Cards().size(), 2u);

    Engine::Weak<EditorCardBehaviour> placed(CardAt(4, 0));
    DragCard(*placed, TrashCentre());
    Driver().StepFrame();
    EXPECT_FALSE(placed);
    EXPECT_EQ(Field().GetLevelData().cards, (std::vector{Card(0, 0, 0, u'А')}));
}

TEST_F(EditorCardFieldTest, ShiftTapsGroupCardsThatMoveTogether) {
    Load(LevelOf({Card(0, 0, 0, u'А'), Card(2, 0, 0, u'Б'), Card(8, 8, 0, u'В')}));
    EditorCardBehaviour* first = CardAt(0, 0);
    EditorCardBehaviour* second = CardAt(2, 0);
    ShiftTapCard(*first);
    ShiftTapCard(*second);
    EXPECT_EQ(TintOf(*first), (Engine::Color{0.7f, 1.0f, 0.7f, 1.0f}));
    EXPECT_EQ(Field().SpawnedCard(), nullptr);

    DragCard(*first, CellCentre(0, 4));
    EXPECT_EQ(CellOf(*first), (std::pair{0, 4}));
    EXPECT_EQ(CellOf(*second), (std::pair{2, 4}));
    EXPECT_EQ(second->Object().Parent(), &Field().Object());

    // A Shift-tap again takes the card out of the group.
    ShiftTapCard(*second);
    EXPECT_EQ(TintOf(*second), Engine::Color::White());
    DragCard(*first, CellCentre(0, 2));
    EXPECT_EQ(CellOf(*second), (std::pair{2, 4}));
}

TEST_F(EditorCardFieldTest, AGroupDragIsRefusedAsAWholeWhenAnyMemberWouldOverlap) {
    Load(LevelOf({Card(0, 0, 0, u'А'), Card(2, 0, 0, u'Б'), Card(2, 4, 0, u'В')}));
    EditorCardBehaviour* first = CardAt(0, 0);
    EditorCardBehaviour* second = CardAt(2, 0);
    ShiftTapCard(*first);
    ShiftTapCard(*second);
    // The moving card's own cell is free; its partner would land on the third card.
    DragCard(*first, CellCentre(0, 4));
    EXPECT_EQ(CellOf(*first), (std::pair{0, 0}));
    EXPECT_EQ(CellOf(*second), (std::pair{2, 0}));
}

TEST_F(EditorCardFieldTest, ADroppedGroupOnTheTrashDeletesEveryMember) {
    Load(LevelOf({Card(0, 4, 0, u'А'), Card(2, 4, 0, u'Б'), Card(8, 8, 0, u'В')}));
    ShiftTapCard(*CardAt(0, 4));
    ShiftTapCard(*CardAt(2, 4));
    DragCard(*CardAt(0, 4), TrashCentre());
    Driver().StepFrame();
    EXPECT_EQ(Field().GetLevelData().cards, (std::vector{Card(8, 8, 0, u'В')}));
    EXPECT_TRUE(Field().Selection().Set.empty());
}

TEST_F(EditorCardFieldTest, KindButtonsHandOutNumberedCodesThatCycle) {
    std::vector<Scheme::CardData> cards;
    for (int i = 0; i < 9; ++i)
        cards.push_back(Card(2 * (i % 5), 2 * (i / 5), 0, u'А'));
    Load(LevelOf(cards));
    // The bar shows only while a card is being edited.
    EXPECT_EQ(Driver().Find("SpecialBar"), nullptr);
    TapCard(*Field().Cards().front());
    EXPECT_EQ(Driver().TextOf("KeyButton"), "Key\n [k-1]");
    std::vector<std::string> codes;
    for (EditorCardBehaviour* card : std::vector<EditorCardBehaviour*>(Field().Cards())) {
        TapCard(*card);
        Driver().Tap("KeyButton");
        codes.push_back(card->CardData().special.value_or(""));
    }
    EXPECT_EQ(codes,
              (std::vector<std::string>{"k-1", "k-2", "k-3", "k-4", "k-5", "k-6", "k-7", "k-8", "k-1"}));
    EXPECT_EQ(Driver().TextOf("KeyButton"), "Key\n [k-2]");
    EXPECT_EQ(Field().GetLevelData().cards->front().special, "k-1");
    EXPECT_EQ(Driver().TextOf(Field().Cards().front()->special->Object()), "[k-1]");

    // Reuse counts to 5; Default clears the code and shows no number.
    EditorCardBehaviour* card = Field().Cards().front();
    TapCard(*card);
    for (int i = 0; i < 5; ++i)
        Driver().Tap("ReuseButton");
    EXPECT_EQ(Driver().TextOf("ReuseButton"), "Reuse\n [r-1]");
    EXPECT_EQ(card->CardData().special, "r-5");
    EXPECT_EQ(card->SpecialLogicType(), (Scheme::CardData::Logic{Scheme::CardLogicType::Reuse, 5}));
    Driver().Tap("DefaultButton");
    EXPECT_EQ(card->CardData().special, std::nullopt);
    EXPECT_EQ(Driver().TextOf("DefaultButton"), "Default");

    // Clearing the field starts every count at 1 again.
    Driver().Tap("Clear");
    Load(LevelOf({Card(0, 0, 0, u'А')}));
    TapCard(*Field().Cards().front());
    EXPECT_EQ(Driver().TextOf("KeyButton"), "Key\n [k-1]");
}

}  // namespace
}  // namespace Game
