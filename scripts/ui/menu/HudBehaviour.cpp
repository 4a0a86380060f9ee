#include "scripts/ui/menu/HudBehaviour.h"

#include <string>

#include "engine/base/TimeSpan.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShapeSprites.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextEffects.h"
#include "libs/lang/LangKey.h"
#include "libs/lang/LangText.h"
#include "scripts/core/Application.h"
#include "scripts/level/LevelController.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileConfig.h"
#include "scripts/profile/ProfileEvents.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/menu/MessagePanel.h"

namespace Game {

namespace {

using VardixGames::Lang::LangKey;
using VardixGames::Lang::LangText;
using VardixGames::UI::CountdownTimer;

constexpr float BarHeight = 160;
constexpr float ButtonSize = 120;

Engine::GameObject* Place(const char* name, Engine::GameObject* parent, Engine::Vector2 anchor,
                          Engine::Vector2 size, Engine::Vector2 position) {
    Engine::GameObject* object = Engine::GameObject::Create(name, parent);
    object->Transform().SetAnchors(anchor, anchor);
    object->Transform().SetSizeDelta(size);
    object->Transform().SetAnchoredPosition(position);
    return object;
}

Engine::Button* RoundButton(const char* name, Engine::GameObject* parent, Engine::Vector2 anchor,
                            Engine::Vector2 position, const char* emoji) {
    Engine::GameObject* object = Place(name, parent, anchor, {ButtonSize, ButtonSize}, position);
    auto* ground = object->AddComponent<Engine::Image>();
    ground->SetSprite(Engine::ShapeSprites::Circle(static_cast<int>(ButtonSize)));
    ground->SetColor(Engine::Color::FromRgb(0x4A7BD0));
    Engine::GameObject* iconObject = Place("Icon", object, {0.5f, 0.5f}, {76, 76}, {0, 0});
    auto* icon = iconObject->AddComponent<Engine::Image>();
    icon->SetSprite(Engine::Sprites::Emoji(emoji));
    icon->SetPreserveAspect(true);
    icon->SetRaycastTarget(false);
    return object->AddComponent<Engine::Button>();
}

LangText* TimerLabel(Engine::GameObject* parent) {
    Engine::GameObject* object = Place("LivesTimer", parent, {0, 0.5f}, {200, 84}, {525, 0});
    auto* ground = object->AddComponent<Engine::Image>();
    ground->SetSprite(Engine::ShapeSprites::RoundedRectangle(42));
    ground->SetType(Engine::Image::Type::Sliced);
    ground->SetColor(Engine::Color::FromRgb(0x1B1F5C).WithAlpha(0.55f));
    ground->SetRaycastTarget(false);
    Engine::GameObject* labelObject = Place("Label", object, {0.5f, 0.5f}, {184, 76}, {0, 0});
    auto* text = labelObject->AddComponent<Engine::Text>();
    text->SetFont("fonts/DejaVuSans-Bold");
    text->SetFontSize(40);
    text->SetBestFit(true);
    text->SetBestFitSizes(32, 40);
    text->SetColor(Engine::Color::FromRgb(0xFFD23F));
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    text->SetOutline(Engine::TextOutline{Engine::Color::FromRgb(0x1B1F5C), 3});
    text->SetRaycastTarget(false);
    return labelObject->AddComponent<LangText>();
}

}  // namespace

HudBehaviour* HudBehaviour::Build(Engine::GameObject* parent, bool showLanguageSelector) {
    Engine::GameObject* root = Engine::GameObject::Create("Hud", parent);
    root->SetActive(false);
    root->Transform().SetAnchors({0, 1}, {1, 1});
    root->Transform().SetPivot({0.5f, 1});
    root->Transform().SetSizeDelta({0, BarHeight});
    root->Transform().SetAnchoredPosition({0, 0});
    auto* bar = root->AddComponent<Engine::Image>();
    bar->SetColor(Engine::Color::FromRgb(0x1B1F5C).WithAlpha(0.6f));
    bar->SetGradient(Engine::CornerGradient::Vertical(Engine::Color::FromRgb(0x1B1F5C).WithAlpha(0.6f),
                                                      Engine::Color::FromRgb(0x2A2E7E).WithAlpha(0.9f)));

    auto* hud = root->AddComponent<HudBehaviour>();
    hud->IsShowSettingsLanguageSelector = showLanguageSelector;
    hud->homeButton = RoundButton("HomeButton", root, {0, 0.5f}, {48 + ButtonSize / 2, 0}, "\U0001F3E0");
    hud->settingsButton =
        RoundButton("SettingsButton", root, {1, 0.5f}, {-48 - ButtonSize / 2, 0}, "\u2699\uFE0F");

    HudCounterBehaviour* lives = HudCounterBehaviour::Build(root, ProfileItems::Lives);
    lives->Transform().SetAnchors({0, 0.5f}, {0, 0.5f});
    lives->Transform().SetSizeDelta({220, 104});
    lives->Transform().SetAnchoredPosition({300, 0});
    hud->livesCounter = lives;
    auto* timer = root->AddComponent<CountdownTimer>();
    timer->label = TimerLabel(root);
    hud->livesTimer = timer;

    HudCounterBehaviour* coins = HudCounterBehaviour::Build(root, ProfileItems::Coins);
    coins->Transform().SetAnchors({1, 0.5f}, {1, 0.5f});
    coins->Transform().SetSizeDelta({250, 104});
    coins->Transform().SetAnchoredPosition({-305, 0});
    hud->coinsCounter = coins;

    root->SetActive(true);
    return hud;
}

void HudBehaviour::Awake() {
    if (auto* lives = livesCounter.Get())
        lives->onButton = Engine::Action::Bind(this, &HudBehaviour::OnLivesCounter);
    if (auto* coins = coinsCounter.Get())
        coins->onButton = Engine::Action::Bind(this, &HudBehaviour::OnCoinsCounter);
    if (auto* button = homeButton.Get())
        button->OnClick().AddListener(Engine::Action::Bind(this, &HudBehaviour::OnQuit));
    if (auto* button = settingsButton.Get())
        button->OnClick().AddListener(Engine::Action::Bind(this, &HudBehaviour::OnSettings));
    if (auto* timer = livesTimer.Get())
        timer->onComplete.Add(Engine::Action::Bind(this, &HudBehaviour::OnLivesTimer));
    Profile::items->OnChanged().Add(Engine::Action::Bind(this, &HudBehaviour::UpdateHud));
    LevelController::OnFinishLevel.Add(
        Engine::Delegate<void(bool)>::Bind(this, &HudBehaviour::OnLevelFinished));
}

void HudBehaviour::OnEnable() {
    UpdateHud();
}

void HudBehaviour::OnDestroy() {
    if (auto* timer = livesTimer.Get())
        timer->onComplete.Remove(Engine::Action::Bind(this, &HudBehaviour::OnLivesTimer));
    if (Profile::items)
        Profile::items->OnChanged().Remove(Engine::Action::Bind(this, &HudBehaviour::UpdateHud));
    LevelController::OnFinishLevel.Remove(
        Engine::Delegate<void(bool)>::Bind(this, &HudBehaviour::OnLevelFinished));
}

void HudBehaviour::OnLevelFinished(bool) {
    UpdateLivesCounter();
}

void HudBehaviour::UpdateHud() {
    UpdateLivesCounter();
    UpdateCoinsCounter();
}

void HudBehaviour::UpdateCoinsCounter() {
    if (auto* coins = coinsCounter.Get())
        coins->UpdateAmount(Profile::items->GetCount(ProfileItems::Coins));
}

void HudBehaviour::UpdateLivesCounter() {
    const std::int32_t lives = Profile::items->GetVisibleAmountOfLives();
    if (auto* counter = livesCounter.Get())
        counter->UpdateAmount(lives);
    CountdownTimer* timer = livesTimer.Get();
    if (!timer)
        return;
    const auto& config = ProfileConfig::Profile();
    if (lives >= config.livesLimit) {
        if (isTimerActive) {
            timer->Stop();
            isTimerActive = false;
        }
        if (auto* label = timer->label.Get())
            label->Set(LangKey(FullLivesKey));
        return;
    }
    if (isTimerActive)
        return;
    const Engine::DateTime finish =
        Profile::items->data->lifeRecoveryStart + Engine::TimeSpan::FromSeconds(config.lifeRecoverySeconds);
    timer->SetProvider(CountdownTimer::TimeProvider(&ProfileEvents::GameClock))
        .SetKeys(LangKey(TimerKey))
        .Countdown(finish);
    isTimerActive = true;
}

void HudBehaviour::OnLivesTimer() {
    isTimerActive = false;
    if (auto* timer = livesTimer.Get())
        timer->Stop();
    Profile::items->UpdateLives();
    UpdateLivesCounter();
}

void HudBehaviour::OnLivesCounter() {
    if (Profile::items->GetVisibleAmountOfLives() < ProfileConfig::Profile().livesLimit) {
        UI::NoLivesPanel.Show();
        return;
    }
    MessagePanel::Show("#hud_lives_msg_header", "#hud_lives_msg", "#hud_lives_msg_btn");
}

void HudBehaviour::OnCoinsCounter() {
    UI::BankPanel.Show();
}

void HudBehaviour::OnQuit() {
    Application::snd().tapBtn.PlayEffect();
    UI::RestartPanel.Show({true, std::string()});
}

void HudBehaviour::OnSettings() {
    Application::snd().tapBtn.PlayEffect();
    UI::SettingsPanel.Show({IsShowSettingsLanguageSelector});
}

}  // namespace Game
