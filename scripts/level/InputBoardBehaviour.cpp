#include "scripts/level/InputBoardBehaviour.h"

#include <algorithm>

#include "engine/app/Clock.h"
#include "engine/base/TimeSpan.h"
#include "engine/base/Utf8.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "libs/core/DelayedCall.h"
#include "libs/core/Singleton.h"
#include "libs/core/Stats.h"
#include "libs/lang/LangText.h"
#include "libs/ui/TapHandler.h"
#include "scripts/core/Application.h"
#include "scripts/core/Cfg.h"
#include "scripts/level/BoosterCardBehaviour.h"
#include "scripts/level/CardField.h"
#include "scripts/level/DeckCardBehaviour.h"
#include "scripts/level/ExtraDeckBehaviour.h"
#include "scripts/level/ExtraGoalBehaviour.h"
#include "scripts/level/LevelController.h"
#include "scripts/level/ShuffleCardBehaviour.h"
#include "scripts/level/ShuffleController.h"
#include "scripts/scheme/AlphabetData.h"
#include "scripts/stats/UseBoosterEvent.h"

namespace Game {

namespace {

constexpr int kRaisedOrder = 999;

std::int32_t LetterScore(char16_t letter) {
    return Cfg::alphabet ? Cfg::alphabet->GetLetterScore(letter) : 0;
}

void SetActive(const Engine::Weak<Engine::GameObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

}  // namespace

std::string InputBoardBehaviour::CurrentLetters() {
    return Engine::Utf8::FromUtf16(currentLetters_);
}

void InputBoardBehaviour::ReplaceInCurrentLetters(char16_t from, char16_t to) {
    std::replace(currentLetters_.begin(), currentLetters_.end(), from, to);
}

void InputBoardBehaviour::Reset() {
    currentLetters_.clear();
    OnInputUpdate.RemoveAll();
}

bool InputBoardBehaviour::Holds(const CardBehaviour& card) const {
    return std::find(inputCards_.begin(), inputCards_.end(), &card) != inputCards_.end();
}

std::int32_t InputBoardBehaviour::ScoreMultiplier() const {
    return std::max<std::int32_t>(1, static_cast<std::int32_t>(inputCards_.size()) - 1);
}

void InputBoardBehaviour::Start() {
    if (clearButton) {
        clearTapHandler_ = clearButton->Object().GetOrAddComponent<VardixGames::UI::TapHandler>();
        clearButton->OnClick().AddListener(Engine::Action::Bind(this, &InputBoardBehaviour::Clear));
    }
    AddClearTap();
    SetActive(clearTipCanvas, false);
    if (applyButton)
        applyButton->OnClick().AddListener(Engine::Action::Bind(this, &InputBoardBehaviour::OnApply));
    if (clearTipCanvas) {
        auto* canvas = clearTipCanvas->GetOrAddComponent<Engine::Canvas>();
        canvas->SetOverrideSorting(true);
        canvas->SetSortingLayerName(CardBehaviour::FieldSortingLayer);
        canvas->SetSortingOrder(kRaisedOrder);
    }
    ResetInput();
    timerNotApplyWord_ = 0.0f;
    if (line)
        for (std::int32_t i = 0; i < lettersLimit - 2; ++i)
            Engine::Scene::Instantiate(*line, line->Parent());
}

void InputBoardBehaviour::Update() {
    timerNotApplyWord_ += Engine::Clock::DeltaTime();
}

void InputBoardBehaviour::AddCard(CardBehaviour& card) {
    if (clearTapHandler_)
        clearTapHandler_->RemoveTap(Engine::Action::Bind(this, &InputBoardBehaviour::OnClearClick));
    inputCards_.push_back(&card);
    auto& rt = card.Transform();
    const auto from = rt.Position();
    rt.SetLocalScale({cardScale, cardScale, cardScale});
    if (group) {
        card.Object().SetParent(group.Get(), true);
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(group->Transform());
    }
    card.FlyFrom({from.x, from.y});
    currentLetters_.push_back(card.CardData().letter);
    lettersScore_ += LetterScore(card.CardData().letter);
    UpdateUI(false);
}

void InputBoardBehaviour::PopCard(CardBehaviour& card) {
    inputCards_.pop_back();
    card.Transform().SetLocalScale({1, 1, 1});
    card.ReturnCard();
    if (!currentLetters_.empty())
        currentLetters_.pop_back();
    lettersScore_ -= LetterScore(card.CardData().letter);
}

void InputBoardBehaviour::RemoveCards(const CardBehaviour* lastCardToRemove) {
    while (!inputCards_.empty()) {
        CardBehaviour* card = inputCards_.back();
        PopCard(*card);
        if (card == lastCardToRemove)
            break;
    }
    UpdateUI(false);
}

void InputBoardBehaviour::Clear() {
    Application::snd().rejectWord.PlayEffect();
    RemoveCards(nullptr);
    VardixGames::Core::DelayedCall::Once(Engine::Action::Bind(this, &InputBoardBehaviour::AddClearTap),
                                         Engine::TimeSpan::FromMilliseconds(30));
}

void InputBoardBehaviour::AddClearTap() {
    if (clearTapHandler_)
        clearTapHandler_->AddTap(Engine::Action::Bind(this, &InputBoardBehaviour::OnClearClick));
}

void InputBoardBehaviour::OnClearClick() {
    if (!inputCards_.empty() || (clearButton && clearButton->Interactable()))
        return;
    SetActive(clearTipCanvas, true);
    VardixGames::Core::DelayedCall::Once(Engine::Action::Bind(this, &InputBoardBehaviour::HideClearTip),
                                         Engine::TimeSpan::FromSeconds(ClearTipSeconds));
}

void InputBoardBehaviour::HideClearTip() {
    SetActive(clearTipCanvas, false);
}

void InputBoardBehaviour::ResetInput() {
    Clear();
    inputCards_.clear();
    currentLetters_.clear();
    lettersScore_ = 0;
    UpdateUI(false);
}

void InputBoardBehaviour::UpdateUI(bool needDrawExtraCard) {
    Run(onPreUpdateUI_);
    if (clearButton)
        clearButton->SetInteractable(!inputCards_.empty());
    std::string word;
    if (!LevelController::IsWordCorrect(CurrentLetters(), word)) {
        if (applyButton)
            applyButton->Object().SetActive(false);
        SetActive(disabledButtonGo, true);
        SetActive(groupOutlineImage, false);
        if (scoreRateText)
            scoreRateText->Object().SetActive(false);
        OnInputUpdate.Fire(false, needDrawExtraCard);
        return;
    }
    OnInputUpdate.Fire(true, needDrawExtraCard);
    if (applyButtonText) {
        if (!customApplyButtonTextKey_.empty())
            applyButtonText->Set(customApplyButtonTextKey_).Render();
        else
            applyButtonText->Set(ApplyButtonKey).Add("score", lettersScore_ * ScoreMultiplier()).Render();
    }
    if (applyButton)
        applyButton->Object().SetActive(true);
    SetActive(disabledButtonGo, false);
    const auto* level = LevelController::LevelData();
    if (level && (level->level == 1 || level->level == 2) && LevelController::IsTutorialLevel())
        return;
    SetActive(groupOutlineImage, true);
    if (scoreRateText) {
        scoreRateText->Object().SetActive(true);
        scoreRateText->SetText("\u00d7" + std::to_string(ScoreMultiplier()));
    }
}

void InputBoardBehaviour::OnApply() {
    const auto wildCount =
        static_cast<std::int32_t>(std::count(currentLetters_.begin(), currentLetters_.end(), u'*'));
    std::string word;
    if (!LevelController::IsWordCorrect(CurrentLetters(), word))
        return;
    if (wildCount > 0) {
        UseBoosterEvent event;
        event.boosterName = "wild_card";
        event.level = LevelController::LevelData() ? LevelController::LevelData()->level : 0;
        event.count = wildCount;
        VardixGames::Core::Stats::Send(event);
    }
    Application::snd().correctWord.PlayEffect();
    std::int32_t wordScore = 0;
    for (const CardBehaviour* card : inputCards_)
        wordScore += ScoreMultiplier() * LetterScore(card->CardData().letter);
    LevelController::ApplyWord(word, wordScore, GetWordAnalyticsCipher());
    if (extraGoal)
        extraGoal->AddScore(wordScore);
    std::vector<ShuffleCardBehaviour*> shufflers;
    for (CardBehaviour* card : inputCards_)
        if (auto* shuffleCard = dynamic_cast<ShuffleCardBehaviour*>(card))
            shufflers.push_back(shuffleCard);
    Core::Singleton<ShuffleController>::Instance().Remove(shufflers);
    ShowWordAnimation(word);
    timerNotApplyWord_ = 0.0f;
    Run(onApplyButtonClicked_);
}

void InputBoardBehaviour::ShowWordAnimation(const std::string& word) {
    Application::DisableTouchInput();
    const auto letters = Engine::Utf8::ToUtf16(Engine::Utf8::ToUpper(word));
    bool anyWild = false;
    for (std::size_t i = 0; i < inputCards_.size(); ++i) {
        CardBehaviour* card = inputCards_[i];
        if (card->CardData().letter != u'*')
            continue;
        anyWild = true;
        Scheme::CardData record;
        record.letter = i < letters.size() ? letters[i] : u'*';
        card->SetCard(record, false);
        card->SetOpened(true, true);
    }
    if (anyWild)
        VardixGames::Core::DelayedCall::Once(Engine::Action::Bind(this, &InputBoardBehaviour::CompleteInput),
                                             Engine::TimeSpan::FromSeconds(WildRevealSeconds));
    else
        CompleteInput();
}

void InputBoardBehaviour::CompleteInput() {
    const std::int32_t multiplier = ScoreMultiplier();
    for (std::int32_t i = 0; !inputCards_.empty(); ++i) {
        CardBehaviour* card = inputCards_.back();
        inputCards_.pop_back();
        card->FlyToScore(i, multiplier);
    }
    currentLetters_.clear();
    lettersScore_ = 0;
    if (extraDeck && extraDeck->CurrentCard()) {
        UpdateUI(false);
    } else {
        const std::int32_t shut = extraDeck ? extraDeck->CoveredCardsCount() : 0;
        UpdateUI(shut > 0);
        if (shut > 0)
            extraDeck->DrawNextCard(0);
    }
    if (field && field->AnyCardsLeft())
        Application::EnableTouchInput();
}

std::string InputBoardBehaviour::GetInputCardsLetters() const {
    std::u16string letters(currentLetters_.rbegin(), currentLetters_.rend());
    return Engine::Utf8::FromUtf16(letters);
}

std::string InputBoardBehaviour::GetWordAnalyticsCipher() const {
    std::u16string cipher;
    for (const CardBehaviour* card : inputCards_) {
        if (dynamic_cast<const DeckCardBehaviour*>(card))
            cipher.push_back(u'!');
        else if (dynamic_cast<const BoosterCardBehaviour*>(card))
            cipher.push_back(u'*');
        else
            cipher.push_back(card->CardData().letter);
    }
    return Engine::Utf8::FromUtf16(cipher);
}

void InputBoardBehaviour::Run(const std::vector<Engine::Action>& actions) {
    for (const auto& action : std::vector<Engine::Action>(actions))
        action();
}

}  // namespace Game
