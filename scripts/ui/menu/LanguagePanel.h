#pragma once
// The language choice: one row per offered language, the current one marked; a tap on a row
// switches the game's language and the accept button closes the list.

#include <vector>

#include "engine/scene/Weak.h"
#include "engine/ui/Button.h"
#include "libs/tav/PanelBehaviour.h"
#include "scripts/ui/menu/LangData.h"
#include "scripts/ui/menu/LanguageItem.h"

namespace Game {

class LanguagePanel : public Tav::PanelBehaviour {
public:
    // The rows are made under it, in the order of the languages.
    Engine::Weak<Engine::GameObject> list;
    Engine::Weak<Engine::Button> button;
    std::vector<LangData> languages;
    std::vector<Engine::Weak<LanguageItem>> items;

    static void Show(const std::vector<LangData>& languages);
    static Engine::GameObject* Build(Engine::GameObject* parent);

    // The first argument is the list of languages; rows of an earlier showing go.
    void OnShow(const Tav::ShowData& data) override;
    void Accept();
};

}  // namespace Game
