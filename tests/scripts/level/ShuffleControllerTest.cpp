#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/base/Utf8.h"
#include "libs/core/Singleton.h"
#include "scripts/level/ShuffleCardBehaviour.h"
#include "scripts/level/ShuffleController.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/scheme/ShuffleCardConfig.h"
#include "tests/scripts/level/PlayFieldTest.h"
#include "tests/support/LogCapture.h"

namespace Game::Testing {
namespace {

Scheme::ShuffleGroup Group(const char* en, std::vector<std::pair<std::int32_t, std::int32_t>> weights) {
    Scheme::ShuffleGroup group;
    group.Chars.emplace();
    if (en)
        (*group.Chars)["en"] = en;
    group.Weights.emplace();
    for (const auto& [level, weight] : weights)
        (*group.Weights)[level] = weight;
    return group;
}

class ShuffleControllerTest : public PlayFieldTest {
protected:
    ShuffleControllerTest() {
        SetGroups(Group("AO", {{1, 100}}), Group("TS", {{1, 5}, {50, 1}}), Group("DG", {{1, 0}, {50, 4}}));
    }
    ~ShuffleControllerTest() override { Cfg::shuffleCardConfig.reset(); }

    static void SetGroups(Scheme::ShuffleGroup vowels, Scheme::ShuffleGroup first,
                          Scheme::ShuffleGroup second) {
        Cfg::shuffleCardConfig.emplace().groups = std::vector<Scheme::ShuffleGroup>{vowels, first, second};
    }
    static ShuffleController& Shuffler() { return Core::Singleton<ShuffleController>::Instance(); }
    static void SetPlayerLevel(std::int32_t level) { Profile::levels->data->currentLevel = level; }

    // Shufflers with the given letters, then plain cards with the others, one row.
    void LoadRow(const std::u16string& shufflers, const std::u16string& plain) {
        std::vector<Scheme::CardData> cards;
        int x = 0;
        for (char16_t letter : shufflers)
            cards.push_back(Card(x++ * 2, 0, 0, letter, "s"));
        for (char16_t letter : plain)
            cards.push_back(Card(x++ * 2, 0, 0, letter));
        Load(cards);
    }

    static int VowelShufflers() { return static_cast<int>(Shuffler().ShuffleCardsVowel().size()); }
};

TEST_F(ShuffleControllerTest, ConsonantGroupsTakeTheLastMatchOfOneAndTheFirstMatchOfTwo) {
    struct Case {
        std::int32_t level;
        Scheme::ShuffleGroup second;
        std::set<std::int32_t> groups;
    };
    const Case cases[] = {
        {60, Group("DG", {{1, 0}, {50, 4}}), {1}},  // w1 = 1 (from 50), w2 = 0 (from 1)
        {60, Group("DG", {{1, 4}}), {1, 2}},
        {10, Group("DG", {{20, 4}}), {1}},
        {10, Group("DG", {}), {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        SetGroups(Group("AO", {{1, 100}}), Group("TS", {{1, 5}, {50, 1}}), c.second);
        SetPlayerLevel(c.level);
        std::set<std::int32_t> drawn;
        for (int i = 0; i < 200; ++i)
            drawn.insert(Shuffler().GetRandomConsonantGroup());
        EXPECT_EQ(drawn, c.groups);
    }
    // Both weights 0: group 2.
    SetGroups(Group("AO", {}), Group("TS", {{100, 5}}), Group("DG", {}));
    SetPlayerLevel(1);
    EXPECT_EQ(Shuffler().GetRandomConsonantGroup(), 2);
}

TEST_F(ShuffleControllerTest, TheVowelCountThatComesClosestToTheTargetIsKept) {
    struct Case {
        const char16_t* shufflers;
        const char16_t* plain;
        int vowels;
    };
    const Case cases[] = {
        // 0.5 -> 2, then 0.25 -> 1 and 0 -> 0: 0.25 is closest.
        {u"AOT", u"T", 1},
        // 7 of 20 is the target itself: the starting count wins over 8 of 20.
        {u"T", u"AAAAAAATTTTTTTTTTTT", 0},
        // 1 of 5 is under the target; 2 of 5 (0.4) is closer than 0.2, 3 of 5 farther.
        {u"TTT", u"AC", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Engine::Utf8::FromUtf16(c.shufflers));
        for (int seed = 0; seed < 10; ++seed) {
            LoadRow(c.shufflers, c.plain);
            Shuffler().random.InitState(static_cast<std::uint32_t>(seed));
            Shuffler().Generate();
            EXPECT_EQ(VowelShufflers(), c.vowels);
            for (const auto* card : Shuffler().ShuffleCards())
                EXPECT_NE(std::u16string(u"AOTSDG").find(card->CardData().letter), std::u16string::npos);
        }
    }
}

TEST_F(ShuffleControllerTest, AnAppliedWordReLettersTheShufflersLeftOnTheField) {
    LoadRow(u"SS", u"CAT");
    ASSERT_EQ(Shuffler().ShuffleCards().size(), 2u);
    // Applying C A T: no shuffler in the word, both get letters again (the word's cards are on the
    // board, so the field left is the two shufflers: one vowel brings 0.5, closest to the target).
    for (int i = 2; i < 5; ++i)
        Tap(At(static_cast<std::size_t>(i)));
    Step(0.5);
    board->OnApply();
    EXPECT_EQ(Shuffler().ShuffleCards().size(), 2u);
    EXPECT_EQ(VowelShufflers(), 1);
}

TEST_F(ShuffleControllerTest, AGroupWithoutLettersForTheLanguageLeavesTheCardAsItIs) {
    SetGroups(Group("AO", {{1, 100}}), Group(nullptr, {{1, 5}}), Group("DG", {{1, 0}}));
    LoadRow(u"A", u"TTTT");
    TestSupport::LogCapture log;
    auto& card = *Shuffler().ShuffleCards().front();
    Shuffler().SetNewLetter(card, 1);
    EXPECT_EQ(card.CardData().letter, u'A');
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "[ShuffleGroup] No chars for en"));
}

}  // namespace
}  // namespace Game::Testing
