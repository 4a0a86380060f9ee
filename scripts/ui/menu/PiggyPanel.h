#pragma once
// The piggy bank's popup: the coins it holds, whether it is found, filling or full, and the pack
// that breaks it for real money. The purchase is credited where every purchase is; the panel only
// shows the bank as it is after.

#include <cstdint>

#include "engine/scene/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "libs/lang/LangText.h"
#include "libs/tav/PanelBehaviour.h"

namespace Engine {
class GameObject;
}

namespace Game {

class PiggyPanel : public Tav::PanelBehaviour {
public:
    static constexpr const char* PackId = "piggyBank";

    Engine::Weak<VardixGames::Lang::LangText> descText;
    Engine::Weak<VardixGames::Lang::LangText> tipText;
    Engine::Weak<Engine::Text> coinsLabel;
    Engine::Weak<Engine::GameObject> disabled;
    Engine::Weak<Engine::Button> closeBtn;
    Engine::Weak<Engine::Button> buyBtn;
    Engine::Weak<VardixGames::Lang::LangText> buyLabel;
    Engine::Weak<Engine::GameObject> eyesClosed;
    Engine::Weak<Engine::GameObject> eyesOpened;
    Engine::Weak<Engine::GameObject> bucksFull;
    Engine::Weak<Engine::GameObject> bgFull;

    static void Show();
    static Engine::GameObject* Build(Engine::GameObject* parent);
    static void Register();

    void OnShow(const Tav::ShowData& data) override;
    void OnTapOutside() override;
    void UpdateView();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void WhenClose();
    void WhenBuy();
    void WhenBought(std::int32_t coins);
};

}  // namespace Game
