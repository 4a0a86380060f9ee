// The generator panel in editor mode: the weights as typed, ten proposals for the level's random
// cards, the proposals in order with the relaxed ones last and red, weights without a positive one
// refused at once, and a proposal tapped onto the field.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/KeyCode.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "scripts/level/LevelGenerator.h"
#include "scripts/level/LevelGeneratorData.h"
#include "scripts/level/LevelGeneratorResult.h"
#include "scripts/ui/level/leveleditor/GeneratorPanelBehaviour.h"
#include "scripts/ui/level/leveleditor/GeneratorResultBehaviour.h"
#include "tests/support/LevelCard.h"
#include "tests/support/editor/EditorFixture.h"

namespace Game {
namespace {

using Testing::Card;

class GeneratorPanelTest : public TestSupport::EditorFixture {
protected:
    GeneratorPanelBehaviour& Panel() {
        return *Driver().FindAny("GeneratorPanel")->GetComponent<GeneratorPanelBehaviour>();
    }

    // A level of `count` random cards in a row.
    void LoadRandomLevel(int count) {
        Scheme::LevelData level;
        level.level = 900;
        level.cards.emplace();
        for (int i = 0; i < count; ++i) {
            level.cards->push_back(Card(2 * i, 0, 0, u'*'));
        }
        Debug().LoadLevel(level);
    }

    void OpenPanel() {
        Driver().Tap("Generator");
        Driver().StepFrame();
    }

    // Types the weights into the panel's input and taps Generate.
    void Generate(const std::string& weights) {
        Driver().Tap("WeightsInput");
        auto* input = Driver().Find("WeightsInput")->GetComponent<Engine::InputField>();
        for (std::size_t i = input->GetText().size(); i > 0; --i) {
            Driver().PressKey(Engine::KeyCode::Backspace);
        }
        Driver().TypeText(weights);
        Driver().PressKey(Engine::KeyCode::Return);
        Driver().Tap("GenerateButton");
        Driver().StepFrame();
    }

    std::vector<GeneratorResultBehaviour*> Rows() {
        std::vector<GeneratorResultBehaviour*> rows;
        for (const auto& row : Panel().ResultsList()) {
            rows.push_back(row.Get());
        }
        return rows;
    }

    // A proposal of that many vowels and consonants, told apart by its one word.
    static LevelGeneratorResult Result(int vowels, int consonants, bool relaxed, const std::string& word) {
        LevelGeneratorResult result;
        result.levelData.level = 900;
        result.levelData.cards.emplace();
        for (int i = 0; i < vowels + consonants; ++i) {
            result.levelData.cards->push_back(Card(2 * i, 0, 0, i < vowels ? u'А' : u'Б'));
        }
        result.words = {word};
        result.outboundParameter = relaxed;
        return result;
    }
};

TEST(GeneratorWeightsTest, EachPieceWeighsTheWordLengthOfItsPlace) {
    using Weights = LevelGeneratorData::LengthWeights;
    struct Case {
        const char* text;
        Weights weights;
    };
    const Case cases[] = {
        {"x,1,2", {{2, 0}, {3, 1}, {4, 2}}},
        {"0,1,2,3,2,1,0,0", LevelGeneratorData().wordLengthWeights},
        {" 3, -1,,7", {{2, 3}, {3, -1}, {4, 0}, {5, 7}}},
        {"99999999999,5", {{2, 0}, {3, 5}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GeneratorPanelBehaviour::ReadWeights(c.text), c.weights) << c.text;
    }
}

TEST_F(GeneratorPanelTest, TypedWeightsGiveTenProposalsForTheRandomCards) {
    LoadRandomLevel(8);
    OpenPanel();
    Generate("x,1,2");

    const LevelGeneratorData used = LevelGenerator::GeneratorData;
    EXPECT_EQ(used.wordLengthWeights, (LevelGeneratorData::LengthWeights{{2, 0}, {3, 1}, {4, 2}}));
    EXPECT_EQ(used.letters, 8);
    EXPECT_EQ(used.language, "ru");
    EXPECT_EQ(Driver().TextOf("Message"), "");
    ASSERT_EQ(Rows().size(), 10U);
    for (GeneratorResultBehaviour* row : Rows()) {
        EXPECT_TRUE(row->Object().ActiveInHierarchy());
        EXPECT_EQ(row->GeneratorResult().levelData.cards->size(), 8U);
        EXPECT_EQ(row->GeneratorResult().levelData.GetRandomLettersCount(), 0);
    }
    // Generating again shows the new proposals only.
    Driver().Tap("GenerateButton");
    EXPECT_EQ(Rows().size(), 10U);
    EXPECT_EQ(Panel().content->ChildCount(), 11);

    // A tapped proposal goes onto the field and the panel closes.
    const Scheme::LevelData chosen = Rows()[3]->GeneratorResult().levelData;
    Driver().TapAt(TestSupport::FrameDriver::ScreenCentreOf(Rows()[3]->Object()));
    Driver().StepFrame();
    EXPECT_EQ(Field().GetLevelData().cards, chosen.cards);
    EXPECT_FALSE(Panel().Object().ActiveInHierarchy());
}

// Those within the limits come first, nearest the middle of the vowel range first, equals in the
// generator's order; the relaxed come last on red, however near they lie.
TEST_F(GeneratorPanelTest, ProposalsAreListedBestFirstWithTheRelaxedOnesLastAndRed) {
    OpenPanel();
    const LevelGeneratorData data;
    Panel().Set(data, {Result(3, 5, true, "relaxed"), Result(4, 4, false, "half"),
                       Result(3, 5, false, "centre"), Result(2, 6, false, "quarter")});

    std::vector<std::string> order;
    for (GeneratorResultBehaviour* row : Rows()) {
        order.push_back(row->GeneratorResult().words.front());
        EXPECT_EQ(row->image->GetColor(), row->GeneratorResult().outboundParameter
                                              ? GeneratorResultBehaviour::RelaxedColor
                                              : Engine::Color::White());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"centre", "half", "quarter", "relaxed"}));
    EXPECT_EQ(Driver().TextOf(Rows()[0]->Object()), "0.375 (V:3 | C:5)\ncentre, ");
    EXPECT_EQ(Driver().TextOf(Rows()[1]->Object()), "0.5 (V:4 | C:4)\nhalf, ");
}

TEST_F(GeneratorPanelTest, WeightsWithoutAPositiveOneAreRefusedAtOnce) {
    LoadRandomLevel(8);
    OpenPanel();
    int generated = 0;
    LevelGenerator::OnLevelGenerated.Add([&generated] { ++generated; });
    for (const char* weights : {"0,0", "", "x,-3"}) {
        SCOPED_TRACE(weights);
        Generate(weights);
        EXPECT_EQ(Driver().TextOf("Message"), GeneratorPanelBehaviour::NoWeightsLine);
        EXPECT_TRUE(Rows().empty());
        EXPECT_EQ(generated, 0);
    }
    // Good weights clear the line.
    Generate("0,1");
    EXPECT_EQ(Driver().TextOf("Message"), "");
    EXPECT_EQ(Rows().size(), 10U);
}

TEST_F(GeneratorPanelTest, ALevelWithoutRandomCardsGetsNoProposals) {
    EnterLevel("1");
    OpenPanel();
    Generate("0,1,2");
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(Driver().TextOf("Message"), "");
}

}  // namespace
}  // namespace Game
