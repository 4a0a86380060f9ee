#pragma once
// At the bank configuration's level in the menu: an arrow at the bottom menu's bank tab and a tip,
// until the player taps the tab, which opens the bank. Never for a player in Russia; once.

#include "scripts/tutorial/tutorials/MenuTutorial.h"

namespace Game {

class TutorialMainMenuBank : public MenuTutorial {
public:
    static constexpr const char* TipKey = "#tutorial_bank";
    static constexpr float TipDim = 0.5f;

    std::string Name() const override { return "TutorialMainMenuBank"; }
    bool StartCondition() override;
    // Records it; the ended script stays.
    void OnComplete() override;
    std::unique_ptr<TutorialScript> RunActions() override;

protected:
    // None (0) without a bank configuration: no profile is at level 0.
    std::int32_t DueLevel() const override;

private:
    Engine::GameObject* BankTab() const;
};

}  // namespace Game
