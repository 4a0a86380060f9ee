#pragma once
// The marathon's rules, with the most rating one level can earn; a given callback runs once when
// it closes.

#include "engine/base/Delegate.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "libs/tav/PanelBehaviour.h"

namespace Engine {
class GameObject;
}

namespace Game {

class MarathonHtpPanel : public Tav::PanelBehaviour {
public:
    Engine::Weak<Engine::Button> button;
    Engine::Weak<Engine::Text> maxScoreText;

    static void Show(const Engine::Action& callback = {});
    static Engine::GameObject* Build(Engine::GameObject* parent);

    void OnShow(const Tav::ShowData& data) override;

private:
    void WhenButton();
};

}  // namespace Game
