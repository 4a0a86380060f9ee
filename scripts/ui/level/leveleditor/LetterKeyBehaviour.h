#pragma once
// One key of the editor's keyboard: its letter and score, and a click that spawns the card.

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "scripts/scheme/LetterData.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Game {

class KeyboardBehaviour;

class LetterKeyBehaviour : public Engine::Component {
public:
    Engine::Weak<Engine::Text> letter;
    Engine::Weak<Engine::Text> score;
    Engine::Weak<Engine::Button> button;
    KeyboardBehaviour* keyboard = nullptr;

    // The bar and the keyboard clone their template.
    std::unique_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override;

    void Set(KeyboardBehaviour& owner, const Scheme::LetterData& letterData);
    const Scheme::LetterData& Letter() const { return letterData_; }

private:
    void OnClick();

    Scheme::LetterData letterData_;
};

}  // namespace Game
