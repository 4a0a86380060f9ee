#pragma once
// The first screen: a logo and a progress bar while the ad network, the game server client, the
// player's country and the remote configuration come up; then, one step per frame, the
// configuration, the profile, the A/B tests, the store and statistics, the texts and the sound
// settings. It closes itself; the application's StartGame follows on its close.

#include <functional>

#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Slider.h"
#include "libs/tav/PanelBehaviour.h"

namespace Game {

class PreloaderPanel : public Tav::PanelBehaviour {
public:
    // Seconds after the ad network is ready: the longest wait for remote configuration, and the
    // shortest wait. The longest wait also bounds the wait for the ad network itself.
    int maxLoadTime = 5;
    int minLoadTime = 1;
    Engine::Weak<Engine::GameObject> logoEn;
    Engine::Weak<Engine::GameObject> logoRu;
    Engine::Weak<Engine::Slider> slider;
    bool isInitAll = false;
    bool isExited = false;
    bool minTimeElapsed = false;

    // The background, both logos and the bar.
    static Engine::GameObject* Build(Engine::GameObject* parent);

    void OnShow(const Tav::ShowData& data) override;

    void InitAll();
    void CheckAllReady();
    void SetSliderValue(float value, float time);

private:
    void AdNetworkTimedOut();
    void InitServer();
    void LoadCountry();
    void WhenCountryError();
    void MinTimeElapsed();
    void Next();
    void LoadConfigs();
    void LoadProfile();
    void UpdateLogo();
    void InitAbTests();
    void InitControllers();
    void PrepareToStart();
    void CloseStep();
    // A failing step ends the run: the exception event, a log line, a failure status.
    void RunStep(const char* name, const std::function<void()>& body);
};

}  // namespace Game
