#pragma once
// The coins icon of the level screen: when the player seems stuck (no word for a while, or the
// extra deck used up) it pops up and offers coins for a rewarded ad, a set number of times per
// screen. Everything it holds starts afresh with each level screen.

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "scripts/scheme/CoinsRewardAppearedData.h"
#include "scripts/ui/mvp/ElementTickModel.h"
#include "scripts/ui/mvp/ElementTickPresenter.h"
#include "scripts/ui/rewardcoins/Timer.h"

namespace Game {

class ExtraDeckBehaviour;
class InputBoardBehaviour;

class RewardCoinsProvider : public Engine::Component {
public:
    std::shared_ptr<UI::MVP::ElementTickModel> elementTickModel =
        std::make_shared<UI::MVP::ElementTickModel>();
    Engine::Weak<UI::MVP::ElementTickPresenter> elementTickPresenter;
    std::int32_t countActivate = 0;
    std::optional<Timer> timer;
    CoinsRewardAppearedData coinsRewardAppearedData;
    Engine::Weak<InputBoardBehaviour> inputBoardBehaviour;
    Engine::Weak<ExtraDeckBehaviour> extraDeckBehaviour;

protected:
    // Set up once the screen's builder has handed over the icon, the board and the deck.
    void Start() override;
    void Update() override;

private:
    bool IsIconShown() const;
    bool CanShowUI() const;
    void ShowUI();
    void TryShowRewarded();
    void AddCoins();
    void ResetTimer();
};

}  // namespace Game
