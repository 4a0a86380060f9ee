#include "scripts/app/PreloaderPanel.h"

#include <cmath>
#include <exception>
#include <memory>
#include <string>

#include "engine/anim/Tweens.h"
#include "engine/base/Log.h"
#include "engine/base/TimeSpan.h"
#include "engine/ui/Color.h"
#include "engine/ui/CornerGradient.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShapeSprites.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "libs/ab/AB.h"
#include "libs/core/DelayedCall.h"
#include "libs/core/ExceptionEvent.h"
#include "libs/core/Stats.h"
#include "libs/devices/DeviceInfo.h"
#include "libs/json/JsonUtils.h"
#include "libs/lang/Lang.h"
#include "libs/net/Server.h"
#include "scripts/ab/AbTest.h"
#include "scripts/ab/GameTest.h"
#include "scripts/ab/StartBalanceTest.h"
#include "scripts/ads/AppLovin.h"
#include "scripts/analytics/FirebaseAnalyticsController.h"
#include "scripts/audio/SoundController.h"
#include "scripts/core/Application.h"
#include "scripts/core/Cfg.h"
#include "scripts/core/DevTools.h"
#include "scripts/core/Flags.h"
#include "scripts/firebase/FirebaseManager.h"
#include "scripts/iap/IAPManager.h"
#include "scripts/net/GameServer.h"
#include "scripts/net/GeoInfoRequest.h"
#include "scripts/profile/DailyGiftProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/profile/ProfileStats.h"
#include "scripts/profile/ProfileTests.h"
#include "scripts/scheme/AbTestData.h"
#include "scripts/scheme/AbTestsData.h"
#include "scripts/scheme/ActiveAbTestsData.h"
#include "scripts/scheme/AppLovinSettingsData.h"
#include "scripts/scheme/FlagsConfigData.h"
#include "scripts/scheme/ProfileTestsData.h"
#include "scripts/stats/VardixStats.h"

namespace Game {

using VardixGames::Core::DelayedCall;

namespace {

const Engine::Color BackgroundTop = Engine::Color::FromRgb(0x3B3F9E);
const Engine::Color BackgroundBottom = Engine::Color::FromRgb(0x1B1F5C);
const Engine::Color Accent = Engine::Color::FromRgb(0xF5A524);
const Engine::Color Highlight = Engine::Color::FromRgb(0xFFD23F);
// A lighter tone of the background, so the glow brightens it instead of greying it.
const Engine::Color GlowColor = Engine::Color::FromRgb(0x7A80F0).WithAlpha(0.35f);

Engine::GameObject* Child(const char* name, Engine::GameObject* parent, Engine::Vector2 size,
                          Engine::Vector2 at) {
    Engine::GameObject* child = Engine::GameObject::Create(name, parent);
    child->Transform().SetSizeDelta(size);
    child->Transform().SetAnchoredPosition(at);
    return child;
}

Engine::GameObject* Logo(const char* name, const std::string& title, Engine::GameObject* parent) {
    Engine::GameObject* logo = Child(name, parent, {480, 260}, {0, 140});
    Engine::GameObject* glow = Child("Glow", logo, {420, 420}, {0, 0});
    auto* glowImage = glow->AddComponent<Engine::Image>();
    glowImage->SetSprite(Engine::ShapeSprites::Circle(256));
    glowImage->SetColor(GlowColor);
    glowImage->SetRaycastTarget(false);
    auto* text = Child("Title", logo, {480, 200}, {0, 0})->AddComponent<Engine::Text>();
    text->SetFont("fonts/DejaVuSans-Bold");
    text->SetText(title);
    text->SetFontSize(72);
    text->SetBestFit(true);
    text->SetBestFitSizes(36, 72);
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    text->SetColor(Engine::Color::White());
    text->SetOutline(Engine::TextOutline{Engine::Color::FromRgb(0xC77C0E), 3});
    text->SetShadow(Engine::TextShadow{Engine::Color::Black().WithAlpha(0.45f), {0, -5}});
    text->SetRaycastTarget(false);
    return logo;
}

std::string MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace

Engine::GameObject* PreloaderPanel::Build(Engine::GameObject* parent) {
    Engine::GameObject* root = Engine::GameObject::Create("PreloaderPanel", parent);
    root->Transform().SetAnchors({0, 0}, {1, 1});
    root->Transform().SetSizeDelta({0, 0});
    // The backdrop catches taps, so nothing below the panel can be worked while it loads.
    auto* background = root->AddComponent<Engine::Image>();
    background->SetGradient(Engine::CornerGradient::Vertical(BackgroundBottom, BackgroundTop));

    auto* panel = root->AddComponent<PreloaderPanel>();
    panel->logoEn = Logo("LogoEn", "Word Cards", root);
    panel->logoRu =
        Logo("LogoRu", "\u0421\u043B\u043E\u0432\u0430 \u0438 \u043A\u0430\u0440\u0442\u044B", root);
    panel->logoRu->SetActive(false);

    Engine::GameObject* bar = Child("Slider", root, {400, 28}, {0, -260});
    auto* track = bar->AddComponent<Engine::Image>();
    track->SetSprite(Engine::ShapeSprites::RoundedRectangle(14));
    track->SetType(Engine::Image::Type::Sliced);
    track->SetColor(Engine::Color::Black().WithAlpha(0.35f));
    Engine::GameObject* fill = Child("Fill", bar, {0, 0}, {0, 0});
    fill->Transform().SetAnchors({0, 0}, {1, 1});
    auto* fillImage = fill->AddComponent<Engine::Image>();
    fillImage->SetSprite(Engine::ShapeSprites::RoundedRectangle(14));
    fillImage->SetType(Engine::Image::Type::Sliced);
    fillImage->SetGradient(Engine::CornerGradient::Horizontal(Accent, Highlight));
    fillImage->SetRaycastTarget(false);
    auto* progress = bar->AddComponent<Engine::Slider>();
    progress->SetInteractable(false);
    progress->SetRange(0, 1);
    progress->SetFillRect(&fill->Transform());
    panel->slider = progress;
    return root;
}

void PreloaderPanel::OnShow(const Tav::ShowData& /*data*/) {
    if (slider)
        slider->SetValue(0);
    VardixGames::Devices::DeviceInfo::Init(true, false);
    auto settings =
        VardixGames::Json::JsonUtils::LoadResource<Scheme::AppLovinSettingsData>("Configs/applovin");
    // An ad network that never reports ready must not hold the start for ever.
    DelayedCall::Once(Engine::Action::Bind(this, &PreloaderPanel::AdNetworkTimedOut),
                      Engine::TimeSpan::FromSeconds(maxLoadTime));
    AppLovin::Init(settings.value_or(Scheme::AppLovinSettingsData{}),
                   Engine::Action::Bind(this, &PreloaderPanel::InitAll));
}

void PreloaderPanel::AdNetworkTimedOut() {
    if (isInitAll)
        return;
    Engine::Log::Warning("The ad network did not get ready in time; ads stay off for this run");
    AppLovin::SetDisabled(true);
    InitAll();
}

void PreloaderPanel::InitAll() {
    if (isInitAll)
        return;
    isInitAll = true;
    DelayedCall::Remove(Engine::Action::Bind(this, &PreloaderPanel::AdNetworkTimedOut));
    const Scheme::ProfileSettingsData& settings = *Profile::settings->data;
    if (AppLovin::isInited) {
        AppLovin::SetMuted(!settings.music && !settings.sound);
        AppLovin::SetDisabled(settings.adsDisabled);
    }
    InitServer();
    if (!settings.country || settings.country->empty())
        LoadCountry();
    FirebaseManager::Init(Engine::Action::Bind(this, &PreloaderPanel::CheckAllReady));
    DelayedCall::UnsafeOnce(Engine::Action::Bind(this, &PreloaderPanel::Next),
                            Engine::TimeSpan::FromSeconds(maxLoadTime));
    DelayedCall::UnsafeOnce(Engine::Action::Bind(this, &PreloaderPanel::MinTimeElapsed),
                            Engine::TimeSpan::FromSeconds(minLoadTime));
    SetSliderValue(1, static_cast<float>(maxLoadTime - minLoadTime));
    CheckAllReady();
}

void PreloaderPanel::InitServer() {
    VardixGames::Net::GameServer::Init();
}

void PreloaderPanel::LoadCountry() {
    if (!VardixGames::Net::Server::instance) {
        WhenCountryError();
        return;
    }
    auto request = std::make_shared<VardixGames::Net::GeoInfoRequest>();
    Engine::Action onError = Engine::Action::Bind(this, &PreloaderPanel::WhenCountryError);
    // The answer may come after the preloader has closed; the country is kept all the same.
    Engine::Weak<PreloaderPanel> self(this);
    request->Process(
        VardixGames::Net::GeoInfoRequest::Handler([self](const Scheme::GeoInfoResponse& response) {
            if (response.data)
                Profile::settings->SetCountry(response.data->country);
            if (self)
                self->CheckAllReady();
        }),
        onError, onError, 0, false, 30);
}

void PreloaderPanel::WhenCountryError() {
    CheckAllReady();
}

void PreloaderPanel::MinTimeElapsed() {
    minTimeElapsed = true;
    CheckAllReady();
}

void PreloaderPanel::CheckAllReady() {
    if (!isExited && minTimeElapsed && FirebaseManager::isReady)
        DelayedCall::UnsafeOnce(Engine::Action::Bind(this, &PreloaderPanel::Next));
}

void PreloaderPanel::Next() {
    if (isExited)
        return;
    SetSliderValue(1, 0.15f);
    isExited = true;
    DelayedCall::UnsafeOnce(Engine::Action::Bind(this, &PreloaderPanel::LoadConfigs));
}

void PreloaderPanel::LoadConfigs() {
    RunStep("LoadConfigs", [] {
        Cfg::Init(false);
        Flags::data().Load(Cfg::flags->list);
    });
    DelayedCall::UnsafeOnce(Engine::Action::Bind(this, &PreloaderPanel::LoadProfile));
}

void PreloaderPanel::LoadProfile() {
    RunStep("LoadProfile", [this] {
        Profile::LoadLocal();
        UpdateLogo();
        Profile::items->UpdateLives();
        Profile::dailyGift->UpdateGifts();
        DevTools::StartLogs(Profile::settings->IsDebug());
        InitAbTests();
    });
    DelayedCall::UnsafeOnce(Engine::Action::Bind(this, &PreloaderPanel::InitControllers));
}

void PreloaderPanel::UpdateLogo() {
    bool russian = Profile::settings->GetLanguage() == "ru";
    if (logoRu)
        logoRu->SetActive(russian);
    if (logoEn)
        logoEn->SetActive(!russian);
}

void PreloaderPanel::InitAbTests() {
    using VardixGames::AB::AB;
    // A second start-up in one process embeds nothing twice: the tests keep their states.
    for (const Scheme::AbTestData& record : *Cfg::abTests->tests) {
        if (record.minVersion <= AbTest::version)
            AB::EmbedTest(record.GetTest());
    }
    AB::EmbedTest(std::make_unique<StartBalanceTest>());
    const Scheme::ProfileTestsData& saved = *Profile::tests->data;
    const auto& forceStopped = Cfg::activeAbTests->forceStopped;
    AB::Init(saved.activeTests.value_or(Engine::OrderedMap<std::string, std::int32_t>{}),
             saved.completedTests.value_or(std::vector<std::string>{}),
             forceStopped ? &*forceStopped : nullptr);
    Profile::tests->SetTestStates(AB::GetActiveTests(), AB::GetCompletedTests());
    ProfileSettings::reapplyTests = &GameTest::ReapplyActiveConfigs;
}

void PreloaderPanel::InitControllers() {
    RunStep("InitControllers", [] {
        IAPManager::Init();
        VardixStats::Init();
        FirebaseAnalyticsController::Init();
    });
    DelayedCall::Once(Engine::Action::Bind(this, &PreloaderPanel::PrepareToStart));
}

void PreloaderPanel::PrepareToStart() {
    RunStep("PrepareToStart", [] {
        VardixGames::Lang::Lang::RegisterDefaultParsers();
        VardixGames::Lang::Lang::LoadLanguage(Profile::settings->GetLanguage());
        const Scheme::ProfileSettingsData& settings = *Profile::settings->data;
        if (VardixGames::UI::SoundController* sound = VardixGames::UI::SoundController::instance) {
            sound->SetMusicMuted(!settings.music);
            sound->SetEffectsMuted(!settings.sound);
        }
        Profile::stats->IncreaseSession(false);
        DevTools::PrepareConsole();
    });
    DelayedCall::Once(Engine::Action::Bind(this, &PreloaderPanel::CloseStep));
}

void PreloaderPanel::CloseStep() {
    Close();
}

void PreloaderPanel::RunStep(const char* name, const std::function<void()>& body) {
    try {
        body();
    } catch (...) {
        std::exception_ptr error = std::current_exception();
        VardixGames::Core::Stats::Send(VardixGames::Core::ExceptionEvent(error));
        Engine::Log::Error(std::string("Start-up step ") + name + " failed: " + MessageOf(error));
        Application::QuitWithFailure();
        // Nothing after a failed step may run.
        throw;
    }
}

void PreloaderPanel::SetSliderValue(float value, float time) {
    if (!slider || std::abs(slider->Value() - value) < 1e-6f)
        return;
    Engine::Slider* bar = slider.Get();
    Engine::Tweens::Kill(bar, true);
    float from = bar->Value();
    bar->SetValue(from);
    Engine::Weak<Engine::Slider> target = slider;
    Engine::Tweens::To([target] { return target ? target->Value() : 0.0f; },
                       [target](float v) {
                           if (target)
                               target->SetValue(v);
                       },
                       value, time)
        .SetEase(Engine::Ease::Linear)
        .SetTarget(static_cast<const void*>(bar))
        .SetLink(LifeWatch());
}

}  // namespace Game
