#pragma once
// The level screen's glossary button: its look follows the definitions found and the word on the
// board, and a tap opens the glossary, on the board's word when it is a correct one.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "scripts/feature/glossary/GlossaryState.h"

namespace Engine {
class Button;
}

namespace Game::Feature::ExplanatoryDictionary {

class GlossaryButton : public Engine::Component {
public:
    std::vector<GlossaryStateMapping> StateMappings;
    Engine::Weak<Engine::Button> button;

    // The views of every state and the component, on the screen's button object.
    static GlossaryButton* Build(Engine::GameObject& object);

    GlossaryState CurrentState() const { return currentState_; }
    bool HasCorrectWord() const { return hasCorrectWord_; }

    void ChangeState(GlossaryState state);
    void OnInputUpdate(bool correctWord, bool needDrawExtraCard);
    void OnWordCorrect();
    void OnWordUncorrect();
    void OnWordAdded();
    void OnClick();
    void OnGlossaryClosed();

protected:
    // Below level 4 the button hides for good; otherwise it follows the signals from here on.
    void Start() override;
    void OnDestroy() override;

private:
    // Normal once a definition was found in this level, Empty before.
    GlossaryState IdleState() const;
    void Unsubscribe();

    GlossaryState currentState_ = GlossaryState::Empty;
    bool hasCorrectWord_ = false;
};

}  // namespace Game::Feature::ExplanatoryDictionary
