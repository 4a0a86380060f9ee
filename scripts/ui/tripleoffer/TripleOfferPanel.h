#pragma once
// The weekly triple offer's popup: three packs side by side with their prices, a pack of all three,
// the countdown to the end of the cycle, in the look of the cycle's price variant. (The element
// widgets' namespace clashes with the panel registry's name: TripleOfferScreens registers it.)

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/Weak.h"
#include "engine/ui/Color.h"
#include "engine/ui/Sprite.h"
#include "libs/iap/IAPPayment.h"
#include "libs/tav/PanelBehaviour.h"
#include "libs/ui/timers/CountdownTimer.h"
#include "scripts/iap/offers/TripleOfferBehaviour.h"
#include "scripts/ui/mvp/ElementButtonPresenter.h"
#include "scripts/ui/mvp/ElementCounterModel.h"
#include "scripts/ui/mvp/ElementCounterPresenter.h"
#include "scripts/ui/mvp/ElementSlotsGroupPresenter.h"

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine

namespace Game {

class TripleOfferPanel : public Tav::PanelBehaviour {
public:
    using OfferContentData = TripleOfferBehaviour::OfferContentData;
    using Sprites = std::vector<std::shared_ptr<Engine::Sprite>>;

    static constexpr const char* TimeLocalizationKey = "#timer_letters";

    Engine::Weak<UI::MVP::ElementCounterPresenter> panelPresenter;
    Engine::Weak<UI::MVP::ElementCounterPresenter> environmentPresenter;
    Engine::Weak<UI::MVP::ElementButtonPresenter> button1Presenter;
    Engine::Weak<UI::MVP::ElementButtonPresenter> button2Presenter;
    Engine::Weak<UI::MVP::ElementButtonPresenter> button3Presenter;
    Engine::Weak<UI::MVP::ElementButtonPresenter> buttonAllPresenter;
    Engine::Weak<UI::MVP::ElementButtonPresenter> buttonClosePresenter;
    Engine::Weak<UI::MVP::ElementSlotsGroupPresenter> slots1Presenter;
    Engine::Weak<UI::MVP::ElementSlotsGroupPresenter> slots2Presenter;
    Engine::Weak<UI::MVP::ElementSlotsGroupPresenter> slots3Presenter;
    Engine::Weak<VardixGames::UI::CountdownTimer> timer;
    // Indexed by the variant.
    Sprites backgroundSprites;
    Sprites environmentLeftSprites;
    Sprites environmentRightSprites;
    Sprites slotsGroupSprites;
    int offerIndex = 0;

    static Engine::GameObject* Build(Engine::GameObject* parent);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowOffer(const char* packId, UI::MVP::ElementButtonPresenter* button,
                   UI::MVP::ElementSlotsGroupPresenter* slots,
                   const std::shared_ptr<Engine::Sprite>& background, bool outline);
    void Buy(const std::string& packId);
    void CloseOffer();
    void OnPurchase(VardixGames::IAP::IAPPayment payment);
};

}  // namespace Game
