/*
 * Fills a cloned key with its letter and score and passes clicks on to the field of the keyboard
 * that owns it. Set must run on each clone before its clicks have any effect.
 */
#include "scripts/ui/level/leveleditor/LetterKeyBehaviour.h"

#include <string>

#include "engine/base/Utf8.h"
#include "engine/scene/CloneMap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scripts/level/leveleditor/EditorCardField.h"
#include "scripts/ui/level/leveleditor/KeyboardBehaviour.h"

namespace Game {

void LetterKeyBehaviour::Set(KeyboardBehaviour& owner, const Scheme::LetterData& letterData) {
    keyboard = &owner;
    letterData_ = letterData;
    Object().SetName(std::string("Key") + Engine::Utf8::FromUtf16(std::u16string(1, letterData.letter)));
    if (letter)
        letter->SetText(Engine::Utf8::FromUtf16(std::u16string(1, letterData.letter)));
    if (score)
        score->SetText(std::to_string(letterData.score));
    // Each call adds a listener, so Set is meant to run once per copy; a second call could spawn
    // two cards per click.
    if (button)
        button->OnClick().AddListener(Engine::Action::Bind(this, &LetterKeyBehaviour::OnClick));
}

void LetterKeyBehaviour::OnClick() {
    if (keyboard && keyboard->field)
        keyboard->field->SpawnCard(letterData_);
}

std::unique_ptr<Engine::Component> LetterKeyBehaviour::Clone() const {
    return std::unique_ptr<Engine::Component>(new LetterKeyBehaviour(*this));
}

// The keyboard pointer is left out because Set assigns it.
void LetterKeyBehaviour::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(letter);
    map.Remap(score);
    map.Remap(button);
}

}  // namespace Game
