/*
 * Builds the script as a list of steps, where each step prepares the screen and returns the wait
 * that must end before the next one runs. A step therefore starts by undoing what the previous one
 * set up, such as locks, tap handlers and the lifted button. The cards_ array serves both words,
 * with two entries for the first and three for the second. If a letter is missing, the script
 * stops through GiveUp().
 */
#include "scripts/tutorial/tutorials/TutorialFirstLevel.h"

#include "engine/scene/GameObject.h"
#include "scripts/level/CardBehaviour.h"
#include "scripts/level/LevelController.h"
#include "scripts/level/LevelGoalComponent.h"
#include "scripts/tutorial/TutorialAction.h"
#include "scripts/ui/level/LevelPanel.h"

namespace Game {

namespace {

// The lengths are built into the steps: the first word takes two cards and one TapNext(), the
// second three cards and two. A word of another length needs its steps changed too.
constexpr char16_t kFirstWordRu[] = u"ЮГ";
constexpr char16_t kFirstWordEn[] = u"DO";
constexpr char16_t kSecondWordRu[] = u"РИС";
constexpr char16_t kSecondWordEn[] = u"DAY";

}  // namespace

std::unique_ptr<TutorialScript> TutorialFirstLevel::RunActions() {
    std::vector<TutorialScript::Step> steps{
        [] {
            LevelController::SetTutorialLevel(true);
            SetShown(Hud(), false);
            SetShown(ExtraDeck(), false);
            if (LevelPanel* screen = Screen(); screen && screen->goalComponent)
                screen->goalComponent->Disable();
            SetShown(HintObject(), false);
            SetShown(ClearButton(), false);
            SendStep(0);
            return Await(ShowPanelAfterDeal());
        },
        [this] {
            SendStep(1);
            EmptyFieldScores();
            UseTutorialApplyText();
            Tip("#tutorial_1_1");
            TipUnderLevelNumber();
            const char16_t* word = IsRussian() ? kFirstWordRu : kFirstWordEn;
            // Taken from the end of the list, while the second word searches from the front. DO
            // and DAY both need a D: with two of them on the field, this takes the later one and
            // leaves the earlier for DAY.
            cards_[0] = FieldCard(word[0], true);
            cards_[1] = FieldCard(word[1], true);
            cards_[2] = nullptr;
            // Checked before any highlight or lock, so giving up leaves no card changed.
            if (!cards_[0] || !cards_[1])
                return GiveUp(true);
            Highlight(cards_[0].Get());
            Highlight(cards_[1].Get());
            // Only the first letter accepts a tap now, which fixes the order; TapNext(1) unlocks
            // this one.
            Lock(cards_[1].Get());
            PointAt(ObjectOf(cards_[0].Get()));
            return Await(WaitCardTap(cards_[0].Get()));
        },
        [this] { return TapNext(1); },
        [this] {
            // TapNext() cleans up a card only when another follows, so the last letter of the word
            // is locked and released by hand.
            Lock(cards_[1].Get());
            Release(ObjectOf(cards_[1].Get()));
            SendStep(2);
            Tip("#tutorial_1_2");
            TipAt(ExtraDeck());
            PointAt(ApplyButton());
            Raise(ApplyButton());
            return Await(WaitTap(ApplyButton()));
        },
        [this] {
            Lower(ApplyButton());
            Release(ApplyButton());
            HideHand();
            SendStep(3);
            // The goal was disabled in the first step; now only its cards part appears, lifted so
            // that the tip can explain it.
            if (LevelPanel* screen = Screen(); screen && screen->goalComponent)
                screen->goalComponent->EnableOnlyCardsGoalPart();
            Raise(Goal());
            TipWithButton("#tutorial_1_3");
            TipAt(Field());
            return Await(WaitTipButton());
        },
        [this] {
            Tip("#tutorial_1_4");
            TipUnderLevelNumber();
            const char16_t* word = IsRussian() ? kSecondWordRu : kSecondWordEn;
            // The handles of the first word are overwritten here, so everything held on those
            // cards has to be released by now.
            for (int i = 0; i < 3; ++i)
                cards_[i] = FieldCard(word[i], false);
            if (!cards_[0] || !cards_[1] || !cards_[2])
                return GiveUp(true);
            for (const auto& card : cards_)
                Highlight(card.Get());
            // The second and third letters open one at a time, through TapNext(1) and TapNext(2).
            Lock(cards_[1].Get());
            Lock(cards_[2].Get());
            PointAt(ObjectOf(cards_[0].Get()));
            return Await(WaitCardTap(cards_[0].Get()));
        },
        [this] { return TapNext(1); },
        [this] { return TapNext(2); },
        [this] {
            Lock(cards_[2].Get());
            Release(ObjectOf(cards_[2].Get()));
            SendStep(4);
            Tip("#tutorial_1_5");
            // This time the hand does not point at the button; the player has already applied one
            // word.
            HideHand();
            Raise(ApplyButton());
            return Await(WaitTap(ApplyButton()));
        },
        [this] {
            Lower(ApplyButton());
            Release(ApplyButton());
            SendStep(5);
            // The tip goes first because it is reached through the overlay that is about to close.
            HideTip();
            ClosePanel();
            return TutorialScript::End();
        },
    };
    return std::make_unique<TutorialScript>(std::move(steps));
}

}  // namespace Game
