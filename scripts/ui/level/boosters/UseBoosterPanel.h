#pragma once
// The popup a booster button opens: the booster's name, what it does and its picture, with a use
// button while one is in stock and a buy button with the price otherwise.

#include <string>
#include <vector>

#include "engine/scene/Weak.h"
#include "libs/tav/PanelBehaviour.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace VardixGames::Lang {
class LangText;
}

namespace Game {

class BoosterBehaviour;

class UseBoosterPanel : public Tav::PanelBehaviour {
public:
    static constexpr const char* NameKeyPrefix = "#booster_name_";
    static constexpr const char* DescriptionKeyPrefix = "#booster_desc_";

    struct BoosterIcon {
        std::string id;
        Engine::Weak<Engine::Image> iconImage;
    };

    Engine::Weak<VardixGames::Lang::LangText> header;
    Engine::Weak<VardixGames::Lang::LangText> text;
    Engine::Weak<Engine::Button> closeButton;
    Engine::Weak<Engine::Button> buyButton;
    Engine::Weak<Engine::Button> useButton;
    Engine::Weak<Engine::Text> priceText;
    std::vector<BoosterIcon> icons;
    Engine::Weak<BoosterBehaviour> booster;

    static void Show(BoosterBehaviour& booster);
    // The panel's tree under `parent`: "Header", "Text", the icons, "Use", "Buy" (with "Price")
    // and "Close".
    static Engine::GameObject* Build(Engine::GameObject* parent);
    static void Register();

    // The argument is the booster button.
    void OnShow(const Tav::ShowData& data) override;

protected:
    void Start() override;

private:
    void OnUse();
    void OnBuy();
    void OnClose();
};

}  // namespace Game
