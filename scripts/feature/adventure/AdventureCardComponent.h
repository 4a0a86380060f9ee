#pragma once
// One chapter's card on the adventure map: its level range and picture with its stars progress,
// or its name once every star is won; a chapter not reached yet shows only its locked look. A tap
// opens the chapter's levels.

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/Weak.h"
#include "libs/ui/lists/IIndexedListItem.h"
#include "scripts/feature/adventure/ChaptersToShow.h"
#include "scripts/scheme/ChapterData.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace VardixGames::Lang {
class LangText;
}

namespace Game::Feature::Adventure {

class AdventureCardComponent : public Engine::Component,
                               public VardixGames::UI::IIndexedListItem<ChaptersToShow::Entry> {
public:
    Engine::Weak<Engine::GameObject> ActiveState;
    Engine::Weak<Engine::GameObject> InactiveState;
    Engine::Weak<Engine::Text> levelRangeText;
    Engine::Weak<Engine::Image> mainImage;
    Engine::Weak<VardixGames::Lang::LangText> cardNameText;
    Engine::Weak<Engine::Image> progressImage;
    Engine::Weak<Engine::Button> openChapterButton;
    Engine::Weak<Engine::GameObject> progressPlaceholder;
    const Scheme::ChapterData* chapter = nullptr;

    AdventureCardComponent() = default;

    // The row template, `size` big, under `parent`.
    static AdventureCardComponent* Build(Engine::GameObject& parent, Engine::Vector2 size);

    // The chapter outlives the card: the map keeps the chapters it lists.
    void SetData(const ChaptersToShow::Entry& shown) override;
    void SetData(int index, const ChaptersToShow::Entry& shown) override;
    void Clear() override;
    void OnClick();

    std::unique_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    AdventureCardComponent(const AdventureCardComponent& other) = default;
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Game::Feature::Adventure
