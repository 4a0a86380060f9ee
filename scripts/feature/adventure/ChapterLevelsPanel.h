#pragma once
// One chapter's levels: its picture, range and name above a cell per level. Back returns to the
// adventure map.

#include <vector>

#include "engine/scene/Weak.h"
#include "libs/tav/PanelBehaviour.h"
#include "scripts/feature/adventure/ChapterLevelData.h"
#include "scripts/scheme/ChapterData.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace VardixGames::Lang {
class LangText;
}

namespace Game::Feature::Adventure {
class ChapterLevelsList;
}

namespace Feature::Adventure {

class ChapterLevelsPanel : public Tav::PanelBehaviour {
public:
    Engine::Weak<Engine::Image> backgroundImage;
    Engine::Weak<Engine::Text> levelRangeText;
    Engine::Weak<VardixGames::Lang::LangText> chapterNameText;
    Engine::Weak<Engine::Button> backButton;
    Engine::Weak<Engine::RectTransform> contentContainer;
    Engine::Weak<Game::Feature::Adventure::ChapterLevelsList> list;

    static void Register();
    static Engine::GameObject* Build(Engine::GameObject* parent);

    // The cells of the chapter's levels for the current level and the profile.
    static std::vector<Game::Feature::Adventure::ChapterLevelData> SetLevelsList(
        const Scheme::ChapterData& chapter);

    // The one argument: the chapter.
    void OnShow(const Tav::ShowData& data) override;
    void OnBackButtonClick();

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Feature::Adventure
