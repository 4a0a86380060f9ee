/*
 * Builds the settings popup and keeps its controls in step with the stored settings. Build creates
 * the objects while the root is inactive, and Awake then ties the buttons to their handlers. A
 * switch's handler changes the setting in the profile and calls Refresh, which redraws the whole
 * panel from there, so the panel holds no copy of the switches' states. The language button
 * depends on the argument given to OnShow, the restore button on the store and on whether a
 * restore was already requested here.
 */
#include "scripts/ui/menu/SettingsPanel.h"

#include <cctype>
#include <string>

#include "engine/app/SystemInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "libs/iap/IAP.h"
#include "libs/lang/Lang.h"
#include "scripts/ads/AppLovinBannerController.h"
#include "scripts/core/Application.h"
#include "scripts/core/DevTools.h"
#include "scripts/iap/IAPManager.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/menu/LanguagePanel.h"
#include "scripts/ui/menu/MenuWidgets.h"
#include "scripts/ui/menu/PrivacyPanel.h"

namespace Game {

namespace {

using W = MenuWidgets;
using VardixGames::Lang::Lang;

const Engine::Color Secondary = Engine::Color::FromRgb(0x4A7BD0);
const Engine::Color SecondaryEdge = Engine::Color::FromRgb(0x2F5AA3);
// The face color of a switch that is off; one that is on takes Secondary.
const Engine::Color Off = Engine::Color::FromRgb(0x9A8F88);
const Engine::Color BodyText = Engine::Color::FromRgb(0x3A2E2A);

// A round switch with its icon and its caption below.
Engine::Button* Switch(const char* name, Engine::GameObject* card, float x, const char* captionKey) {
    Engine::Button* button = W::PillButton(name, card, {180, 180}, {x, 110}, Secondary, SecondaryEdge);
    // ShowSwitch looks this child up by the name "Icon", so the two names must change together.
    Engine::GameObject* iconObject = W::Place("Icon", &button->Object(), {110, 110}, {0, 0});
    auto* icon = iconObject->AddComponent<Engine::Image>();
    icon->SetPreserveAspect(true);
    // Lets a tap on the icon reach the button beneath it.
    icon->SetRaycastTarget(false);
    // The caption hangs on the card, not on the button. The button ends at 110 - 90 = 20, just
    // where the caption, 60 high around -10, begins.
    W::AddLabel(W::Place(std::string(name) + "Caption", card, {240, 60}, {x, -10}), 36, BodyText,
                Engine::Color::FromRgb(0xFFF8EC))
        ->SetStartKey(captionKey);
    return button;
}

Engine::Button* WideButton(const char* name, Engine::GameObject* card, float y, const char* labelKey) {
    Engine::Button* button = W::PillButton(name, card, {640, 120}, {0, y}, Secondary, SecondaryEdge);
    W::AddLabel(W::Place("Label", &button->Object(), {600, 100}, {0, 0}), 46, Engine::Color::White(),
                SecondaryEdge)
        ->SetStartKey(labelKey);
    return button;
}

// Shows the state twice, by the face's color and by the icon. A null button or a missing child is
// skipped, but a child that is found must carry an Image.
void ShowSwitch(Engine::Button* button, bool on, const std::shared_ptr<Engine::Sprite>& onSprite,
                const std::shared_ptr<Engine::Sprite>& offSprite) {
    if (!button)
        return;
    if (Engine::GameObject* face = button->Object().Find("Face"))
        face->GetComponent<Engine::Image>()->SetColor(on ? Secondary : Off);
    if (Engine::GameObject* icon = button->Object().Find("Icon"))
        icon->GetComponent<Engine::Image>()->SetSprite(on ? onSprite : offSprite);
}

// Works byte by byte, which suits plain ASCII codes: "ru" becomes "RU". The cast to unsigned char
// is needed because toupper is undefined for negative values other than EOF.
std::string Upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

Engine::GameObject* SettingsPanel::Build(Engine::GameObject* parent) {
    Engine::GameObject* card = W::Popup("SettingsPanel", parent, {900, 1200});
    // Popup returns the card; the panel component goes on the card's parent, so switching that off
    // covers the whole popup.
    Engine::GameObject* root = card->Parent();
    // Inactive while building, so the panel wires its buttons once they exist.
    root->SetActive(false);
    auto* panel = root->AddComponent<SettingsPanel>();
    // Pairs of language code and the language's name in its own script, passed on to
    // LanguagePanel.
    panel->languages = {{"en", "English"}, {"ru", "Русский"}};

    // The header doubles as a button, which opens the debug console when debug is on.
    panel->headerButton = W::Header(card, 900, 530, "#settings_header")->AddComponent<Engine::Button>();
    panel->closeButton = W::CloseButton(card, {390, 530});

    // The sprites are made once here, so Refresh only has to swap them.
    panel->onMusicSprite = Engine::Sprites::Emoji("\U0001F3B5");
    panel->offMusicSprite = Engine::Sprites::Emoji("\U0001F507");
    panel->onSoundSprite = Engine::Sprites::Emoji("\U0001F50A");
    panel->offSoundSprite = Engine::Sprites::Emoji("\U0001F507");
    panel->onVibroSprite = Engine::Sprites::Emoji("\U0001F4F3");
    panel->offVibroSprite = Engine::Sprites::Emoji("\U0001F4F4");
    panel->musicButton = Switch("MusicButton", card, -260, "#settings_music");
    panel->soundButton = Switch("SoundButton", card, 0, "#settings_sound");
    panel->vibroButton = Switch("VibroButton", card, 260, "#settings_vibro");

    Engine::Button* language = WideButton("LanguageButton", card, 330, "#settings_language");
    panel->languageCode = W::AddText(W::Place("LanguageCode", &language->Object(), {120, 90}, {250, 0}), 46,
                                     Engine::Color::FromRgb(0xFFD23F), SecondaryEdge);
    panel->languageButton = language;
    // The wide buttons are 120 high, so the 150 between these two leaves a gap of 30.
    panel->privacyButton = WideButton("PrivacyButton", card, -170, "#settings_privacy");
    panel->restoreButton = WideButton("RestoreButton", card, -320, "#settings_restore");
    panel->version = W::AddLabel(W::Place("Version", card, {640, 60}, {0, -500}), 32, BodyText,
                                 Engine::Color::FromRgb(0xFFF8EC));
    root->SetActive(true);
    return root;
}

void SettingsPanel::Awake() {
    // Binds a handler to one button and passes over a button that does not exist.
    auto wire = [this](const Engine::Weak<Engine::Button>& button, void (SettingsPanel::*handler)()) {
        if (auto* b = button.Get())
            b->OnClick().AddListener(Engine::Action::Bind(this, handler));
    };
    wire(headerButton, &SettingsPanel::OpenDebugPanel);
    wire(closeButton, &SettingsPanel::WhenClose);
    wire(musicButton, &SettingsPanel::OnMusic);
    wire(soundButton, &SettingsPanel::OnSound);
    wire(vibroButton, &SettingsPanel::OnVibro);
    wire(languageButton, &SettingsPanel::OnLanguage);
    wire(privacyButton, &SettingsPanel::OnPrivacy);
    wire(restoreButton, &SettingsPanel::OnRestore);
    // The only listener that OnDestroy has to remove: the buttons belong to the panel's own tree,
    // while this event is static and outlives it.
    Lang::onLanguageChanged.Add(Engine::Action::Bind(this, &SettingsPanel::Refresh));
}

void SettingsPanel::OnDestroy() {
    Lang::onLanguageChanged.Remove(Engine::Action::Bind(this, &SettingsPanel::Refresh));
}

bool SettingsPanel::IsRestoreButtonActive() const {
    const auto& store = VardixGames::IAP::IAP::store;
    // The store may not exist yet, so it is tested before the calls on it. Once a restore has been
    // requested from this panel, the button stays hidden.
    return store && store->IsInited() && store->CanRestorePurchases() && !purchasesRestored;
}

void SettingsPanel::OnShow(const Tav::ShowData& data) {
    // The argument is optional; without it the language button is hidden.
    const bool* selector = Tav::ShowArg<bool>(data, 0);
    isShowSettingsLanguageSelector = selector && *selector;
    Refresh();
    Application::snd().windowOpen.PlayEffect();
}

void SettingsPanel::Refresh() {
    // Can be called again at any time, since each control is set from the present state. A store
    // that becomes ready while the panel is open shows its restore button at the next call.
    const ProfileSettings& settings = *Profile::settings;
    if (auto* button = languageButton.Get())
        button->Object().SetActive(isShowSettingsLanguageSelector);
    ShowSwitch(musicButton.Get(), settings.data->music, onMusicSprite, offMusicSprite);
    ShowSwitch(soundButton.Get(), settings.data->sound, onSoundSprite, offSoundSprite);
    ShowSwitch(vibroButton.Get(), settings.data->taptic, onVibroSprite, offVibroSprite);
    if (auto* button = restoreButton.Get())
        button->Object().SetActive(IsRestoreButtonActive());
    if (auto* line = version.Get())
        line->Set(std::string(VersionKey)).Add("version", Engine::SystemInfo::Current().version).Render();
    // The offered entry's code equals the settings' own, which also stands for a language the
    // list does not offer.
    if (auto* code = languageCode.Get())
        code->SetText(Upper(Profile::settings->GetLanguage()));
}

void SettingsPanel::OnMusic() {
    // The toggle has to come before Refresh, which draws what the settings hold; the sound and
    // vibration handlers keep the same order.
    Profile::settings->ToggleMusic();
    Application::snd().tapBtn.PlayEffect();
    Refresh();
}

void SettingsPanel::OnSound() {
    Profile::settings->ToggleSound();
    Application::snd().tapBtn.PlayEffect();
    Refresh();
}

void SettingsPanel::OnVibro() {
    Profile::settings->ToggleTaptic();
    Application::snd().tapBtn.PlayEffect();
    Refresh();
}

void SettingsPanel::OnLanguage() {
    Application::snd().tapBtn.PlayEffect();
    // The choice is not returned here. A change of language comes back through onLanguageChanged,
    // which runs Refresh and updates the code on the button.
    LanguagePanel::Show(languages);
}

void SettingsPanel::OnPrivacy() {
    Application::snd().tapBtn.PlayEffect();
    PrivacyPanel::OpenPrivacyPage();
}

void SettingsPanel::OnRestore() {
    Application::snd().tapBtn.PlayEffect();
    IAPManager::RestorePurchases();
    // Records that a restore was requested, so the Refresh below hides the button through
    // IsRestoreButtonActive.
    purchasesRestored = true;
    Refresh();
}

void SettingsPanel::WhenClose() {
    Application::snd().tapBtn.PlayEffect();
    Close();
}

void SettingsPanel::OpenDebugPanel() {
    // Without debug, a tap on the header does nothing, not even a sound.
    if (!Profile::settings->IsDebug())
        return;
    AppLovinBannerController::HideAll();
    // The action brings the bottom banner back after HideAll. It captures nothing, so it does not
    // depend on this panel still being alive when it runs.
    DevTools::OpenConsole(Engine::Action([] { AppLovinBannerController::ShowLast(UI::BottomBanner); }));
}

}  // namespace Game
