#pragma once
// The tab bar of the main screens: main menu, adventure map, bank and profile. The tab of the
// screen on top is marked; a tap on another tab closes the top panel and opens that tab's screen.

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "scripts/ui/menu/BottomMenuElement.h"

namespace Engine {
class GameObject;
}

namespace Game {

class BottomMenuComponent : public Engine::Component {
public:
    Engine::Weak<Engine::GameObject> activeHighlighter;
    Engine::Weak<BottomMenuElement> mainMenuElement;
    Engine::Weak<BottomMenuElement> adventureElement;
    Engine::Weak<BottomMenuElement> bankElement;
    Engine::Weak<BottomMenuElement> profileElement;

    // The bar across the bottom of `parent`.
    static BottomMenuComponent* Build(Engine::GameObject* parent);

    // The tab the screen on top belongs to.
    BottomMenuElement* TabOfTopScreen() const;
    void SetActive();

    void OnMainMenuClicked();
    void OnAdventureClicked();
    void OnBankClicked();
    void OnProfileClicked();

protected:
    void Start() override;
};

}  // namespace Game
