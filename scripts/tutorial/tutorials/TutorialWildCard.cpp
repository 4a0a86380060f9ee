/*
 * Has the player use the wild card booster and then spell a word with it. After the booster tap
 * and an explanatory tip, FindCards gathers five field cards into cards_, and the steps lead the
 * taps through them from index 0 to 4 before the apply button ends the lesson. If a card can't be
 * found, the script logs it and closes the panel early.
 */
#include "scripts/tutorial/tutorials/TutorialWildCard.h"

#include "engine/base/Log.h"
#include "scripts/level/CardBehaviour.h"
#include "scripts/level/InputBoardBehaviour.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/tutorial/TutorialAction.h"
#include "scripts/ui/level/LevelPanel.h"
#include "scripts/ui/level/boosters/BoostersBehaviour.h"
#include "scripts/ui/level/boosters/WildCardBoosterBehaviour.h"

namespace Game {

namespace {

// Field letters in tapping order, one per entry of cards_. In English the wild card adds F to
// LIGHT, which makes FLIGHT.
constexpr char16_t kLettersRu[] = u"ОПРОС";
constexpr char16_t kLettersEn[] = u"LIGHT";
// The letter the wild card stands for in English.
constexpr char16_t kWildLetterEn = u'F';
// The mark that stands for the wild card among the current letters until it is replaced.
constexpr char16_t kAnyLetter = u'*';

}  // namespace

TutorialWildCard::TutorialWildCard() : BoosterTutorial(TutorialLevel, 0, ProfileItems::BoosterWildCard) {}

BoosterBehaviour* TutorialWildCard::FindButton() const {
    LevelPanel* screen = Screen();
    return screen && screen->boosters ? screen->boosters->wildcardBtn.Get() : nullptr;
}

bool TutorialWildCard::FindCards() {
    const char16_t* letters = IsRussian() ? kLettersRu : kLettersEn;
    // Required of the first card alone, as it is tapped at once; the other four are searched
    // without this test.
    const auto active = [](const CardBehaviour& card) { return card.IsCardActive(); };
    cards_[0] = FieldCard(letters[0], true, active);
    const CardBehaviour* first = cards_[0].Get();
    // Keeps a repeated letter from matching the first card again. The Russian word has О at index
    // 0 and 3, so without this cards_[3] could be the same card as cards_[0]. If the first card is
    // null, nothing is excluded and the check below returns false.
    const auto notFirst = [first](const CardBehaviour& card) { return &card != first; };
    for (int i = 1; i < CardCount; ++i)
        cards_[i] = FieldCard(letters[i], true, notFirst);
    for (const auto& card : cards_) {
        if (!card)
            return false;
    }
    return true;
}

std::unique_ptr<TutorialScript> TutorialWildCard::RunActions() {
    std::vector<TutorialScript::Step> steps{
        [this] { return WaitUntilUsable(); },
        [this] { return GiveGiftAndShowPanel(); },
        [this] { return TapButton("#booster_tutorial_1"); },
        [this] {
            LeaveButton();
            TipWithButton("#booster_tutorial_2", TipComponent::TipAlpha);
            return Await(WaitTipButton());
        },
        [this] {
            HideTip();
            // Searched here, after the tip is dismissed, and before any card is highlighted or
            // locked, so the early exit has no cards to restore.
            if (!FindCards()) {
                // The board keeps its wild card and the level stays playable.
                Engine::Log::Error(MissingCardLog);
                ClosePanel();
                return TutorialScript::End();
            }
            for (const auto& card : cards_)
                Highlight(card.Get());
            // Starts at 1: the first card stays open for its tap while the other four wait their
            // turn.
            for (int i = 1; i < CardCount; ++i)
                Lock(cards_[i].Get());
            PointAt(ObjectOf(cards_[0].Get()));
            return Await(WaitCardTap(cards_[0].Get()));
        },
        [this] { return TapNext(1); },
        [this] { return TapNext(2); },
        [this] { return TapNext(3); },
        [this] { return TapNext(4); },
        [this] {
            // No TapNext call follows the fifth card, so it is locked and released here.
            Lock(cards_[4].Get());
            Release(ObjectOf(cards_[4].Get()));
            HideHand();
            // Must come before the wait for apply, so that the letters already hold F in place of
            // * when the player taps it. In other languages the * stays.
            if (Profile::settings->GetLanguage() == "en")
                InputBoardBehaviour::ReplaceInCurrentLetters(kAnyLetter, kWildLetterEn);
            Tip("#booster_tutorial_3", DimmedAlpha);
            return WaitApplyTap();
        },
        [this] {
            // The apply button is let go first, then Finish ends the script.
            LeaveApplyButton();
            return Finish();
        },
    };
    return std::make_unique<TutorialScript>(std::move(steps));
}

}  // namespace Game
