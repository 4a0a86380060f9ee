#pragma once
// The editor's letter keyboard: one key per letter of the alphabet (the random letter included
// when the alphabet lists it), each showing its score; a key puts a new card with its letter on
// the field's current layer.

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

namespace Game {

class EditorCardField;
class LetterKeyBehaviour;

class KeyboardBehaviour : public Engine::Component {
public:
    Engine::Weak<EditorCardField> field;
    // The hidden template of a key.
    Engine::Weak<LetterKeyBehaviour> key;

    // The keys of the loaded alphabet in its order, made anew.
    void UpdateKeyboard();

protected:
    void Start() override;
};

}  // namespace Game
