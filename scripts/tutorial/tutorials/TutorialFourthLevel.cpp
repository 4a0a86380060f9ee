/*
 * Teaches drawing from the extra deck: two letters are tapped on the field, the third is drawn
 * from the deck and tapped, and the word is applied. Letters come from LanguageData, and the drawn
 * card is given the third one so that the word can be completed. The script first opens the two
 * field cards and shows the overlay only if the cards and the deck are still usable; otherwise it
 * reports a skip and ends. The card and letter members carry the state from step to step.
 */
#include "scripts/tutorial/tutorials/TutorialFourthLevel.h"

#include <algorithm>

#include "engine/base/Utf8.h"
#include "engine/scene/GameObject.h"
#include "libs/core/Stats.h"
#include "scripts/level/CardField.h"
#include "scripts/level/DeckCardBehaviour.h"
#include "scripts/level/ExtraDeckBehaviour.h"
#include "scripts/level/InputBoardBehaviour.h"
#include "scripts/level/LevelController.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/stats/TutorialSkipEvent.h"
#include "scripts/tutorial/TutorialAction.h"
#include "scripts/tutorial/actions/OpenCardsAction.h"
#include "scripts/tutorial/ui/TutorialPanel.h"
#include "scripts/ui/level/LevelPanel.h"

namespace Game {

namespace {

InputBoardBehaviour* Board() {
    LevelPanel* screen = LevelPanel::instance;
    return screen ? screen->inputBoard.Get() : nullptr;
}

// Reached through the input board, so it is null without a board even if the level screen exists.
ExtraDeckBehaviour* Deck() {
    InputBoardBehaviour* board = Board();
    return board ? board->extraDeck.Get() : nullptr;
}

}  // namespace

bool TutorialFourthLevel::StartCondition() {
    return LevelTutorial::StartCondition() && !IsNotCorrectAbTest();
}

bool TutorialFourthLevel::IsNotCorrectAbTest() const {
    // Only English is checked against the level's words; every other language passes.
    if (Profile::settings->GetLanguage() != "en")
        return false;
    const LanguageData::Data data = languageData.GetData();
    // The level's words are compared as UTF-8, so the letters are joined and converted first: E,
    // G, G becomes "EGG".
    const std::string word =
        Engine::Utf8::FromUtf16(std::u16string{data.letter1, data.letter2, data.letter3});
    const Scheme::LevelData* level = LevelController::LevelData();
    const auto& words = level ? level->words : std::nullopt;
    // No level data or no word list counts as a mismatch, which keeps the tutorial from starting.
    return !words || std::find(words->begin(), words->end(), word) == words->end();
}

void TutorialFourthLevel::TryGetTutorialPanel() {
    // The panel is looked up only while the stored handle is empty, so calls made before the
    // overlay exists simply try again later.
    if (!tutorialPanel)
        tutorialPanel = Panel();
}

void TutorialFourthLevel::SetPositionTutorialHand(Engine::GameObject* target) {
    TryGetTutorialPanel();
    if (tutorialPanel)
        PointAt(target);
}

void TutorialFourthLevel::UpdateTutorialTooltip(const std::string& text, const Engine::Vector3* position) {
    TryGetTutorialPanel();
    if (!tutorialPanel)
        return;
    Tip(text);
    // A null position changes the text and leaves the tip where the last call put it.
    if (position) {
        const Engine::Vector3 offset = TooltipOffset();
        PlaceTip({position->x + offset.x, position->y + offset.y, position->z});
    }
}

void TutorialFourthLevel::CloseTutorialPanel() {
    TryGetTutorialPanel();
    HideTip();
    ClosePanel();
}

std::shared_ptr<TutorialAction> TutorialFourthLevel::GetActionTapToCardBehaviour(
    CardBehaviour* mainCardBehaviour, CardBehaviour* secondCardBehaviour, bool enableSecondCardBehaviour) {
    if (!mainCardBehaviour)
        return nullptr;
    // The second card is set before the wait begins. The script calls this with (card1, card2,
    // false) to lock the second letter during the first tap, then with (card2, card2, true) to
    // unlock that same card for its own turn.
    if (secondCardBehaviour)
        secondCardBehaviour->IsEnableInput = enableSecondCardBehaviour;
    SetPositionTutorialHand(&mainCardBehaviour->Object());
    return WaitCardTap(mainCardBehaviour);
}

void TutorialFourthLevel::EndTapToCardBehaviour(CardBehaviour* cardBehaviour, int statsID) {
    // Without a card, the statistics step is not sent either.
    if (!cardBehaviour)
        return;
    Lock(cardBehaviour);
    Release(&cardBehaviour->Object());
    SendStep(statsID);
}

void TutorialFourthLevel::SendStatsSkipTutorial() {
    TutorialSkipEvent event;
    event.tutorialID = SkipTutorialId;
    VardixGames::Core::Stats::Send(event);
}

bool TutorialFourthLevel::CanShowPanel() const {
    LevelPanel* screen = Screen();
    ExtraDeckBehaviour* deck = Deck();
    // The tutorial needs a covered card left to draw, as well as both field letters; the handles
    // are tested again because the cards may have gone during the wait.
    return screen && screen->field && screen->field->AnyCardsLeft() && deck &&
           !deck->CoveredCards().empty() && card1_ && card2_;
}

std::unique_ptr<TutorialScript> TutorialFourthLevel::RunActions() {
    std::vector<TutorialScript::Step> steps{
        [this] {
            SendStep(15);
            SetShown(Hud(), false);
            SetShown(HintObject(), false);
            letters_ = languageData.GetData();
            // Only two letters are sought on the field, E and G for English; the third, another G,
            // comes from the deck.
            card1_ = FieldCard(letters_.letter1, false);
            card2_ = FieldCard(letters_.letter2, false);
            // Tested before the overlay is opened, so there is no panel to close here.
            if (!card1_ || !card2_) {
                SendStatsSkipTutorial();
                return TutorialScript::End();
            }
            // The extra condition holds only while the input board exists and has no cards on it.
            return Await(
                std::make_shared<OpenCardsAction>(std::vector<Engine::Weak<CardBehaviour>>{card1_, card2_},
                                                  [] { return Board() && Board()->InputCards().empty(); }));
        },
        [this] {
            if (!CanShowPanel()) {
                SendStatsSkipTutorial();
                return TutorialScript::End();
            }
            return Await(ShowPanel());
        },
        [this] {
            const Engine::GameObject* number = LevelNumber();
            const Engine::Vector3 at = number ? number->Transform().Position() : Engine::Vector3{};
            // Without a level number null is passed, so the zero vector above never becomes a
            // position.
            UpdateTutorialTooltip(TutorialTooltipKey1, number ? &at : nullptr);
            Highlight(card1_.Get());
            Highlight(card2_.Get());
            return Await(GetActionTapToCardBehaviour(card1_.Get(), card2_.Get(), false));
        },
        [this] {
            EndTapToCardBehaviour(card1_.Get(), 16);
            return Await(GetActionTapToCardBehaviour(card2_.Get(), card2_.Get(), true));
        },
        [this] {
            EndTapToCardBehaviour(card2_.Get(), 17);
            const Engine::GameObject* field = Field();
            const Engine::Vector3 at = field ? field->Transform().Position() : Engine::Vector3{};
            UpdateTutorialTooltip(TutorialTooltipKey2, field ? &at : nullptr);
            ExtraDeckBehaviour* deck = Deck();
            // The last covered card is taken as the one to be drawn. With none left the step is
            // passed over, and a later step looks for an open deck card.
            card3_ = deck && !deck->CoveredCards().empty() ? deck->CoveredCards().back() : nullptr;
            if (!card3_)
                return TutorialScript::Skip();
            SetPositionTutorialHand(&card3_->Object());
            // The drawn card keeps a letter its pile card already has.
            Scheme::CardData data = card3_->CardData();
            // Only the letter of the copied data changes, so the card keeps its other properties.
            // It has to be set before the draw for the drawn card to show it.
            data.letter = letters_.letter3;
            card3_->SetCard(data, true);
            Raise(&card3_->Object());
            // A separate weak copy, so the wait keeps watching this card without depending on the
            // member, which is reassigned later.
            Engine::Weak<CardBehaviour> drawn = card3_;
            return Await(WaitTap(&card3_->Object(), [drawn] {
                ExtraDeckBehaviour* deck = Deck();
                auto* card = dynamic_cast<DeckCardBehaviour*>(drawn.Get());
                // Drawing is done when the card has left the pile, not at the tap itself. A
                // vanished card or deck also ends the wait, so the script cannot hang on it.
                return !card || !deck || !deck->IsInPile(*card);
            }));
        },
        [this] {
            Release(ObjectOf(card3_.Get()));
            return Await(std::make_shared<OpenCardsAction>(std::vector<Engine::Weak<CardBehaviour>>{card3_}));
        },
        [this] {
            SendStep(18);
            ExtraDeckBehaviour* deck = Deck();
            // The card is looked up again, now as the last of the open ones, rather than reusing
            // the handle from the covered pile.
            card3_ = deck && !deck->UncoveredCards().empty() ? deck->UncoveredCards().back() : nullptr;
            if (!card3_)
                return TutorialScript::Skip();
            SetPositionTutorialHand(&card3_->Object());
            Raise(&card3_->Object());
            // This wait ends when the card is on the input board, unlike the earlier one, which
            // ended on leaving the pile.
            return Await(WaitCardTap(card3_.Get()));
        },
        [this] {
            Release(ObjectOf(card3_.Get()));
            SendStep(19);
            // No position is given, so the tip stays over the field, where the second text was
            // placed.
            UpdateTutorialTooltip(TutorialTooltipKey3);
            Raise(ApplyButton());
            SetPositionTutorialHand(ApplyButton());
            return Await(WaitTap(ApplyButton()));
        },
        [this] {
            // The tap handler is removed before the script ends, since no later step would do it.
            Release(ApplyButton());
            SendStep(20);
            CloseTutorialPanel();
            return TutorialScript::End();
        },
    };
    return std::make_unique<TutorialScript>(std::move(steps));
}

}  // namespace Game
