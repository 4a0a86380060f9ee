#include "scripts/level/ExtraDeckBehaviour.h"

#include <algorithm>

#include "engine/anim/UiTweens.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/TimeSpan.h"
#include "engine/base/Utf8.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "libs/core/DelayedCall.h"
#include "scripts/core/Application.h"
#include "scripts/core/Cfg.h"
#include "scripts/level/CardField.h"
#include "scripts/level/DeckCardBehaviour.h"
#include "scripts/level/ExtraDeckController.h"
#include "scripts/level/ExtraGoalBehaviour.h"
#include "scripts/level/InputBoardBehaviour.h"
#include "scripts/level/LevelController.h"
#include "scripts/level/LevelGoalComponent.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/scheme/AlgorithmSequence.h"
#include "scripts/scheme/AlphabetData.h"
#include "scripts/scheme/ExtraDeckData.h"
#include "scripts/scheme/LevelGoalsData.h"
#include "scripts/stats/BalanceChangeSource.h"
#include "scripts/ui/UI.h"

namespace Game {

namespace {

void SetShown(const Engine::Weak<Engine::Button>& button, bool shown) {
    if (button)
        button->Object().SetActive(shown);
}

std::int32_t RunningLevel() {
    const auto* level = LevelController::LevelData();
    return level ? level->level : 0;
}

}  // namespace

const Scheme::ExtraDeckData& ExtraDeckBehaviour::Data() {
    static const Scheme::ExtraDeckData none;
    return Cfg::extraDeck ? *Cfg::extraDeck : none;
}

std::int32_t ExtraDeckBehaviour::AdditionalScore() const {
    return CoveredCardsCount() * Data().addCardScore;
}

bool ExtraDeckBehaviour::IsInPile(const DeckCardBehaviour& card) const {
    return std::find(coveredCards_.begin(), coveredCards_.end(), &card) != coveredCards_.end();
}

void ExtraDeckBehaviour::Start() {
    if (returnButton)
        returnButton->OnClick().AddListener(
            Engine::Action::Bind(this, &ExtraDeckBehaviour::TryReturnCardToDeck));
    if (moreButton)
        moreButton->OnClick().AddListener(Engine::Action::Bind(this, &ExtraDeckBehaviour::TryAddCardsToDeck));
    if (quitButton)
        quitButton->OnClick().AddListener(Engine::Action::Bind(this, &ExtraDeckBehaviour::Quit));
}

void ExtraDeckBehaviour::OnDestroy() {
    if (returnButton)
        returnButton->OnClick().RemoveListener(
            Engine::Action::Bind(this, &ExtraDeckBehaviour::TryReturnCardToDeck));
    if (moreButton)
        moreButton->OnClick().RemoveListener(
            Engine::Action::Bind(this, &ExtraDeckBehaviour::TryAddCardsToDeck));
    if (quitButton)
        quitButton->OnClick().RemoveListener(Engine::Action::Bind(this, &ExtraDeckBehaviour::Quit));
}

void ExtraDeckBehaviour::SetDeck(const std::string& algorithmId,
                                 const VardixGames::Json::NullableString& preset, float delay,
                                 const Engine::Action& callback) {
    lettersPreset_ = Engine::Utf8::ToUtf16(preset.value_or(""));
    loggedNoLetter_ = false;
    deckAlgorithm_ = ExtraDeckController::GetAlgorithm(algorithmId);
    if (!deckAlgorithm_) {
        // Without an algorithm the deck could open no card: the default one serves instead.
        Engine::Log::Error("[ExtraDeckBehaviour] No deck algorithm " + algorithmId + ", using " +
                           Scheme::AlgorithmSequence::DefaultAlgorithmName);
        deckAlgorithm_ = ExtraDeckController::GetAlgorithm(Scheme::AlgorithmSequence::DefaultAlgorithmName);
    }
    OnAlgorithmChange.Fire(deckAlgorithm_);
    Clear();
    // The field holds the level it deals; without one the owner names it, else the controller's.
    const Scheme::LevelData* level = field                    ? &field->LevelData()
                                     : !levelSource.IsEmpty() ? levelSource()
                                                              : LevelController::LevelData();
    amount_ = Data().GetCardsAmount(level && Cfg::levelGoals ? level->GetDifficultyType(*Cfg::levelGoals)
                                                             : Scheme::GoalDifficultyType::Easy);
    AddCards(amount_, delay);
    const float openDelay = static_cast<float>(amount_) * DealStepSeconds + delay;
    DrawNextCard(openDelay);
    if (callback.IsAlive())
        VardixGames::Core::DelayedCall::Once(callback, Engine::TimeSpan::FromSeconds(openDelay));
}

DeckCardBehaviour* ExtraDeckBehaviour::MakeCard() {
    Engine::GameObject* parent = deckPlaceRt ? deckPlaceRt.Get() : &Object();
    if (cardBehaviour)
        return cardBehaviour(*parent);
    const float size = field ? field->cellSize : 100.0f;
    auto* object = Engine::GameObject::Create("DeckCard", parent);
    object->Transform().SetSizeDelta({size, size});
    return object->AddComponent<DeckCardBehaviour>();
}

void ExtraDeckBehaviour::SetCardRecord(DeckCardBehaviour& card, char16_t letter, std::int32_t z) {
    Scheme::CardData record;
    record.letter = letter;
    record.z = z;
    card.SetCard(record, true);
}

Engine::Vector2 ExtraDeckBehaviour::DealStart() const {
    const auto position = field && field->dealStartPoint ? field->dealStartPoint->Transform().Position()
                                                         : Transform().Position();
    return {position.x, position.y};
}

void ExtraDeckBehaviour::AddCards(std::int32_t amount, float delay) {
    Application::snd().dealCard.PlayEffect();
    for (std::int32_t i = 0; i < amount; ++i) {
        DeckCardBehaviour* card = MakeCard();
        card->SetField(field.Get());
        card->Init(this);
        coveredCards_.push_back(card);
        SetCardRecord(*card, 0, i);
        card->ChangeState(true);
        auto& rt = card->Transform();
        rt.SetAnchoredPosition(rt.AnchoredPosition() +
                               Engine::Vector2{deckCardOffset * static_cast<float>(i), 0});
        card->Object().SetActive(true);
        card->DealAnimation(DealStart(), static_cast<float>(i) * DealStepSeconds + delay);
    }
}

void ExtraDeckBehaviour::DrawNextCard(float delay) {
    if (coveredCards_.empty())
        return;
    DeckCardBehaviour* card = coveredCards_.back();
    coveredCards_.pop_back();
    const auto opened = static_cast<std::int32_t>(uncoveredCards_.size());
    if (card->CardData().letter != 0) {
        // Put back earlier: it keeps its letter.
        card->CardData().z = opened;
        card->UpdateCardLayer(0);
    } else if (const auto letter = ChooseLetter()) {
        SetCardRecord(*card, letter->letter, opened);
    }
    uncoveredCards_.push_back(card);
    const auto from = card->Transform().Position();
    UpdateCardPosition(*card);
    if (delay != 0) {
        card->SetOpened(false, false);
        card->DealAnimation(DealStart(), delay);
        card->SetOpened(true, true, delay + FaceUpSeconds);
    } else {
        card->FlyFrom({from.x, from.y});
        card->ChangeState(true);
    }
    UpdateButtons();
    OnTopCardChange.Fire();
}

std::optional<Scheme::LetterData> ExtraDeckBehaviour::ChooseLetter() {
    if (!lettersPreset_.empty()) {
        const char16_t letter = lettersPreset_.front();
        lettersPreset_.erase(0, 1);
        return Scheme::LetterData{letter, Cfg::alphabet ? Cfg::alphabet->GetLetterScore(letter) : 0};
    }
    const DeckCardBehaviour* current = CurrentCard();
    const std::u16string excluded =
        current ? std::u16string(1, current->CardData().letter) : std::u16string();
    std::optional<Scheme::LetterData> letter;
    if (deckAlgorithm_)
        letter = DrawLetter(*deckAlgorithm_, excluded);
    if (!letter) {
        // A draw without a letter would leave the card blank: plain weights, then any letter.
        LogOnce(loggedNoLetter_, "[ExtraDeckBehaviour] The deck algorithm gave no letter");
        if (deckAlgorithm_)
            letter = ExtraDeckController::GetNoAssistanceLetter(*deckAlgorithm_, excluded);
        if (!letter)
            letter = AnyAlphabetLetter(excluded);
    }
    return letter;
}

std::optional<Scheme::LetterData> ExtraDeckBehaviour::DrawLetter(const Scheme::DeckAlgorithmData& algorithm,
                                                                 std::u16string_view excluded) {
    const std::u16string input = Engine::Utf8::ToUtf16(InputBoardBehaviour::CurrentLetters());
    const std::u16string available = input + (field ? field->GetAvailableLetters() : std::u16string());
    if (algorithm.id && *algorithm.id == "random_all" && !available.empty())
        return ExtraDeckController::GetLetterFromRandomAll(algorithm, available + std::u16string(excluded),
                                                           excluded,
                                                           ExtraDeckController::RandomAllCoefficient);
    if (algorithm.assistance)
        return ExtraDeckController::GetAssistanceLetter(algorithm, input, available, excluded,
                                                        RunningLevel());
    return ExtraDeckController::GetNoAssistanceLetter(algorithm, excluded);
}

std::optional<Scheme::LetterData> ExtraDeckBehaviour::AnyAlphabetLetter(std::u16string_view excluded) {
    if (!Cfg::alphabet)
        return std::nullopt;
    std::vector<Scheme::LetterData> letters = Cfg::alphabet->GetAlphabetLetters();
    std::erase_if(letters, [&](const Scheme::LetterData& letter) {
        return excluded.find(letter.letter) != std::u16string_view::npos;
    });
    if (letters.empty())
        return std::nullopt;
    return letters[static_cast<std::size_t>(
        Engine::Random::Range(0, static_cast<std::int32_t>(letters.size())))];
}

void ExtraDeckBehaviour::LogOnce(bool& logged, const std::string& line) {
    if (logged)
        return;
    logged = true;
    Engine::Log::Error(line);
}

void ExtraDeckBehaviour::UseTopCard() {
    DeckCardBehaviour* card = CurrentCard();
    if (!card)
        return;
    uncoveredCards_.pop_back();
    card->UseCard(false);
    // A full board or a card still flipping refuses it: it stays the current card.
    if (!card->IsOnInputBoard())
        uncoveredCards_.push_back(card);
    UpdateButtons();
}

void ExtraDeckBehaviour::ReturnCard(DeckCardBehaviour& card) {
    card.CardData().z = static_cast<std::int32_t>(uncoveredCards_.size());
    card.UpdateCardLayer(0);
    uncoveredCards_.push_back(&card);
    UpdateCardPosition(card);
    UpdateButtons();
}

void ExtraDeckBehaviour::UpdateCardPosition(DeckCardBehaviour& card) {
    if (activePlaceRt)
        card.Object().SetParent(activePlaceRt.Get(), false);
    auto& rt = card.Transform();
    rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    const auto steps =
        std::min<std::int32_t>(static_cast<std::int32_t>(uncoveredCards_.size()) - 1, amount_ - 1);
    rt.SetAnchoredPosition({cardOffset * static_cast<float>(std::max(steps, 0)), 0});
}

bool ExtraDeckBehaviour::TryBuyForCoins(std::int32_t price, const std::string& source) {
    BalanceChangeSource balance;
    balance.name = source;
    if (Profile::items && Profile::items->BuyVirtual(price, balance)) {
        LevelController::AddSpentItem("coins", price);
        return true;
    }
    UI::BankPanel.Show();
    return false;
}

void ExtraDeckBehaviour::TryReturnCardToDeck() {
    // Checked before paying, so the coins are never taken for a return that cannot happen.
    if (uncoveredCards_.size() < 2)
        return;
    const auto price = Data().GetReturningPrice(cardReturningCounter_);
    if (price && TryBuyForCoins(*price, "buy_return_cards"))
        ReturnCardToDeck();
}

void ExtraDeckBehaviour::ReturnCardToDeck() {
    if (uncoveredCards_.size() < 2)
        return;
    ++cardReturningCounter_;
    DeckCardBehaviour* card = uncoveredCards_.back();
    uncoveredCards_.pop_back();
    const auto pileSize = static_cast<std::int32_t>(coveredCards_.size());
    card->CardData().z = pileSize;
    coveredCards_.push_back(card);
    card->ChangeState(true);
    card->UpdateCardLayer(0);
    const auto from = card->Transform().Position();
    if (deckPlaceRt)
        card->Object().SetParent(deckPlaceRt.Get(), false);
    card->Transform().SetAnchoredPosition({deckCardOffset * static_cast<float>(pileSize), 0});
    card->FlyFrom({from.x, from.y});
    UpdateButtons();
    OnTopCardChange.Fire();
}

void ExtraDeckBehaviour::TryAddCardsToDeck() {
    const auto price = Data().GetAdditionPrice(cardAdditionCounter_);
    if (!price)
        return;
    const auto& data = Data();
    if (data.addCardForAdAmount != data.addCardAmount && data.addCardForAdAmount != 0)
        UI::BuyCardsOptionsPanel.Show({*price});
    else
        UI::BuyCardsPanel.Show({*price, data.addCardAmount});
}

void ExtraDeckBehaviour::AddCardsToDeck(bool forAd, std::int32_t cardAmount) {
    if (forAd)
        ++cardAdsAdditionCounter_;
    ++cardAdditionCounter_;
    AddCards(cardAmount, 0);
    UpdateButtons();
}

void ExtraDeckBehaviour::UpdateButtons() {
    const auto& data = Data();
    const auto returnPrice = data.GetReturningPrice(cardReturningCounter_);
    if (!returnPrice)
        LogOnce(loggedNoReturnPrice_,
                "[ExtraDeckBehaviour] No return prices: the return button stays hidden");
    SetShown(returnButton, uncoveredCards_.size() > 1 && returnPrice);
    if (returnPriceText && returnPrice)
        returnPriceText->SetText(std::to_string(*returnPrice));
    const bool empty = coveredCards_.empty();
    const bool canBuy = data.GetAdditionPrice(cardAdditionCounter_).has_value();
    if (empty && !canBuy)
        LogOnce(loggedNoAdditionPrice_, "[ExtraDeckBehaviour] No card prices: the more button stays hidden");
    SetShown(quitButton, empty);
    SetShown(moreButton, empty && canBuy);
    if (moreCountText)
        moreCountText->SetText("+" + std::to_string(data.addCardAmount));
}

void ExtraDeckBehaviour::DestroyCards(std::vector<DeckCardBehaviour*>& cards) {
    for (DeckCardBehaviour* card : cards)
        Engine::Scene::Destroy(&card->Object());
    cards.clear();
}

void ExtraDeckBehaviour::Clear() {
    cardAdditionCounter_ = 0;
    cardAdsAdditionCounter_ = 0;
    DestroyCards(uncoveredCards_);
    DestroyCards(coveredCards_);
    UpdateButtons();
}

void ExtraDeckBehaviour::CompleteLevel() {
    const std::int32_t bonus = AdditionalScore();
    LevelController::AddScore(bonus);
    if (extraGoal)
        extraGoal->AddScore(bonus);
    LevelGoalComponent* goal = field ? field->goal.Get() : nullptr;
    for (std::int32_t index = 0; !coveredCards_.empty(); ++index) {
        DeckCardBehaviour* card = coveredCards_.back();
        coveredCards_.pop_back();
        card->IsEnableInput = false;
        if (goal)
            goal->FlyExtraCard(*card, index);
    }
    if (DeckCardBehaviour* open = CurrentCard()) {
        auto* group = open->Object().GetOrAddComponent<Engine::CanvasGroup>();
        Engine::UiTweens::Fade(*group, 0.0f, FadeSeconds).SetLink(*open);
    }
}

void ExtraDeckBehaviour::Quit() {
    UI::QuitPanel.Show({Engine::Action([] {
                            UI::RestartPanel.Show({false, std::string(NoCardExitSource)});
                        }),
                        false});
}

void ExtraDeckBehaviour::Reset() {
    OnTopCardChange.RemoveAll();
}

}  // namespace Game
