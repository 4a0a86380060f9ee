#pragma once
// The adventure map: a card for every chapter, the endless ones included, to browse the levels
// reached. The list is built once, when the panel is made.

#include <optional>

#include "engine/scene/Weak.h"
#include "libs/tav/PanelBehaviour.h"
#include "scripts/feature/adventure/ChaptersToShow.h"

namespace Engine {
class GameObject;
}

namespace Game::Feature::Adventure {

class ChaptersList;

class AdventurePanel : public Tav::PanelBehaviour {
public:
    Engine::Weak<ChaptersList> list;

    static void Register();
    static Engine::GameObject* Build(Engine::GameObject* parent);

    // The chapters the map lists, the endless ones after the shipped ones.
    static ChaptersToShow GetChaptersToShow() { return ChaptersToShow(); }

    const ChaptersToShow& Chapters() const { return *chapters_; }

    void OnShow(const Tav::ShowData& data) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The cards point into the levels manager's chapters, which a language change loads anew.
    void FillList();

    std::optional<ChaptersToShow> chapters_;
};

}  // namespace Game::Feature::Adventure
