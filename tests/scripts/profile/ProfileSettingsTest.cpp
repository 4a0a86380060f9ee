#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "libs/lang/Lang.h"
#include "scripts/audio/SoundController.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/scheme/AlphabetData.h"
#include "tests/scripts/profile/ProfileTest.h"
#include "tests/support/LogCapture.h"

namespace Game {
namespace {

class ProfileSettingsTest : public ProfileTest {
protected:
    void SetDeviceLanguage(const std::string& code) {
        Engine::SystemInfo::Facts facts = Engine::SystemInfo::Current();
        facts.languageCode = code;
        Engine::SystemInfo::Set(facts);
    }
    ProfileSettings& settings() { return *Profile::settings; }
};

TEST_F(ProfileSettingsTest, ANewPlayersLanguageComesFromTheDevice) {
    struct Case {
        const char* device;
        const char* language;
    };
    // Only Russian and Belarusian systems start in Russian: the system-language table has no code
    // for Kazakh, Lithuanian or Armenian, so they count as English.
    for (const Case& c : {Case{"ru", "ru"}, Case{"be", "ru"}, Case{"kk", "en"}, Case{"lt", "en"},
                          Case{"hy", "en"}, Case{"de", "en"}, Case{"uk", "en"}, Case{"en", "en"}}) {
        Profile::Unload();
        Engine::KeyValueStore::DeleteAll();
        SetDeviceLanguage(c.device);
        Profile::LoadSettings();
        EXPECT_EQ(settings().data->language, c.language) << c.device;
    }
}

TEST_F(ProfileSettingsTest, RecordLookupsFollowTheSettledLanguage) {
    SetDeviceLanguage("ru");
    Profile::LoadSettings();
    EXPECT_EQ(Scheme::SchemeContext::Language(), "ru");
    settings().ChangeLanguage("en");
    EXPECT_EQ(Scheme::SchemeContext::Language(), "en");
}

TEST_F(ProfileSettingsTest, AStoredLanguageOutsideTheListIsRepairedAndSaved) {
    for (const char* stored : {R"({"language":"de"})", R"({"language":""})", R"({"language":null})"}) {
        Profile::Unload();
        Engine::KeyValueStore::SetString("settings", stored);
        SetDeviceLanguage("ru");
        Profile::LoadSettings();
        EXPECT_FALSE(Profile::WasProfileCreatedOnLoad());
        EXPECT_EQ(settings().GetLanguage(), "ru") << stored;
        Step();
        EXPECT_NE(Stored("settings").find(R"("language":"ru")"), std::string::npos) << stored;
    }
}

TEST_F(ProfileSettingsTest, ANewRecordHasItsDefaultsAndARandomPlayerId) {
    Profile::LoadSettings();
    const Scheme::ProfileSettingsData& d = *settings().data;
    EXPECT_EQ(d.email, "");
    EXPECT_FALSE(d.nickname.has_value());
    ASSERT_TRUE(d.playerId.has_value());
    EXPECT_EQ(d.playerId->size(), 36u);
    EXPECT_EQ((*d.playerId)[14], '4');
    EXPECT_NE(d.playerId, Scheme::ProfileSettingsData{}.playerId);
}

TEST_F(ProfileSettingsTest, TheSwitchesMuteTheSoundAndTheAdsAudioWhenBothAreOff) {
    Engine::Scene::Reset();
    Engine::AudioDevice::UseBackend(std::make_unique<Engine::NullAudioBackend>());
    auto* sound = Engine::GameObject::Create("Sound")->AddComponent<VardixGames::UI::SoundController>();
    Profile::LoadSettings();
    settings().ToggleSound();
    EXPECT_TRUE(sound->effects.Mute());
    EXPECT_FALSE(AppLovin::IsMuted());
    settings().ToggleMusic();
    EXPECT_TRUE(sound->music.Mute());
    EXPECT_TRUE(AppLovin::IsMuted());
    settings().ToggleMusic();
    EXPECT_FALSE(sound->music.Mute());
    EXPECT_FALSE(AppLovin::IsMuted());
    EXPECT_TRUE(settings().data->music);
    EXPECT_FALSE(settings().data->sound);
    Engine::Scene::Reset();
    Engine::AudioDevice::Reset();
}

TEST_F(ProfileSettingsTest, RemovingAdsTwiceChangesAndSavesOnce) {
    Profile::LoadSettings();
    Step();
    int fired = 0;
    settings().onAdsChanged.Add(Engine::Action([&] { ++fired; }));
    settings().RemoveAds();
    Step();
    Engine::KeyValueStore::SetString("settings", "sentinel");
    settings().RemoveAds();
    Step();
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(Stored("settings"), "sentinel");
    settings().ToggleAds();
    EXPECT_FALSE(AppLovin::IsDisabled());
    EXPECT_EQ(fired, 2);
}

TEST_F(ProfileSettingsTest, TogglingDebugLogsTheNewValue) {
    Profile::LoadSettings();
    TestSupport::LogCapture log;
    settings().ToggleDebug();
    settings().ToggleDebug();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Log, "toggle debug to True"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Log, "toggle debug to False"));
}

TEST_F(ProfileSettingsTest, CountryIsStoredInLowerCaseAndAMissingOneKeepsTheStoredCode) {
    Profile::LoadSettings();
    settings().SetCountry(std::string("RU"));
    EXPECT_TRUE(settings().IsRuGeo());
    settings().SetCountry(std::nullopt);
    EXPECT_EQ(settings().data->country, "ru");
}

TEST_F(ProfileSettingsTest, AnEqualPushTokenSchedulesNoSave) {
    Profile::LoadSettings();
    settings().SetFirebaseToken(std::string("token"));
    Step();
    Engine::KeyValueStore::SetString("settings", "sentinel");
    settings().SetFirebaseToken(std::string("token"));
    Step();
    EXPECT_EQ(Stored("settings"), "sentinel");
}

TEST_F(ProfileSettingsTest, LanguageChangesAcceptOnlyGameLanguages) {
    Profile::LoadSettings();
    settings().ChangeLanguage("ru");
    EXPECT_EQ(settings().GetServerLanguage(), "rus");
    EXPECT_EQ(VardixGames::Lang::Lang::GetCode(), "ru");
    EXPECT_TRUE(Cfg::alphabet.has_value()) << "the configuration is reloaded for the language";
    TestSupport::LogCapture log;
    settings().ChangeLanguage("de");
    EXPECT_EQ(settings().data->language, "ru");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Language not supported"));
    settings().ChangeLanguage("en");
    EXPECT_EQ(settings().GetServerLanguage(), "eng");
}

}  // namespace
}  // namespace Game
