/*
 * Holds what the wheel panels share: the widgets, the dial's motion, the close and info buttons
 * and the steps of a spin. BuildWheel makes the window, and a derived panel drives the rest by
 * calling EnterState, StartIdleDrift, ShowSectors and TurnToLuckIndex from its own state changes.
 * The dial's angle is the shared value: the idle drift or the spin's tween moves it, and Update
 * copies it to the wheel each frame. Derived panels must set the sectors and luckIndex before a
 * turn.
 */
#include "scripts/ui/wheel/SpinningWheelPanel.h"

#include <utility>

#include "engine/anim/Ease.h"
#include "engine/anim/ParticleRenderer.h"
#include "engine/anim/Tweens.h"
#include "engine/app/Clock.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Color.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShapeSprites.h"
#include "libs/core/DelayedCall.h"
#include "libs/ui/TapHandler.h"
#include "scripts/audio/SoundController.h"
#include "scripts/core/Application.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileConfig.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/ui/components/EffectController.h"
#include "scripts/ui/components/SparkleEffect.h"
#include "scripts/ui/menu/HudCounterBehaviour.h"
#include "scripts/ui/menu/MenuWidgets.h"

namespace Game {

namespace {

using Engine::Color;
using W = MenuWidgets;

constexpr float Radius = 420;
constexpr float WheelY = 60;

// Falling bits of paper in the game's bright colours, from above the wheel.
Engine::ParticleSystem::Settings Confetti() {
    Engine::ParticleSystem::Settings burst;
    burst.duration = 1.5f;
    // Waits for Celebrate to play it.
    burst.playOnAwake = false;
    // 150 pieces in two bursts. The second comes at 0.25 s and lives 2.2 s, so the last piece is
    // gone after 2.45 s.
    burst.bursts = {{0.0f, 90}, {0.25f, 60}};
    burst.lifetime = 2.2f;
    burst.startSpeed = 900.0f;
    burst.direction = 90.0f;
    burst.spread = 120.0f;
    burst.startSize = 26.0f;
    burst.gravity = {0, -900};
    // Colours and opacity run over each piece's life, from 0 to 1. Opacity stays full up to 0.8,
    // or 1.76 s, and fades out over the last 0.44 s.
    burst.colorOverLifetime = Engine::Gradient({{Color::FromRgb(0xFFD23F), 0},
                                                {Color::FromRgb(0xD9534F), 0.35f},
                                                {Color::FromRgb(0x4A7BD0), 0.7f},
                                                {Color::FromRgb(0x3BA55C), 1}},
                                               {{1, 0}, {1, 0.8f}, {0, 1}});
    burst.sprites = {Engine::ShapeSprites::RoundedRectangle(6)};
    return burst;
}

// Discs do not take raycasts, so the layers of the wheel cannot intercept taps.
Engine::Image* Disc(const std::string& name, Engine::GameObject* parent, float diameter, Color color) {
    auto* image = W::Place(name, parent, {diameter, diameter}, {0, 0})->AddComponent<Engine::Image>();
    image->SetSprite(Engine::ShapeSprites::Circle(static_cast<int>(diameter)));
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

}  // namespace

// Fills the panel's widget references and returns the card, so that the caller can add its own
// controls to it. The caller also activates the panel once those are set.
Engine::GameObject* SpinningWheelPanel::BuildWheel(SpinningWheelPanel& panel, const char* titleKey,
                                                   unsigned accent, unsigned accentEdge) {
    Engine::GameObject* root = &panel.Object();
    panel.outside = root->AddComponent<VardixGames::UI::TapHandler>();
    Engine::GameObject* card = W::Place("Window", root, {1000, 1560}, {0, 0});
    auto* body = card->AddComponent<Engine::Image>();
    body->SetSprite(Engine::ShapeSprites::RoundedRectangle(48));
    body->SetType(Engine::Image::Type::Sliced);
    body->SetColor(Color::FromRgb(0xFFF8EC));

    Engine::GameObject* header = W::Header(card, 1000, 710, titleKey);
    if (auto* strip = header->GetComponent<Engine::Image>())
        strip->SetColor(Color::FromRgb(accent));
    panel.closeBtn = W::CloseButton(card, {430, 710});
    Engine::Button* info = W::PillButton("InfoButton", card, {110, 110}, {-430, 710},
                                         Color::FromRgb(0x4A7BD0), Color::FromRgb(0x2F5AA3));
    W::AddText(W::Place("Label", &info->Object(), {90, 90}, {0, 0}), 64, Color::White(),
               Color::FromRgb(0x2F5AA3))
        ->SetText("i");
    panel.infoBtn = info;

    // The stand's children are made from back to front. The diameters shrink from 900 for the
    // shadow to 890, 864 and 840 for the wheel, which leaves two rings, 13 and 12 wide, showing
    // around it.
    Engine::GameObject* stand = W::Place("WheelStand", card, {2 * Radius + 60, 2 * Radius + 60}, {0, WheelY});
    Disc("Shadow", stand, 2 * Radius + 60, Color::Black().WithAlpha(0.25f))
        ->Transform()
        .SetAnchoredPosition({0, -10});
    Disc("Rim", stand, 2 * Radius + 50, Color::FromRgb(accentEdge));
    Disc("RimLight", stand, 2 * Radius + 24, Color::FromRgb(accent));

    Engine::GameObject* turning = W::Place("Wheel", stand, {2 * Radius, 2 * Radius}, {0, 0});
    // Only this object is rotated. The hub and the pointer belong to the stand and so keep still
    // while the sectors turn.
    panel.wheel = &turning->Transform();
    auto* list = turning->AddComponent<WheelSectorsList>();
    WheelSector* sector = WheelSector::Build(turning, Radius);
    // A single sector is built here, as the template the list uses for its items.
    list->itemTemplate = sector;
    panel.sectors = list;
    // A child of the turning object, so effects placed on it move along with their sector.
    Engine::GameObject* effects = W::Place("Effects", turning, {2 * Radius, 2 * Radius}, {0, 0});
    sector->effectsLayer = effects;
    sector->levelUpEffect = SparkleEffect::Build(*effects, Radius * 0.25f);

    Disc("Hub", stand, 150, Color::FromRgb(accentEdge));
    Disc("HubFace", stand, 120, Color::FromRgb(accent));
    W::Emoji("HubStar", stand, {80, 80}, {0, 0}, "\u2B50");

    // The pointer hangs over the top of the rim and swings about its own top.
    Engine::GameObject* pointer = W::Place("Ticker", stand, {100, 120}, {0, Radius + 95});
    pointer->Transform().SetPivot({0.5f, 1});
    panel.ticker = &pointer->Transform();
    W::Emoji("Tip", pointer, {100, 120}, {0, 0}, "\U0001F53B");

    Engine::GameObject* burst = W::Place("Confetti", root, {0, 0}, {0, 700});
    auto* particles = burst->AddComponent<Engine::ParticleSystem>();
    particles->settings = Confetti();
    burst->AddComponent<Engine::ParticleRenderer>();
    panel.confetti = particles;
    return card;
}

void SpinningWheelPanel::Awake() {
    if (auto* button = closeBtn.Get())
        button->OnClick().AddListener(Engine::Action::Bind(this, &SpinningWheelPanel::WhenClose));
    if (auto* button = infoBtn.Get())
        button->OnClick().AddListener(Engine::Action::Bind(this, &SpinningWheelPanel::WhenInfo));
}

void SpinningWheelPanel::Update() {
    const float frameTime = Engine::Clock::DeltaTime();
    // The dial drifts only in Idle. During a spin the tween writes the same angle, and the drift
    // would push the wheel off its target.
    if (state == WheelState::Idle)
        dial.Idle(frameTime, firstSpin);
    // Runs in every state and after the idle step, so the pointer reacts to the angle of this
    // frame.
    dial.UpdateTicker(frameTime);
    if (auto* pointer = ticker.Get())
        pointer->SetLocalRotationZ(dial.tickerAngle);
    if (auto* turning = wheel.Get())
        turning->SetLocalRotationZ(-dial.wheelAngle);
}

void SpinningWheelPanel::OnClose() {
    // Both the repeating drift call and the derived panel's delayed steps must end here, or they
    // would go on acting on a closed panel.
    VardixGames::Core::DelayedCall::Remove(IdleSpeedCall());
    CancelPendingCalls();
}

void SpinningWheelPanel::WhenClose() {
    // The button works only in Idle, so a spin and the handing over of its prize run to their end.
    if (state != WheelState::Idle)
        return;
    Application::snd().tapBtn.PlayEffect();
    Close();
}

void SpinningWheelPanel::WhenInfo() {
    const auto& urls = ProfileConfig::Wheel().urls;
    if (!urls)
        return;
    const std::string language = Profile::settings->GetLanguage();
    // Tries the page for the current language first, then the fallback. On the gold wheel with
    // language "de" the keys are "gold_de" and then "gold_en"; if neither exists, nothing opens.
    const std::string* url = urls->find(InfoUrlKey(language));
    if (!url)
        url = urls->find(FallbackInfoUrlKey());
    if (!url) {
        Engine::Log::Warning("[Wheel] No information page for " + language);
        return;
    }
    Application::OpenURL(*url);
}

void SpinningWheelPanel::ShowSectors(std::vector<WheelSectorInfo> infos) {
    // The count is read before the list is moved away. The dial needs it to turn a sector index
    // into an angle.
    dial.SetSectorCount(static_cast<std::int32_t>(infos.size()));
    if (auto* list = sectors.Get())
        list->SetData(std::move(infos));
}

void SpinningWheelPanel::EnterState(WheelState next) {
    state = next;
    // Removed on each change, Idle included, so StartIdleDrift cannot leave two repeating calls
    // running side by side.
    VardixGames::Core::DelayedCall::Remove(IdleSpeedCall());
    if (next == WheelState::Spining)
        firstSpin = false;
}

void SpinningWheelPanel::StartIdleDrift() {
    // One speed is picked at once, because the repeating call brings the next only after its first
    // interval.
    dial.PickIdleSpeed();
    VardixGames::Core::DelayedCall::Every(IdleSpeedCall(), Engine::TimeSpan::FromSeconds(IdleSpeedSeconds));
}

void SpinningWheelPanel::TurnToLuckIndex(const Engine::Action& onComplete) {
    // Reads luckIndex now, so the winner has to be stored before this call.
    const float target = dial.TargetAngle(luckIndex);
    // Two tweens must not write the same angle, so an earlier one is stopped first.
    spinTween_.Kill();
    spinTween_ = Engine::Tweens::To([this] { return dial.wheelAngle; },
                                    [this](float angle) { dial.wheelAngle = angle; }, target, SpinSeconds)
                     .SetEase(Engine::Ease::OutQuart)
                     .SetLink(*this)
                     .OnComplete(onComplete);
}

void SpinningWheelPanel::Celebrate() {
    Application::snd().wheelPrize.PlayEffect();
    if (auto* particles = confetti.Get())
        particles->Play();
}

// Shows the total without a prize that is already credited, so the counter does not give the
// result away. With 100 held and a prize of 50, the profile says 150 and the counter shows 100.
// The prize must therefore be accrued first. Only the first matching counter is changed, and
// without one nothing happens.
void SpinningWheelPanel::HoldBackCounter(const std::string& itemId, std::int32_t prize) {
    for (HudCounterBehaviour* counter : Engine::Scene::FindObjectsOfType<HudCounterBehaviour>()) {
        if (counter->itemId == itemId) {
            counter->UpdateAmount(Profile::items->GetCount(itemId) - prize);
            return;
        }
    }
}

}  // namespace Game
