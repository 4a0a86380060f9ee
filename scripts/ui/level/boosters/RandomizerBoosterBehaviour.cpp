/*
 * Deals the field's cards out again with new letters. RandomizeCards has a level generated from
 * the field, then builds one sequence that moves the cards to the local origin and back to their
 * own places, where RandomizeCard hands each its new record. The places themselves do not change;
 * a card is matched to its record by position. Touch input is off from the start of the deal until
 * Complete.
 */
#include "scripts/ui/level/boosters/RandomizerBoosterBehaviour.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "scripts/core/Application.h"
#include "scripts/level/CardField.h"
#include "scripts/level/InputBoardBehaviour.h"
#include "scripts/level/LevelController.h"
#include "scripts/level/LevelGenerator.h"
#include "scripts/level/ReuseCardBehaviour.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/ui/level/boosters/BoostersBehaviour.h"
#include "scripts/ui/level/boosters/WordFinderBoosterBehaviour.h"

namespace Game {

bool RandomizerBoosterBehaviour::IsDisabled() const {
    if (ClosedOrIdle())
        return true;
    auto* holder = Boosters();
    // A card lying on the input board blocks the booster, so the deal starts with the board empty.
    return !holder || !holder->inputBoard || !holder->inputBoard->InputCards().empty();
}

void RandomizerBoosterBehaviour::Apply() {
    BoosterBehaviour::Apply();
    ConsumeBooster();
    RandomizeCards();
}

void RandomizerBoosterBehaviour::RandomizeCards() {
    auto* holder = Boosters();
    const auto* running = LevelController::LevelData();
    // All of this is checked before touch input is turned off, because only Complete turns it on
    // again.
    if (!LevelController::LevelPanel() || !holder || !holder->field || !running)
        return;
    Application::DisableTouchInput(LifeWatch());
    auto& field = *holder->field;

    LevelGeneratorData parameters;
    // Asks for as many letters as the running level has cards, or 0 when it has no card list.
    parameters.letters = running->cards ? static_cast<std::int32_t>(running->cards->size()) : 0;
    parameters.language = Profile::settings ? Profile::settings->GetLanguage() : std::string("en");
    parameters.generateOnlyRandomCardsFlag = false;
    const Scheme::LevelData generated = LevelGenerator::GenerateLevel(field, parameters).levelData;

    // A deal still running is ended before its handle is reused and before the cards' positions
    // are read below as the places to return to.
    moveTween_.Kill(true);
    moveTween_ = Engine::Tweens::NewSequence();
    std::vector<CardBehaviour*> cards = field.Cards();
    // Sorts a copy, so the field keeps its own order. Cards with a lower z are dealt first, and
    // those with the same z stay in field order.
    std::ranges::stable_sort(cards, {}, [](const CardBehaviour* card) { return card->CardData().z; });
    float lastStart = 0.0f;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        CardBehaviour* card = cards[i];
        std::optional<Scheme::CardData> record;
        // Copied, because the generated level is gone by the time the callback runs.
        if (const auto* found = generated.GetCardOnSamePosition(card->CardData()))
            record = *found;
        auto& rt = card->Transform();
        const auto position = rt.LocalPosition();
        card->SetOpened(false, true, 0.0f);
        // The card at index 10 starts back at 10 * 0.03 + 0.5 = 0.8 seconds and lands at 0.95.
        // Gathering ends at 0.3, so the cards rest together for 0.2 seconds before the first one
        // leaves.
        const float start = static_cast<float>(i) * DealStepSeconds + DealStartSeconds;
        lastStart = start;
        moveTween_.Insert(0.0f, Engine::TransformTweens::LocalMove(rt, {0, 0, 0}, GatherSeconds));
        moveTween_.Insert(start, Engine::TransformTweens::LocalMove(rt, position, DealSeconds));
        Engine::Weak<CardBehaviour> dealt(card);
        moveTween_.InsertCallback(start + DealSeconds, [dealt, record] {
            if (!dealt)
                return;
            if (record) {
                RandomizeCard(*dealt, *record);
                return;
            }
            // The generator placed fewer letters than there are cards: this one keeps its own.
            const auto& own = dealt->CardData();
            Engine::Log::Warning("[Randomizer] No generated card at " + std::to_string(own.x) + "," +
                                 std::to_string(own.y) + "," + std::to_string(own.z));
            dealt->ChangeState(true);
        });
    }
    moveTween_.InsertCallback(DealStartSeconds, [] { Application::snd().dealDeck.PlayEffect(); });
    // Placed at the start of the last card's way back, not at its landing. On an empty field
    // lastStart is still 0.
    moveTween_.InsertCallback(lastStart, [] { OnRandomizerComplete.Fire(); });
    moveTween_.OnComplete(Engine::Action::Bind(this, &RandomizerBoosterBehaviour::Complete));
    moveTween_.SetLink(*this);
}

void RandomizerBoosterBehaviour::RandomizeCard(CardBehaviour& cardBehaviour,
                                               const Scheme::CardData& cardData) {
    Scheme::CardData record = cardData;
    auto* reuse = dynamic_cast<ReuseCardBehaviour*>(&cardBehaviour);
    std::optional<std::int32_t> uses;
    // The counter is read before SetCard puts the new record in, and kept only if that record is a
    // reuse card too. It is set only when the cast succeeded, so the pointer is valid where the
    // counter is written back.
    if (reuse && record.GetLogicType().first == Scheme::CardLogicType::Reuse)
        uses = reuse->UseCounter;
    cardBehaviour.SetCard(record, false);
    if (uses) {
        reuse->UseCounter = *uses;
        reuse->RefreshUI();
    }
    cardBehaviour.ChangeState(true);
}

void RandomizerBoosterBehaviour::Complete() {
    // Whatever the word finder had cached belongs to the old letters.
    if (auto* holder = Boosters(); holder && holder->wordFinderBtn)
        holder->wordFinderBtn->ClearCache();
    Application::EnableTouchInput();
}

}  // namespace Game
