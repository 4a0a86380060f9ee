#pragma once
// One level's cell in a chapter's list: its number, best stars, the lock, the extra-goal mark and
// the hard-level label. A tap on a reached level opens its pre-level popup.

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Color.h"
#include "libs/ui/lists/IIndexedListItem.h"
#include "scripts/feature/adventure/ChapterLevelData.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace VardixGames::Lang {
class LangText;
}

namespace Game {
class StarsBehaviour;
}

namespace Feature::Adventure {

class ChapterLevelComponent
    : public Engine::Component,
      public VardixGames::UI::IIndexedListItem<Game::Feature::Adventure::ChapterLevelData> {
public:
    using Data = Game::Feature::Adventure::ChapterLevelData;

    Engine::Weak<Engine::GameObject> lockState;
    Engine::Weak<Engine::GameObject> activeState;
    Engine::Weak<Game::StarsBehaviour> stars;
    Engine::Weak<Engine::Text> levelNumberText;
    Engine::Weak<VardixGames::Lang::LangText> difficultyText;
    Engine::Weak<Engine::Image> bgImage;
    Engine::Color bgActiveSprite;
    Engine::Color bgDoneSprite;
    Engine::Weak<Engine::GameObject> extraGoalLabel;
    Engine::Weak<Engine::GameObject> extraGoalDoneLabel;
    Engine::Weak<Engine::Button> button;
    Data data;

    ChapterLevelComponent() = default;

    // The row template, `size` big, under `parent`.
    static ChapterLevelComponent* Build(Engine::GameObject& parent, Engine::Vector2 size);

    void SetData(const Data& cell) override;
    void SetData(int index, const Data& cell) override;
    void Clear() override;
    void OnClick();

    std::unique_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    ChapterLevelComponent(const ChapterLevelComponent& other) = default;
    void Awake() override;

private:
    // The label of a hard level of the shipped chapters while the flag "hardLevelsUI" is on.
    void UpdateDifficultyText();
};

}  // namespace Feature::Adventure
