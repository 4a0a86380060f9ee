#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "scripts/level/KeyCardBehaviour.h"
#include "scripts/level/KeyLockSpecialBehaviour.h"
#include "scripts/level/LockCardBehaviour.h"
#include "scripts/level/ReuseCardBehaviour.h"
#include "tests/scripts/level/PlayFieldTest.h"

namespace Game::Testing {
namespace {

class SpecialCardsTest : public PlayFieldTest {
protected:
    // Key and lock cards drawing their symbols, as the screen's templates make them.
    void UseSymbolTemplates() {
        auto withSymbol = [this](auto* card) {
            auto* symbol = Engine::GameObject::Create("Symbol", &card->Object());
            auto* special = symbol->template AddComponent<KeyLockSpecialBehaviour>();
            special->mainImage = symbol->template AddComponent<Engine::Image>();
            special->Colors = {Engine::Color::FromRgb(0xFF0000), Engine::Color::FromRgb(0x00FF00)};
            card->specialBehaviour = special;
            return card;
        };
        auto bare = [this](auto* card) {
            card->Transform().SetPivot({0, 0});
            card->Transform().SetSizeDelta({field->cellSize, field->cellSize});
            return card;
        };
        field->keyCard = [=](Engine::GameObject& parent) -> CardBehaviour* {
            return withSymbol(
                bare(Engine::GameObject::Create("Key", &parent)->AddComponent<KeyCardBehaviour>()));
        };
        field->lockCard = [=](Engine::GameObject& parent) -> CardBehaviour* {
            return withSymbol(
                bare(Engine::GameObject::Create("Lock", &parent)->AddComponent<LockCardBehaviour>()));
        };
    }
    template <typename T>
    T& As(std::size_t index) {
        return dynamic_cast<T&>(At(index));
    }
};

TEST_F(SpecialCardsTest, ALockPairsWithAKeyAddedAfterIt) {
    Load({Card(0, 0, 0, u'D', "l-1"), Card(1, 0, 0, u'O', "k-1")});
    auto& lock = As<LockCardBehaviour>(0);
    auto& key = As<KeyCardBehaviour>(1);
    EXPECT_EQ(lock.KeyCard(), &key);
    EXPECT_EQ(key.LockCard(), &lock);
}

TEST_F(SpecialCardsTest, TwoLocksOfOneNumberShareTheFirstKeyWhichPointsToTheLater) {
    Load({Card(0, 0, 0, u'D', "l-1"), Card(1, 0, 0, u'O', "k-1"), Card(2, 0, 0, u'G', "l-1"),
          Card(3, 0, 0, u'S', "k-1")});
    EXPECT_EQ(As<LockCardBehaviour>(0).KeyCard(), &At(1));
    EXPECT_EQ(As<LockCardBehaviour>(2).KeyCard(), &At(1));
    EXPECT_EQ(As<KeyCardBehaviour>(1).LockCard(), &At(2));
    EXPECT_EQ(As<KeyCardBehaviour>(3).LockCard(), nullptr);
}

TEST_F(SpecialCardsTest, ALockWithoutItsKeyIsNeverPlaceable) {
    Load({Card(0, 0, 0, u'D', "l-2"), Card(1, 0, 0, u'O', "k-1")});
    auto& lock = As<LockCardBehaviour>(0);
    EXPECT_TRUE(lock.Opened());
    Tap(lock);
    EXPECT_FALSE(lock.IsOnInputBoard());
    EXPECT_TRUE(lock.IsLocked());
}

TEST_F(SpecialCardsTest, TheLockOpensWhenTheKeySymbolArrives) {
    UseSymbolTemplates();
    Load({Card(0, 0, 0, u'S', "l-1"), Card(1, 0, 0, u'D'), Card(2, 0, 0, u'O', "k-1"), Card(3, 0, 0, u'G')});
    auto& lock = As<LockCardBehaviour>(0);
    Tap(lock);
    EXPECT_FALSE(lock.IsOnInputBoard());
    Tap(At(1));
    Tap(At(2));
    Tap(At(3));
    board->OnApply();
    EXPECT_TRUE(lock.IsLocked());
    Step(KeyLockSpecialBehaviour::KeyFlightSeconds + 0.1);
    EXPECT_FALSE(lock.IsLocked());
    Tap(lock);
    EXPECT_TRUE(lock.IsOnInputBoard());
}

TEST_F(SpecialCardsTest, RemovingALockFadesItsKey) {
    UseSymbolTemplates();
    Load({Card(0, 0, 0, u'D', "l-1"), Card(1, 0, 0, u'O', "k-1")});
    auto& key = As<KeyCardBehaviour>(1);
    field->RemoveCardFromField(At(0));
    EXPECT_FALSE(key.IsThereKey());
    Step(0.5);
    EXPECT_EQ(key.specialBehaviour->mainImage->GetColor(), Engine::Color::Clear());
}

TEST_F(SpecialCardsTest, OutOfRangePairNumbersTakeTheNearestColour) {
    UseSymbolTemplates();
    Load({Card(0, 0, 0, u'D', "l-7")});
    EXPECT_EQ(As<LockCardBehaviour>(0).specialBehaviour->mainImage->GetColor(),
              Engine::Color::FromRgb(0x00FF00));
}

TEST_F(SpecialCardsTest, AReuseCardOfOneUsePlacesACopyThenItself) {
    Load({Card(0, 0, 0, u'D', "r-1"), Card(1, 0, 0, u'O')});
    auto& reuse = As<ReuseCardBehaviour>(0);
    EXPECT_EQ(reuse.UseCounter, 2);
    Tap(reuse);
    ASSERT_EQ(board->InputCards().size(), 1u);
    auto* copy = dynamic_cast<ReuseCardBehaviour*>(board->InputCards()[0]);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &reuse);
    EXPECT_EQ(copy->OriginReuseCard(), &reuse);
    EXPECT_EQ(reuse.UseCounter, 1);
    EXPECT_FALSE(reuse.IsReuseState());
    EXPECT_EQ(field->Cards().size(), 2u);

    Step(0.5);
    Tap(reuse);
    EXPECT_EQ(board->InputCards().size(), 2u);
    EXPECT_TRUE(reuse.IsOnInputBoard());
}

TEST_F(SpecialCardsTest, AReturnedCopyRaisesTheCountBeforeItLands) {
    Load({Card(0, 0, 0, u'D', "r-1")});
    auto& reuse = As<ReuseCardBehaviour>(0);
    Tap(reuse);
    auto* copy = board->InputCards().at(0);
    Step(0.5);
    Tap(*copy);
    EXPECT_EQ(reuse.UseCounter, 2);
    EXPECT_TRUE(copy->IsPlayingAnimation());
    Step(0.5);
    EXPECT_EQ(field->Cards().size(), 1u);
    EXPECT_TRUE(reuse.IsReuseState());
}

TEST_F(SpecialCardsTest, WildAndMultiplierCardsPlayAsPlainCards) {
    Load({Card(0, 0, 0, u'*', "w"), Card(1, 0, 0, u'O', "m")});
    EXPECT_EQ(typeid(At(0)), typeid(CardBehaviour));
    EXPECT_EQ(typeid(At(1)), typeid(CardBehaviour));
}

}  // namespace
}  // namespace Game::Testing
