#pragma once
// The words the scripts are told in: show and close the overlay, tips, the pointing hand, waits
// for a tap on an object, lifting objects, highlighting and locking cards, statistics steps.
// Objects are passed as pointers that may be null (a weak handle whose target is gone): then the
// operation does nothing and a wait on it gives no action, so the step is passed over.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Vector3.h"
#include "engine/scene/Weak.h"
#include "scripts/tutorial/Tutorial.h"
#include "scripts/tutorial/TutorialScript.h"
#include "scripts/tutorial/ui/TipComponent.h"

namespace Engine {
class GameObject;
}

namespace VardixGames::UI {
class TapHandler;
}

namespace Game {

class CardBehaviour;
class TutorialAction;
class TutorialPanel;

class ScriptedTutorial : public Tutorial {
public:
    static constexpr const char* OkButtonKey = "#default_ok_btn";
    static constexpr const char* HighlightLayer = "Front";
    static constexpr const char* FieldLayer = "LevelField";

protected:
    using Result = TutorialScript::Result;

    // The overlay while it is shown.
    static TutorialPanel* Panel();
    // Shows the overlay and waits until it exists.
    static std::shared_ptr<TutorialAction> ShowPanel();
    static void OpenPanel();
    static void ClosePanel();

    static void Tip(const std::string& key, float alpha = TipComponent::TipAlpha);
    static void TipWithButton(const std::string& key, float alpha = TipComponent::TipWithButtonAlpha);
    static void HideTip();
    static void PlaceTip(Engine::Vector3 position);
    static void TipAt(const Engine::GameObject* target);

    static void PointAt(const Engine::GameObject* target);
    static void HideHand();

    // Waits for a tap on the object through a tap handler of the tutorial's own; null when the
    // object is gone. With `done`, the wait lasts until `done` holds instead: a tap the object
    // ignores (a card still moving) must not move the script on.
    std::shared_ptr<TutorialAction> WaitTap(Engine::GameObject* target, std::function<bool()> done = {});
    // A tap that puts the card on the input board.
    std::shared_ptr<TutorialAction> WaitCardTap(CardBehaviour* card);
    std::shared_ptr<TutorialAction> WaitTipButton();
    // Removes the tap handler the tutorial added to the object, and only that one.
    void Release(Engine::GameObject* target);
    static void Raise(Engine::GameObject* target);
    static void Lower(Engine::GameObject* target);

    static void Highlight(CardBehaviour* card);
    static void PutBack(CardBehaviour* card);
    static void Lock(CardBehaviour* card);
    static void Unlock(CardBehaviour* card);
    static Engine::GameObject* ObjectOf(CardBehaviour* card);

    static void SendStep(int step);
    static std::shared_ptr<TutorialAction> WaitFor(std::function<bool()> condition);

    // A step's ending: wait on the action, or pass on when there is none.
    static Result Await(std::shared_ptr<TutorialAction> action);

private:
    std::vector<Engine::Weak<VardixGames::UI::TapHandler>> addedTaps_;
};

}  // namespace Game
