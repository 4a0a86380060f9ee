#pragma once
// The marathon's results: the final top rows and the player's, the chest of the player's place,
// the claim 2 s after opening and the crowns popping in, then the continue button.

#include <cstdint>
#include <memory>

#include "engine/scene/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "libs/tav/PanelBehaviour.h"
#include "scripts/feature/marathon/MarathonUIStyle.h"
#include "scripts/ui/marathon/MarathonEndList.h"

namespace Engine {
class GameObject;
}

namespace Game {

class MarathonEndPanel : public Tav::PanelBehaviour {
public:
    static constexpr float ClaimDelaySeconds = 2;
    static constexpr float CrownSeconds = 0.5f;

    Engine::Weak<Engine::Text> placeLabel;
    Engine::Weak<Engine::GameObject> resultsChestContainer;
    Engine::Weak<Engine::Image> resultsChest;
    Engine::Weak<Engine::GameObject> resultsNoChest;
    Engine::Weak<Engine::Button> continueBtn;
    Engine::Weak<MarathonEndList> list;
    std::shared_ptr<const MarathonUIStyle> style;
    std::int32_t playerIndex = -1;

    static bool NeedShow();
    static void Show();
    static Engine::GameObject* Build(Engine::GameObject* parent);

    // The first crowns + 1 rows of the final table, the player's row last when it is not among
    // them; each row's crown is the one its place wins.
    static std::vector<PlayerResultData> ShownRows(const std::vector<PlayerResultData>& table,
                                                   std::int32_t playerPlace, std::size_t crowns);

    void OnShow(const Tav::ShowData& data) override;
    void OnClosed() override;
    void UpdateView();
    void ClaimReward();
    void GiveCrown();

private:
    void WhenContinue();
};

}  // namespace Game
