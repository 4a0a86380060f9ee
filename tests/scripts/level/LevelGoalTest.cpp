// The goal bar of the real level screen: the score each card brings when it lands, the cards
// still counted while in the air, the deck's end bonus held back while its cards fly, the star
// row against the level's thresholds, the bar's parts and its hint bubbles.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "libs/lang/LangText.h"
#include "scripts/level/AnimatedCard.h"
#include "scripts/level/LevelGoalComponent.h"
#include "scripts/level/StarBehaviour.h"
#include "scripts/level/StarsBehaviour.h"
#include "scripts/ui/components/EffectController.h"
#include "tests/scripts/level/LevelScreenFixture.h"

namespace Game::Testing {
namespace {

// Goal() and the two text readers go through LevelPanel::instance at the moment of the call, so a
// test has to run Play before using them. They give the texts the player sees, while
// LevelController holds the score itself.
class LevelGoalTest : public LevelScreenFixture {
protected:
    LevelGoalComponent& Goal() { return *Screen().goalComponent; }
    std::string CardsLeft() { return Goal().cardsCountText->GetText(); }
    std::string ShownScore() { return Goal().scoreText->GetText(); }

    // One flag per star in the order of row.stars, so comparing with a list checks the number of
    // stars as well.
    std::vector<bool> Lit(const StarsBehaviour& row) {
        std::vector<bool> lit;
        for (const auto& star : row.stars)
            lit.push_back(star->IsLit());
        return lit;
    }
};

TEST_F(LevelGoalTest, CardsScoreWhenTheyLandAndCountUntilThen) {
    Play(FixtureLevel());
    EXPECT_EQ(CardsLeft(), "6");
    EXPECT_EQ(ShownScore(), "0");

    SpellAndApply(u"CAT");
    // In the air: off the field but still counted, and no points yet.
    EXPECT_EQ(Goal().FlyingCards().size(), 3u);
    EXPECT_EQ(Screen().field->LeftCardsCount(), 3);
    // 3 cards on the field plus 3 in the air make 6.
    EXPECT_EQ(CardsLeft(), "6");
    EXPECT_EQ(LevelController::CurrentLevelScore(), 0);

    // Longer than the word needs: the third card lands about 0.5 + 2 x 0.07 = 0.64 s after the
    // first sets off.
    driver.StepSeconds(1.5);
    // C 3 + A 1 + T 1, doubled for the three-letter word, once all have landed.
    EXPECT_EQ(LevelController::CurrentLevelScore(), 10);
    EXPECT_EQ(ShownScore(), "10");
    EXPECT_EQ(CardsLeft(), "3");
    EXPECT_TRUE(Goal().goalProgress->ActiveSelf());
    EXPECT_FALSE(Goal().goalComplete->ActiveSelf());
}

TEST_F(LevelGoalTest, TheLastCardLeavingTheFieldEndsTheLevelOnlyWhenTheLastFlightLands) {
    Play(FixtureLevel());
    SpellAndApply(u"CAT");
    driver.StepSeconds(1.5);
    // D, O and G can be tapped only now that CAT no longer covers them. CAT's flights are over
    // too, so FlyingCards holds just this word.
    SpellAndApply(u"DOG");
    EXPECT_FALSE(Screen().field->AnyCardsLeft());

    // The first card lands 0.5 s after it set off, the others 0.07 s apart.
    driver.StepUntil([&] { return Goal().FlyingCards().size() == 2; });
    // 0 cards on the field plus 2 in the air. An empty field alone does not end the level.
    EXPECT_EQ(CardsLeft(), "2");
    EXPECT_EQ(winPanels, 0);
    EXPECT_TRUE(LevelController::IsLevelPlaying());

    driver.StepUntil([&] { return Goal().FlyingCards().empty(); });
    // The fixture's showWinPanel hook counts its calls here, so 1 also means the level did not end
    // twice.
    EXPECT_EQ(winPanels, 1);
    EXPECT_EQ(CardsLeft(), "0");
    EXPECT_FALSE(Goal().goalProgress->ActiveSelf());
    EXPECT_TRUE(Goal().goalComplete->ActiveSelf());
}

TEST_F(LevelGoalTest, TheDeckBonusShowsCardByCardAsItsCardsLand) {
    // Three cards at 5 points make the 15 that is credited below.
    Cfg::extraDeck->addCardScore = 5;
    Play(FixtureLevel());
    std::vector<AnimatedCard*> cards;
    for (int i = 0; i < 3; ++i) {
        // These cards come from no deal, so the test gives each one its flying object by hand.
        auto* card = Engine::GameObject::Create("DeckCard", &Screen().Object())->AddComponent<AnimatedCard>();
        card->flying = Engine::GameObject::Create("Flying", &card->Object());
        cards.push_back(card);
    }
    // The deck credits its whole bonus before its cards set off.
    LevelController::AddScore(15);
    for (int i = 0; i < 3; ++i)
        Goal().FlyExtraCard(*cards[static_cast<std::size_t>(i)], i);
    // The controller already has 15, but the three cards still to land hold back 3 x 5, so the bar
    // stays at 0.
    Goal().UpdateGoals(true);
    EXPECT_EQ(ShownScore(), "0");

    std::vector<std::string> shown;
    // Samples the text after each frame and keeps only changes. Two cards landing in one frame
    // would skip a value and fail the comparison.
    for (int frame = 0; frame < 60; ++frame) {
        driver.StepFrame();
        if (shown.empty() || shown.back() != ShownScore())
            shown.push_back(ShownScore());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"0", "5", "10", "15"}));
    EXPECT_EQ(Goal().ExtraCards(), 0);
}

TEST_F(LevelGoalTest, StarsLightAtTheirThresholds) {
    Play(FixtureLevel());
    // A row apart from the goal bar's own, so the test alone sets its thresholds and score.
    auto* row = StarsBehaviour::Build(Screen().Object(), 100, 10, false);
    struct Case {
        std::vector<std::int32_t> thresholds;
        std::int32_t score;
        std::vector<bool> lit;
    };
    // The same row runs through the cases, so their order matters: the last one finds its third
    // star lit because the case before lit all three. A threshold is inclusive: 10 lights the
    // first star, while 29 leaves the third dark.
    for (const Case& c : std::vector<Case>{{{10, 20, 30}, 9, {false, false, false}},
                                           {{10, 20, 30}, 10, {true, false, false}},
                                           {{10, 20, 30}, 29, {true, true, false}},
                                           {{10, 20, 30}, 30, {true, true, true}},
                                           // Only as many stars as there are.
                                           {{1, 2, 3, 4}, 100, {true, true, true}},
                                           // Only as many as there are thresholds: the third stays as it was.
                                           {{50, 60}, 0, {false, false, true}}}) {
        row->Set(c.thresholds);
        row->UpdateStars(c.score, false);
        EXPECT_EQ(Lit(*row), c.lit) << "score " << c.score << " of " << c.thresholds.size() << " thresholds";
    }
}

TEST_F(LevelGoalTest, ShowStarsSwitchesTheCountAtOnce) {
    Play(FixtureLevel());
    auto* row = StarsBehaviour::Build(Screen().Object(), 100, 10, true);
    // Goes up, down and up again, because ShowStars must also darken the stars beyond the count.
    row->ShowStars(3);
    EXPECT_EQ(Lit(*row), (std::vector<bool>{true, true, true}));
    row->ShowStars(0);
    EXPECT_EQ(Lit(*row), (std::vector<bool>{false, false, false}));
    row->ShowStars(2);
    EXPECT_EQ(Lit(*row), (std::vector<bool>{true, true, false}));
    // No frame has passed since the call, so the icon must be at full size already.
    EXPECT_FLOAT_EQ(row->stars[1]->icon->Transform().LocalScale().x, 1.0f);
    // Without animation no star bursts.
    EXPECT_EQ(row->Object().GetComponentsInChildren<EffectController>().size(), 0u);
}

TEST_F(LevelGoalTest, AStarLightingWithAnimationPopsInAndBurstsOnce) {
    Play(FixtureLevel());
    auto* row = StarsBehaviour::Build(Screen().Object(), 100, 10, true);
    auto& star = *row->stars[0];
    row->Set({10, 20, 30});
    // A score of 10 reaches just the first threshold. The star is not lit by the call itself; it
    // starts from the small scale and lights within the next 0.25 s.
    row->ShowStarsByScore(10, true);
    EXPECT_FALSE(star.IsLit());
    EXPECT_FLOAT_EQ(star.icon->Transform().LocalScale().x, StarBehaviour::AppearStartScale);

    driver.StepSeconds(0.25);
    EXPECT_TRUE(star.IsLit());
    EXPECT_EQ(star.Object().GetComponentsInChildren<EffectController>().size(), 1u);
    driver.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(star.icon->Transform().LocalScale().x, 1.0f);

    // Lit already: lighting it again plays nothing.
    row->ShowStarsByScore(10, true);
    driver.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(star.icon->Transform().LocalScale().x, 1.0f);
    // By now about 1.85 s have passed since the first call (0.25 + 0.3 + 0.3 + 1.0), and the burst
    // has removed itself.
    driver.StepSeconds(1.0);
    EXPECT_EQ(star.Object().GetComponentsInChildren<EffectController>().size(), 0u);
}

TEST_F(LevelGoalTest, TheLandingScoreLightsTheLevelsStars) {
    // Filed under 7, the number FixtureLevel takes by default, and before Play so that the bar
    // finds it when the level starts.
    SetLevelGoal(7, {10, 20, 30});
    Play(FixtureLevel());
    EXPECT_EQ(Goal().stars->scoreRequirements, (std::vector<std::int32_t>{10, 20, 30}));
    SpellAndApply(u"CAT");
    driver.StepSeconds(1.5);
    EXPECT_EQ(Lit(*Goal().stars), (std::vector<bool>{true, false, false}));
}

TEST_F(LevelGoalTest, TheBarShowsItsPartsAsTheTutorialsAsk) {
    Play(FixtureLevel());
    auto shown = [&] {
        return std::vector<bool>{Goal().Object().ActiveSelf(), Goal().CardsGoalPart->ActiveSelf(),
                                 Goal().Separator->ActiveSelf(), Goal().PointsStarsPart->ActiveSelf()};
    };
    Goal().Disable();
    EXPECT_FALSE(Goal().Object().ActiveSelf());
    // Also switches the bar itself back on, so it can directly follow Disable.
    Goal().EnableOnlyCardsGoalPart();
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, false, false}));
    Goal().EnableFull();
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, true}));
}

TEST_F(LevelGoalTest, EachHintTapHidesItsBubbleThreeSecondsLater) {
    SetLevelGoal(7, {10, 20, 45});
    Play(FixtureLevel());
    auto& goalHint = *Goal().goalHint;
    auto& scoreHint = *Goal().scoreHint;
    EXPECT_FALSE(goalHint.ActiveSelf());

    ASSERT_TRUE(driver.Tap("ScoreButton"));
    EXPECT_TRUE(scoreHint.ActiveSelf());
    // Checks the text's key and value instead of the translated words. The value is the level's
    // last threshold, 45.
    const auto& key = *Goal().scoreHintText->Key();
    EXPECT_EQ(key.id, "#prelevel_stars");
    EXPECT_EQ(key.values->at("value").ToText(), "45");

    // The other hint replaces it.
    ASSERT_TRUE(driver.Tap("GoalButton"));
    EXPECT_TRUE(goalHint.ActiveSelf());
    EXPECT_FALSE(scoreHint.ActiveSelf());
    // The first goal tap is at 0 s, the second at about 2 s and the check at about 3 s, just one
    // second into the second showing.
    driver.StepSeconds(2.0);
    ASSERT_TRUE(driver.Tap("GoalButton"));
    // The first tap's hiding ends the second showing early.
    driver.StepSeconds(1.0);
    EXPECT_FALSE(goalHint.ActiveSelf());
}

}  // namespace
}  // namespace Game::Testing
