#pragma once
// Level 22: one tap on the hammer starts it; the tutorial counts as done only once the level is
// won. At no hammer left it adds one, so the level can still be passed this way.

#include "scripts/tutorial/tutorials/BoosterTutorial.h"

namespace Game {

class TutorialHammer : public BoosterTutorial {
public:
    static constexpr std::int32_t TutorialLevel = 22;
    static constexpr const char* AddedWarning = "[TutorialHammer] Booster added to allow passing the level";

    TutorialHammer();

    std::string Name() const override { return "TutorialHammer"; }
    // Records only; the level's end clears it.
    void OnComplete() override;
    std::unique_ptr<TutorialScript> RunActions() override;

protected:
    BoosterBehaviour* FindButton() const override;

private:
    // The level's end after the script: dropped either way, recorded on a win.
    void OnFinishLevel(bool success);
    void ListenForFinish(bool listen);
};

}  // namespace Game
