#pragma once
// The settings popup the HUD opens: switches for music, sound effects and vibration, the current
// language with the way to change it, the privacy policy, the restore of purchases and the game's
// version; a tap on the header opens the admin console while debugging is on.

#include <memory>
#include <vector>

#include "engine/scene/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "libs/lang/LangText.h"
#include "libs/tav/PanelBehaviour.h"
#include "scripts/ui/menu/LangData.h"

namespace Game {

class SettingsPanel : public Tav::PanelBehaviour {
public:
    static constexpr const char* VersionKey = "#settings_version";

    Engine::Weak<Engine::Button> headerButton;
    Engine::Weak<Engine::Button> closeButton;
    Engine::Weak<VardixGames::Lang::LangText> version;
    Engine::Weak<Engine::Button> musicButton;
    Engine::Weak<Engine::Button> soundButton;
    Engine::Weak<Engine::Button> vibroButton;
    std::shared_ptr<Engine::Sprite> onMusicSprite, onSoundSprite, onVibroSprite;
    std::shared_ptr<Engine::Sprite> offMusicSprite, offSoundSprite, offVibroSprite;
    Engine::Weak<Engine::Text> languageCode;
    Engine::Weak<Engine::Button> languageButton;
    Engine::Weak<Engine::Button> privacyButton;
    Engine::Weak<Engine::Button> restoreButton;
    std::vector<LangData> languages;
    bool purchasesRestored = false;
    bool isShowSettingsLanguageSelector = false;

    static Engine::GameObject* Build(Engine::GameObject* parent);

    // The store is up and this showing has not restored yet.
    bool IsRestoreButtonActive() const;

    // The language choice is offered only when the first argument is the boolean true.
    void OnShow(const Tav::ShowData& data) override;
    void Refresh();
    void OnMusic();
    void OnSound();
    void OnVibro();
    void OnLanguage();
    void OnPrivacy();
    void OnRestore();
    void WhenClose();
    void OpenDebugPanel();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Game
