#include "scripts/profile/ProfileSettings.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "libs/lang/Lang.h"
#include "libs/tav/utils/LangUtils.h"
#include "scripts/ads/AppLovin.h"
#include "scripts/audio/SoundController.h"
#include "scripts/core/Cfg.h"
#include "scripts/core/DevTools.h"

namespace Game {

namespace {
// Codes of countries where Russian serves better than English. The device code comes from the
// system-language table, which knows only Belarusian ("by") among them: the others never reach
// this list and their players start in English.
constexpr std::array<std::string_view, 13> russianSpeaking{"by", "uz", "kk", "ka", "az", "lt", "lv",
                                                           "ro", "ky", "tg", "hy", "tk", "et"};
}  // namespace

std::string ProfileSettings::SelectDefaultLanguage(std::string_view deviceCode) {
    std::string choice(deviceCode);
    if (std::find(russianSpeaking.begin(), russianSpeaking.end(), deviceCode) != russianSpeaking.end()) {
        choice = "ru";
    }
    return IsAvailable(choice) ? choice : "en";
}

bool ProfileSettings::IsAvailable(const std::optional<std::string>& code) {
    return code && std::find(availableLangs.begin(), availableLangs.end(), *code) != availableLangs.end();
}

std::string ProfileSettings::GetLanguage() {
    if (!IsAvailable(data->language)) {
        data->language = SelectDefaultLanguage(Tav::LangUtils::GetLanguageIsoCode());
        SetDirty();
    }
    return *data->language;
}

void ProfileSettings::ChangeLanguage(const std::string& languageCode) {
    if (!IsAvailable(languageCode)) {
        Engine::Log::Error("Language not supported: " + languageCode);
        return;
    }
    data->language = languageCode;
    SetDirty();
    Cfg::Init(false);
    if (reapplyTests.IsAlive()) {
        reapplyTests();
    }
    if (reloadLevels.IsAlive()) {
        reloadLevels();
    }
    VardixGames::Lang::Lang::LoadLanguage(languageCode);
}

std::string ProfileSettings::GetServerLanguage() {
    const std::string language = GetLanguage();
    if (language == "en") {
        return "eng";
    }
    if (language == "ru") {
        return "rus";
    }
    throw std::invalid_argument("Language not supported");
}

bool ProfileSettings::IsRuGeo() const {
    return data->country == "ru";
}

void ProfileSettings::ToggleMusic() {
    data->music = !data->music;
    SetDirty();
    if (VardixGames::UI::SoundController* sound = VardixGames::UI::SoundController::instance) {
        sound->SetMusicMuted(!data->music);
    }
    UpdateAdsMuted();
}

void ProfileSettings::ToggleSound() {
    data->sound = !data->sound;
    SetDirty();
    if (VardixGames::UI::SoundController* sound = VardixGames::UI::SoundController::instance) {
        sound->SetEffectsMuted(!data->sound);
    }
    UpdateAdsMuted();
}

void ProfileSettings::ToggleTaptic() {
    data->taptic = !data->taptic;
    SetDirty();
}

void ProfileSettings::ToggleDebug() {
    data->debug = !data->debug;
    SetDirty();
    Engine::Log::Message(std::string("toggle debug to ") + (data->debug ? "True" : "False"));
    onToggleDebug.Fire();
}

bool ProfileSettings::IsDebug() const {
    return data && data->debug && DevTools::IsInstalled();
}

void ProfileSettings::ToggleAds() {
    data->adsDisabled = !data->adsDisabled;
    AppLovin::SetDisabled(data->adsDisabled);
    SetDirty();
    onAdsChanged.Fire();
}

void ProfileSettings::RemoveAds() {
    if (data->adsDisabled) {
        return;
    }
    data->adsDisabled = true;
    AppLovin::SetDisabled(true);
    SetDirty();
    onAdsChanged.Fire();
}

void ProfileSettings::ToggleInstantReward() {
    data->instantReward = !data->instantReward;
    SetDirty();
}

void ProfileSettings::SetCountry(const std::optional<std::string>& country) {
    if (!country) {
        return;
    }
    data->country = Engine::Utf8::ToLower(*country);
    SetDirty();
}

void ProfileSettings::SetFirebaseToken(const std::optional<std::string>& token) {
    if (data->firebaseToken == token) {
        return;
    }
    data->firebaseToken = token;
    SetDirty();
}

void ProfileSettings::SetName(const std::optional<std::string>& name) {
    data->nickname = name;
    onNicknameChanged.Fire();
    SetDirty();
}

void ProfileSettings::SetAvatar(const std::optional<std::string>& avatar) {
    data->avatar = avatar;
    onAvatarChanged.Fire();
    SetDirty();
}

void ProfileSettings::SetEmail(const std::optional<std::string>& email) {
    data->email = email;
    SetDirty();
}

void ProfileSettings::UpdateAdsMuted() const {
    AppLovin::SetMuted(!data->music && !data->sound);
}

}  // namespace Game
