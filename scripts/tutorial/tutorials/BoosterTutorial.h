#pragma once
// Base of the booster tutorials: on the level where a booster opens, it gives three of the booster
// once per profile, waits until the booster's button can be used and leads one use of it with the
// button in its one-tap mode.

#include <cstdint>
#include <string>

#include "engine/scene/Weak.h"
#include "scripts/stats/BalanceChangeSource.h"
#include "scripts/tutorial/tutorials/LevelTutorial.h"

namespace Game {

class BoosterBehaviour;

class BoosterTutorial : public LevelTutorial {
public:
    static constexpr std::int32_t GiftCount = 3;
    // The tips of these scripts dim the level by half.
    static constexpr float DimmedAlpha = 0.5f;
    // Its first letter is the Cyrillic Es, as the warning has always been logged.
    static constexpr const char* SpentWarning = "\u0421an not show tutorial, all boosters are spent";

    BoosterTutorial(std::int32_t level, int priority, std::string item)
        : LevelTutorial(level), priority_(priority), item_(std::move(item)) {}

    int Priority() override { return priority_; }
    const std::string& Item() const { return item_; }
    // Recorded among the completed names once the gift is given.
    std::string GiftMarker() const { return "free" + Name(); }
    static BalanceChangeSource GiftSource() {
        return {BalanceChangeSource::TypeFree, BalanceChangeSource::SourceTutorial};
    }

protected:
    // The booster's button on the level screen shown now; null when there is none.
    virtual BoosterBehaviour* FindButton() const = 0;

    BoosterBehaviour* Button() const { return button_.Get(); }
    Engine::GameObject* ButtonObject() const;
    std::int32_t Stock() const;

    // Waits until the level screen's button can be used, and keeps it for the later steps.
    Result WaitUntilUsable();
    // The three of the booster, unless the marker says they were given.
    void GiveGift();
    // The gift, then the overlay; with none of the booster left, a warning ends the script.
    Result GiveGiftAndShowPanel();
    // The tip at the card field, the hand on the raised button, and a wait for its one tap.
    Result TapButton(const std::string& tipKey);
    // Undoes TapButton's hold on the button: the booster's own taps work as before.
    void LeaveButton();
    // The last step: the overlay closes and the tutorial completes.
    Result Finish();

private:
    int priority_;
    std::string item_;
    Engine::Weak<BoosterBehaviour> button_;
};

}  // namespace Game
