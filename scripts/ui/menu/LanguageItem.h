#pragma once
// One row of the language list: the language's name, a mark while it is the game's language, and a
// tap that switches the game to it.

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scripts/ui/menu/LangData.h"

namespace Game {

class LanguageItem : public Engine::Component {
public:
    Engine::Weak<Engine::Button> button;
    Engine::Weak<Engine::Text> text;
    Engine::Weak<Engine::GameObject> activeToggle;
    LangData langData;

    // A row under `parent`, named after the language's code once set.
    static LanguageItem* Build(Engine::GameObject* parent);

    void Set(const LangData& data);
    void Refresh();
    void ChangeLanguage();

protected:
    void OnDestroy() override;
};

}  // namespace Game
