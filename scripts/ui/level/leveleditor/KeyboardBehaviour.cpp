/*
 * Rebuilds the letter keys under its own object by cloning a template key for each letter of the
 * loaded alphabet, first on start and again on each call of UpdateKeyboard.
 */
#include "scripts/ui/level/leveleditor/KeyboardBehaviour.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "scripts/core/Cfg.h"
#include "scripts/scheme/AlphabetData.h"
#include "scripts/ui/level/leveleditor/LetterKeyBehaviour.h"

namespace Game {

void KeyboardBehaviour::Start() {
    UpdateKeyboard();
}

void KeyboardBehaviour::UpdateKeyboard() {
    Engine::GameObject* keep = key ? &key->Object() : nullptr;
    // Walks a copy of the child list, so destroying children cannot disturb the loop; the template
    // is spared.
    for (Engine::GameObject* child : std::vector<Engine::GameObject*>(Object().Children()))
        if (child != keep)
            Engine::Scene::Destroy(child);
    // Without a template or letters the old keys are already gone and the keyboard stays empty.
    if (!key || !Cfg::alphabet || !Cfg::alphabet->letters)
        return;
    key->Object().SetActive(false);
    for (const Scheme::LetterData& letterData : *Cfg::alphabet->letters) {
        LetterKeyBehaviour* copy = Engine::Scene::Instantiate(*key, &Object());
        copy->Object().SetActive(true);
        copy->Set(*this, letterData);
    }
}

}  // namespace Game
