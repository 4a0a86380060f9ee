#include "scripts/level/ExtraGoalBehaviour.h"

#include <algorithm>

#include "engine/base/Delegate.h"
#include "engine/base/Utf8.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "libs/core/StringUtils.h"
#include "libs/core/Ticker.h"
#include "libs/lang/LangText.h"
#include "scripts/level/LevelController.h"

namespace Game {

namespace {

using VardixGames::Core::Ticker;
using WordHandler = Engine::Delegate<void(const std::string&, std::int32_t)>;

void SetActive(const Engine::Weak<Engine::GameObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

}  // namespace

Scheme::ExtraGoalType ExtraGoalBehaviour::Type() const {
    return HasGoal() ? data_->goalData->type : Scheme::ExtraGoalType::None;
}

void ExtraGoalBehaviour::Set(const std::optional<Scheme::ExtraGoalData>& goalData) {
    Unsubscribe();
    data_ = std::make_shared<Scheme::ExtraGoalResult>();
    data_->goalData = goalData;
    LevelController::SetExtraGoalResult(data_);
    if (!goalData) {
        Object().SetActive(false);
        return;
    }
    for (auto* container :
         {&successContainer, &failContainer, &wordsContainer, &scoreContainer, &timeContainer})
        SetActive(*container, false);
    SetActive(goalContainer, true);
    switch (goalData->type) {
        case Scheme::ExtraGoalType::WordsLength:
            SetActive(wordsContainer, true);
            if (wordsDescLabel)
                wordsDescLabel->Set("#extragoal_words_length_down")
                    .Add("length", goalData->typeValue)
                    .Render();
            break;
        case Scheme::ExtraGoalType::Score:
            SetActive(scoreContainer, true);
            break;
        case Scheme::ExtraGoalType::Time:
            SetActive(timeContainer, true);
            Ticker::onEverySecond.Add(Engine::Action::Bind(this, &ExtraGoalBehaviour::WhenTick));
            break;
        default:
            break;
    }
    LevelController::OnWordApply.Add(WordHandler::Bind(this, &ExtraGoalBehaviour::WhenWordApply));
    UpdateView();
}

void ExtraGoalBehaviour::WhenWordApply(const std::string& word, std::int32_t) {
    if (Type() != Scheme::ExtraGoalType::WordsLength)
        return;
    if (Engine::Utf8::Utf16Length(word) >=
        static_cast<std::size_t>(std::max(data_->goalData->typeValue, 0))) {
        ++data_->current;
        UpdateView();
    }
}

void ExtraGoalBehaviour::AddScore(std::int32_t score) {
    if (Type() != Scheme::ExtraGoalType::Score)
        return;
    data_->current += score;
    UpdateView();
}

void ExtraGoalBehaviour::WhenTick() {
    if (!HasGoal() || LevelController::IsPaused() || isMinimized_)
        return;
    ++data_->current;
    if (!data_->IsSuccess())
        Ticker::onEverySecond.Remove(Engine::Action::Bind(this, &ExtraGoalBehaviour::WhenTick));
    UpdateView();
}

void ExtraGoalBehaviour::UpdateView() {
    if (!HasGoal())
        return;
    const Scheme::ExtraGoalData& goal = *data_->goalData;
    const std::int32_t current = data_->current;
    switch (goal.type) {
        case Scheme::ExtraGoalType::Time: {
            const std::int32_t left = std::max(goal.required - current, 0);
            if (timeLabel)
                timeLabel->Set("#timer_dots").Add("seconds", left).Render();
            if (left <= 0)
                ShowResult();
            break;
        }
        case Scheme::ExtraGoalType::WordsLength:
            if (wordsLabel)
                wordsLabel->Set("#extragoal_words_length_val")
                    .Add("current", std::min(current, goal.required))
                    .Add("total", goal.required)
                    .Render();
            if (current >= goal.required)
                ShowResult();
            break;
        case Scheme::ExtraGoalType::Score:
            if (scoreLabel)
                scoreLabel->SetText(
                    VardixGames::Core::StringUtils::ToDelimiterString(std::max(goal.required - current, 0)));
            if (current >= goal.required)
                ShowResult();
            break;
        default:
            break;
    }
}

void ExtraGoalBehaviour::ShowResult() {
    Ticker::onEverySecond.Remove(Engine::Action::Bind(this, &ExtraGoalBehaviour::WhenTick));
    SetActive(goalContainer, false);
    const bool success = data_ && data_->IsSuccess();
    SetActive(successContainer, success);
    SetActive(failContainer, !success);
}

void ExtraGoalBehaviour::CompleteLevel() {
    if (HasGoal())
        ShowResult();
}

void ExtraGoalBehaviour::Unsubscribe() {
    LevelController::OnWordApply.Remove(WordHandler::Bind(this, &ExtraGoalBehaviour::WhenWordApply));
    Ticker::onEverySecond.Remove(Engine::Action::Bind(this, &ExtraGoalBehaviour::WhenTick));
}

void ExtraGoalBehaviour::OnDestroy() {
    Unsubscribe();
}

}  // namespace Game
