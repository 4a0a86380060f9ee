#pragma once
// The player's switches, identity and game language (module "settings"), the one module loaded
// before the configuration. Picks a new player's language from the device and keeps the ad
// layer's audio and ads switches in step.

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Delegate.h"
#include "libs/core/Signal.h"
#include "scripts/profile/module/ProfileModule.h"
#include "scripts/scheme/ProfileSettingsData.h"

namespace Game {

class ProfileSettings : public ProfileModule<Scheme::ProfileSettingsData> {
public:
    static inline const std::vector<std::string> availableLangs{"en", "ru"};
    // Loads the level content of the new language; level play installs it.
    static inline Engine::Action& reloadLevels = *new Engine::Action;
    // Puts back what the active A/B tests changed in the configuration after a reload; the A/B
    // tests install it.
    static inline Engine::Action& reapplyTests = *new Engine::Action;

    std::string GetModuleName() const override { return "settings"; }

    VardixGames::Core::Signal<> onToggleDebug;
    VardixGames::Core::Signal<> onNicknameChanged;
    VardixGames::Core::Signal<> onAvatarChanged;
    VardixGames::Core::Signal<> onAdsChanged;

    // The stored language, settled first (and saved) when it is not one of availableLangs.
    std::string GetLanguage();
    // Stores a supported code, saves it, reloads the configuration and the levels and loads its
    // texts; an unsupported one is refused with an error line.
    void ChangeLanguage(const std::string& languageCode);
    // "eng" or "rus"; std::invalid_argument "Language not supported" otherwise.
    std::string GetServerLanguage();
    bool IsRuGeo() const;

    void ToggleMusic();
    void ToggleSound();
    void ToggleTaptic();
    void ToggleDebug();
    // The debug setting as the game obeys it: always off in a game without the development tools,
    // whose stored value is kept (a tester's flag never puts a release game's analytics into test
    // mode).
    bool IsDebug() const;
    void ToggleAds();
    void RemoveAds();
    void ToggleInstantReward();

    // A missing country (the server's answer had none) leaves the stored one.
    void SetCountry(const std::optional<std::string>& country);
    void SetFirebaseToken(const std::optional<std::string>& token);
    void SetName(const std::optional<std::string>& name);
    void SetAvatar(const std::optional<std::string>& avatar);
    void SetEmail(const std::optional<std::string>& email);

    // The game's code of the system language ("ru", "by", "ua", ...) mapped to a game language.
    static std::string SelectDefaultLanguage(std::string_view deviceCode);

private:
    static bool IsAvailable(const std::optional<std::string>& code);
    void UpdateAdsMuted() const;
};

}  // namespace Game
