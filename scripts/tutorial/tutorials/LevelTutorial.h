#pragma once
// Base of the tutorials of the first levels: due while not recorded, on the level screen, when the
// profile's current level is the tutorial's and is the one being played. It reaches the level
// screen's widgets and finds the field cards the scripts name.

#include <cstdint>
#include <functional>
#include <string>

#include "scripts/tutorial/tutorials/ScriptedTutorial.h"

namespace Engine {
class GameObject;
}

namespace Game {

class CardBehaviour;
class LevelPanel;

class LevelTutorial : public ScriptedTutorial {
public:
    static constexpr const char* ApplyButtonKey = "#tutorial_ok";
    static constexpr const char* MissingCardLog = "Can't find field card";
    // Under the level number by 0.85 of the engine's world unit, a tenth of the screen's height.
    static constexpr float TooltipOffsetUnits = 0.85f;

    explicit LevelTutorial(std::int32_t level) : level_(level) {}

    // Shows the overlay and waits until it exists and the deal is over: the deal's flights put
    // the cards back on the field's layer, which would undo a highlight made before they land.
    static std::shared_ptr<TutorialAction> ShowPanelAfterDeal();
    // Play has begun and no field card nor the deck's open card is moving.
    static bool IsLevelAtRest();

    bool StartCondition() override;
    int Priority() override { return 0; }
    // No script calls it: these tutorials stay unrecorded and their start condition alone keeps
    // them to their level.
    void OnComplete() override;

protected:
    std::int32_t Level() const { return level_; }
    static LevelPanel* Screen();
    static bool IsRussian();

    // The first (or last) card of the field's list with the letter that passes `test` when one is
    // given; null when there is none.
    static CardBehaviour* FieldCard(char16_t letter, bool last,
                                    const std::function<bool(const CardBehaviour&)>& test = {});
    static void EmptyFieldScores();

    // The level screen's widgets the scripts hide and show.
    static Engine::GameObject* Hud();
    static Engine::GameObject* ExtraDeck();
    static Engine::GameObject* Goal();
    static Engine::GameObject* HintObject();
    static Engine::GameObject* ClearButton();
    static Engine::GameObject* ApplyButton();
    static Engine::GameObject* LevelNumber();
    static Engine::GameObject* Field();
    static void SetShown(Engine::GameObject* object, bool shown);
    static void UseTutorialApplyText();

    // Lifts the apply button and waits for a tap on it; leaving it lowers it again, drops the
    // tutorial's hold on it and hides the hand.
    Result WaitApplyTap();
    void LeaveApplyButton();

    // Locks and releases the card just tapped, unlocks the next one and waits for it.
    Result TapNextCard(CardBehaviour* tapped, CardBehaviour* next);
    // A card the script needs is missing: logged, and the level left playable: the overlay closes
    // and the widgets come back (the extra deck and the goal too when `allWidgets`).
    Result GiveUp(bool allWidgets);

    static Engine::Vector3 TooltipOffset();
    static void TipUnderLevelNumber();

private:
    std::int32_t level_;
};

}  // namespace Game
