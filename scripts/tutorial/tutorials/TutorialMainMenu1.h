#pragma once
// Level 4 in the menu: the hand leads from the level button through the pre-level popup's play
// button into the level. It shows no tip and never records itself: in a run it shows once, and
// each later menu entry at level 4 chooses it again and shows nothing.

#include "engine/scene/Weak.h"
#include "scripts/tutorial/tutorials/MenuTutorial.h"

namespace Game {

class PrelevelPanel;

class TutorialMainMenu1 : public MenuTutorial {
public:
    static constexpr std::int32_t Level = 4;

    std::string Name() const override { return "TutorialMainMenu1"; }
    // No script calls it.
    void OnComplete() override;
    std::unique_ptr<TutorialScript> RunActions() override;

protected:
    std::int32_t DueLevel() const override { return Level; }

private:
    Engine::GameObject* PlayButton() const;

    Engine::Weak<PrelevelPanel> prelevel_;
};

}  // namespace Game
