/*
 * Teaches a word made of the extra deck's current card followed by two field cards, then shows the
 * clear button and the goal. The script first strips the level screen down and waits for the
 * panel, then picks the three cards into cards_, which the following steps share. The taps are led
 * in index order 0, 1, 2, and after them come the apply button and a tip closed by its own button.
 */
#include "scripts/tutorial/tutorials/TutorialSecondLevel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "scripts/level/CardBehaviour.h"
#include "scripts/level/DeckCardBehaviour.h"
#include "scripts/level/ExtraDeckBehaviour.h"
#include "scripts/level/LevelController.h"
#include "scripts/level/LevelGoalComponent.h"
#include "scripts/tutorial/TutorialAction.h"
#include "scripts/tutorial/actions/WaitAction.h"
#include "scripts/tutorial/ui/TutorialPanel.h"
#include "scripts/tutorial/ui/TutorialTapHand.h"
#include "scripts/ui/level/LevelPanel.h"

namespace Game {

namespace {

// These are the two field letters, not the whole word: the deck's card comes before them. In
// English, E goes to cards_[1] and T to cards_[2].
constexpr char16_t kWordRu[] = u"ЕВ";
constexpr char16_t kWordEn[] = u"ET";

void EmptyDeckScores(const std::vector<DeckCardBehaviour*>& cards) {
    for (DeckCardBehaviour* card : cards) {
        // Cards without a score text are skipped; the card pointers themselves must not be null.
        if (card->scoreText)
            card->scoreText->SetText("");
    }
}

}  // namespace

std::unique_ptr<TutorialScript> TutorialSecondLevel::RunActions() {
    std::vector<TutorialScript::Step> steps{
        [] { return Await(std::make_shared<WaitAction>(FirstWaitSeconds)); },
        [] {
            LevelController::SetTutorialLevel(true);
            SetShown(Hud(), false);
            SetShown(ExtraDeck(), true);
            if (LevelPanel* screen = Screen(); screen && screen->goalComponent)
                screen->goalComponent->EnableOnlyCardsGoalPart();
            SetShown(HintObject(), false);
            // Hidden while the word is being built; the step after the apply tap shows it again.
            SetShown(ClearButton(), false);
            return Await(ShowPanelAfterDeal());
        },
        [this] {
            SendStep(6);
            EmptyFieldScores();
            // Without a screen or deck this is null, which makes cards_[0] null below and ends in
            // GiveUp.
            ExtraDeckBehaviour* deck = Screen() && Screen()->extraDeck ? Screen()->extraDeck.Get() : nullptr;
            if (deck) {
                EmptyDeckScores(deck->CoveredCards());
                EmptyDeckScores(deck->UncoveredCards());
            }
            UseTutorialApplyText();
            Tip("#tutorial_2_1");
            TipUnderLevelNumber();
            const char16_t* word = IsRussian() ? kWordRu : kWordEn;
            cards_[0] = deck ? deck->CurrentCard() : nullptr;
            cards_[1] = FieldCard(word[0], false);
            cards_[2] = FieldCard(word[1], false);
            // All three cards are checked before any is highlighted or locked, so giving up here
            // leaves no card half prepared.
            if (!cards_[0] || !cards_[1] || !cards_[2])
                return GiveUp(false);
            Highlight(cards_[0].Get());
            // Just the deck card gets an explicit sorting order, 2; the field cards keep what
            // Highlight gives them.
            if (cards_[0]->canvas)
                cards_[0]->canvas->SetSortingOrder(DeckCardOrder);
            Highlight(cards_[1].Get());
            Highlight(cards_[2].Get());
            // With both field cards locked, the deck card is the one to tap first. TapNext(1) then
            // hands over from cards_[0] to cards_[1], and TapNext(2) from cards_[1] to cards_[2].
            Lock(cards_[1].Get());
            Lock(cards_[2].Get());
            PointAt(ObjectOf(cards_[0].Get()));
            return Await(WaitCardTap(cards_[0].Get()));
        },
        [this] { return TapNext(1); },
        [this] { return TapNext(2); },
        [this] {
            // The last card has no successor, so no TapNext call follows to hand over from it;
            // this step locks and releases it itself.
            Lock(cards_[2].Get());
            Release(ObjectOf(cards_[2].Get()));
            SendStep(7);
            Tip("#tutorial_1_2");
            TipAt(ExtraDeck());
            PointAt(ApplyButton());
            Raise(ApplyButton());
            return Await(WaitTap(ApplyButton()));
        },
        [this] {
            // Undoes the raise and the tap wait of the previous step before the goal becomes the
            // focus.
            Lower(ApplyButton());
            Release(ApplyButton());
            HideHand();
            SetShown(ClearButton(), true);
            SendStep(8);
            TipWithButton("#tutorial_2_2");
            TipUnderLevelNumber();
            Raise(Goal());
            // The arrow needs its hand's transform and the goal's for its position; if either is
            // missing, the tip and its button still carry the step.
            if (TutorialPanel* panel = Panel(); panel && panel->arrow && panel->arrow->hand && Goal())
                panel->arrow->Enable(
                    GetLeftCenterOfRectTransform(Goal()->Transform(), panel->arrow->hand->Transform()));
            return Await(WaitTipButton());
        },
        [] {
            SendStep(9);
            HideTip();
            ClosePanel();
            return TutorialScript::End();
        },
    };
    return std::make_unique<TutorialScript>(std::move(steps));
}

}  // namespace Game
