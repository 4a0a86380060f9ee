#pragma once
// The level screen's tracker of the level's extra goal: counts the score, the long words or the
// seconds of play into the level's result, shows what is left, and switches to success or failure
// once the goal is decided or the field is cleared. Without a goal it stays hidden and counts nothing.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "scripts/scheme/ExtraGoalData.h"
#include "scripts/scheme/ExtraGoalResult.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace VardixGames::Lang {
class LangText;
}

namespace Game {

class ExtraGoalBehaviour : public Engine::Component {
public:
    Engine::Weak<Engine::GameObject> goalContainer;
    Engine::Weak<Engine::GameObject> successContainer;
    Engine::Weak<Engine::GameObject> failContainer;
    Engine::Weak<Engine::GameObject> scoreContainer;
    Engine::Weak<Engine::Text> scoreLabel;
    Engine::Weak<Engine::GameObject> wordsContainer;
    Engine::Weak<VardixGames::Lang::LangText> wordsDescLabel;
    Engine::Weak<VardixGames::Lang::LangText> wordsLabel;
    Engine::Weak<Engine::GameObject> timeContainer;
    Engine::Weak<VardixGames::Lang::LangText> timeLabel;

    // A new result for the level, handed to the level controller; none hides the widget.
    void Set(const std::optional<Scheme::ExtraGoalData>& goalData);
    // An applied word's score, or the extra deck's bonus at the end.
    void AddScore(std::int32_t score);
    // The field is cleared: the goal is decided as it stands.
    void CompleteLevel();

    // Null before Set.
    const Scheme::ExtraGoalResult* Data() const { return data_.get(); }

protected:
    void OnApplicationPause(bool paused) override { isMinimized_ = paused; }
    void OnDestroy() override;

private:
    void WhenWordApply(const std::string& word, std::int32_t score);
    void WhenTick();
    void UpdateView();
    void ShowResult();
    void Unsubscribe();
    bool HasGoal() const { return data_ && !data_->HasNoGoal(); }
    Scheme::ExtraGoalType Type() const;

    std::shared_ptr<Scheme::ExtraGoalResult> data_;
    bool isMinimized_ = false;
};

}  // namespace Game
