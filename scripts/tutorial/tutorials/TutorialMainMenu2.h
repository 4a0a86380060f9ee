#pragma once
// Level 5 in the menu: the introduction is over. It shows nothing; it reports its step, sends the
// tutorial-completed event once and records itself.

#include "scripts/tutorial/tutorials/MenuTutorial.h"

namespace Game {

class TutorialMainMenu2 : public MenuTutorial {
public:
    static constexpr std::int32_t Level = 5;

    std::string Name() const override { return "TutorialMainMenu2"; }
    void OnComplete() override;
    std::unique_ptr<TutorialScript> RunActions() override;

protected:
    std::int32_t DueLevel() const override { return Level; }
};

}  // namespace Game
