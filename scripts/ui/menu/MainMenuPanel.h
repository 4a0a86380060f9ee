#pragma once
// The hub between levels: the logo, the button that plays the current level, the progress towards
// the next chapter over the chapter's background, the HUD, and on each showing the chain of popups
// the player meets on entering the menu, one at a time.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Delegate.h"
#include "engine/routine/CancellationToken.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "libs/core/TimedOperation.h"
#include "libs/lang/LangText.h"
#include "libs/tav/PanelBehaviour.h"
#include "scripts/ui/menu/BottomMenuComponent.h"
#include "scripts/ui/menu/MainMenuShowParam.h"
#include "scripts/ui/menu/StarsGiftButton.h"

namespace Engine {
class GameObject;
}

namespace Tav {
class Panel;
}

namespace Game {

class HudBehaviour;

class MainMenuPanel : public Tav::PanelBehaviour {
public:
    static constexpr const char* LevelLabelKey = "#menu_lvl_btn";
    static constexpr const char* StarsTooltipKey = "#stars_gift_tooltip";
    static constexpr const char* NextChapterKey = "#menu_chapter_label";
    static constexpr const char* NoLevelsKey = "#no_levels_msg";
    static constexpr int RateUsLevel = 17;
    static constexpr int NotificationsLevel = 6;

    // The wheels lie above the menu and install these: the chain's gold and daily wheel steps,
    // answering the wheel they showed or none, and the wheel's button in the feature row. They
    // live for the process; FreshGame resets them.
    static inline Engine::Delegate<Tav::Panel*()>& showDueWheel = *new Engine::Delegate<Tav::Panel*()>;
    static inline Engine::Delegate<void(Engine::GameObject&)>& addWheelButton =
        *new Engine::Delegate<void(Engine::GameObject&)>;

    Engine::Weak<Engine::GameObject> logoEn;
    Engine::Weak<Engine::GameObject> logoRu;
    Engine::Weak<Engine::Image> backgroundImage;
    Engine::Weak<Engine::Button> levelButton;
    Engine::Weak<VardixGames::Lang::LangText> levelLabel;
    Engine::Weak<VardixGames::Lang::LangText> starsTooltip;
    Engine::Weak<VardixGames::Lang::LangText> nextChapterText;
    Engine::Weak<Engine::GameObject> nextChapterLabelGo;
    Engine::Weak<Feature::StarsGift::StarsGiftButton> stars;
    Engine::Weak<BottomMenuComponent> bottomMenu;
    Engine::Weak<HudBehaviour> hud;
    // The row later features put their menu buttons in (stars gift, piggy bank, wheel, offers).
    Engine::Weak<Engine::GameObject> featureButtons;
    using ButtonBuilder = Engine::Delegate<void(Engine::GameObject* row)>;
    // The features above the menu put their buttons in that row; the main scene installs them.
    static inline std::vector<ButtonBuilder>& featureButtonBuilders = *new std::vector<ButtonBuilder>;
    // The starter or pro offer has been tried in this showing.
    bool allreadyShowOffer = false;
    // The chain's running menu animation (the stars gift's reward, the piggy bank's filling).
    std::shared_ptr<VardixGames::Core::TimedOperation> currentAnimation;
    MainMenuShowParam menuParam;
    // The chapter picture the background shows (drawn for the chapter when not shipped).
    std::string backgroundPath;

    // The screen's tree under `parent`, with the HUD offering the language choice.
    static Engine::GameObject* Build(Engine::GameObject* parent);

    void OnShow(const Tav::ShowData& data) override;
    void Refresh();
    void PlayLevel();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetBackgroundImage();
    void OnEnterMenu();
    bool StartStarsGiftReward();
    void OnStarsGiftRewarded();
    bool StartPiggyAnimation();
    // The piggy bank's panel waits for the store, at most a few seconds.
    void AwaitStoreForPiggyPanel();
    void ShowPiggyPanel();
    // The panel of the first due offer, which opens once the store is ready (or never); none
    // when no offer is due.
    Tav::Panel* TryShowOffer();
    // The first due wheel, shown; none when no wheel is due.
    Tav::Panel* ShowWheel();
    // The chain runs again one frame after that panel closes; only one such wait is kept.
    void WaitForClose(Tav::Panel& panel);
    // The same for a panel that may open later; the wait goes with the menu.
    void AwaitClose(Tav::Panel& panel);
    void StopWaiting();

    Tav::Panel* awaitedPanel_ = nullptr;
    Engine::CancellationSource storeWait_;
};

}  // namespace Game
