#pragma once
// Level 4: two letters from the field and the third drawn from the extra deck, whose next card is
// made to carry it. English levels whose words lack the word of the three letters get no
// tutorial; a language without letters skips it.

#include "engine/scene/Vector3.h"
#include "engine/scene/Weak.h"
#include "scripts/tutorial/tutorials/LanguageData.h"
#include "scripts/tutorial/tutorials/LevelTutorial.h"

namespace Game {

class TutorialFourthLevel : public LevelTutorial {
public:
    static constexpr int NeedLevel = 4;
    static constexpr const char* CanvasFront = "Front";
    static constexpr const char* TutorialTooltipKey1 = "#tutorial_4_1";
    static constexpr const char* TutorialTooltipKey2 = "#tutorial_4_2";
    static constexpr const char* TutorialTooltipKey3 = "#tutorial_4_3";
    static constexpr int SkipTutorialId = 4;

    TutorialFourthLevel() : LevelTutorial(NeedLevel) {}

    std::string Name() const override { return "TutorialFourthLevel"; }
    bool StartCondition() override;
    std::unique_ptr<TutorialScript> RunActions() override;

    LanguageData languageData;

    // English, and the level's words lack the word of the three letters.
    bool IsNotCorrectAbTest() const;

private:
    void TryGetTutorialPanel();
    void SetPositionTutorialHand(Engine::GameObject* target);
    // With a position the tip goes under it, by the level tips' offset.
    void UpdateTutorialTooltip(const std::string& text, const Engine::Vector3* position = nullptr);
    void CloseTutorialPanel();
    // Null when the main card is gone; otherwise the second card's input is set, the hand points at
    // the main card and the wait for a tap on it is returned.
    std::shared_ptr<TutorialAction> GetActionTapToCardBehaviour(CardBehaviour* mainCardBehaviour,
                                                                CardBehaviour* secondCardBehaviour = nullptr,
                                                                bool enableSecondCardBehaviour = false);
    void EndTapToCardBehaviour(CardBehaviour* cardBehaviour, int statsID);
    static void SendStatsSkipTutorial();
    bool CanShowPanel() const;

    Engine::Weak<TutorialPanel> tutorialPanel;
    LanguageData::Data letters_;
    Engine::Weak<CardBehaviour> card1_;
    Engine::Weak<CardBehaviour> card2_;
    Engine::Weak<CardBehaviour> card3_;
};

}  // namespace Game
