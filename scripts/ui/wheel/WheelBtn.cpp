/*
 * Builds and runs the main menu's entry to the daily wheel. Build makes the tree and hands its
 * parts to the component; Awake then subscribes to the wheel's changes and to the end of the
 * countdown, and both lead to UpdateView, which reads the profile and shows either the counter or
 * the shade with its timer. While spins are left, Update turns the picture, easing towards a speed
 * that UpdateSpeed redraws at intervals. OnDestroy takes back what Awake registered.
 */
#include "scripts/ui/wheel/WheelBtn.h"

#include "engine/app/Clock.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShapeSprites.h"
#include "libs/core/DelayedCall.h"
#include "libs/core/RNG.h"
#include "libs/lang/LangKey.h"
#include "scripts/audio/SoundController.h"
#include "scripts/core/Application.h"
#include "scripts/feature/wheel/WheelManager.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileEvents.h"
#include "scripts/profile/ProfileWheel.h"
#include "scripts/ui/menu/MenuWidgets.h"
#include "scripts/ui/wheel/WheelPanel.h"

namespace Game {

namespace {

using Engine::Color;
using VardixGames::UI::CountdownTimer;
using W = MenuWidgets;

constexpr float FullTurn = 360;
constexpr float Easing = 0.25f;
constexpr float Size = 170;
// The right end of the menu's feature row.
constexpr Engine::Vector2 RowPosition{380, 0};

}  // namespace

WheelBtn* WheelBtn::Build(Engine::GameObject& row) {
    // The root is 40 units taller than the button, which sits 20 up: the button ends at 20 - 85 =
    // -65 and the root at -105, and the timer pill lies over that gap.
    Engine::GameObject* root = W::Place("WheelBtn", &row, {Size, Size + 40}, RowPosition);
    // Kept inactive until the references below are set, because Awake subscribes through btn and
    // timer and skips whichever is empty.
    root->SetActive(false);
    Engine::Button* button = W::PillButton("Button", root, {Size, Size}, {0, 20}, Color::FromRgb(0x4A7BD0),
                                           Color::FromRgb(0x2F5AA3));
    auto* view = root->AddComponent<WheelBtn>();
    view->btn = button;
    Engine::GameObject* picture = W::Place("Wheel", &button->Object(), {130, 130}, {0, 0});
    W::Emoji("Picture", picture, {130, 130}, {0, 0}, "\U0001F3A1");
    view->wheel = &picture->Transform();

    Engine::GameObject* active = W::Pill("Counter", root, {70, 70}, {60, 80}, Color::FromRgb(0xD9534F));
    view->counter =
        W::AddText(W::Place("Label", active, {60, 60}, {0, 0}), 40, Color::White(), Color::FromRgb(0xA33A36));
    view->activeState = active;

    Engine::GameObject* locked = W::Place("Locked", root, {Size + 60, Size + 40}, {0, 0});
    auto* shade = W::Place("Shade", locked, {Size, Size}, {0, 20})->AddComponent<Engine::Image>();
    shade->SetSprite(Engine::ShapeSprites::RoundedRectangle(static_cast<int>(Size / 2)));
    shade->SetType(Engine::Image::Type::Sliced);
    shade->SetColor(Color::FromRgb(0x1B1F5C).WithAlpha(0.45f));
    // Neither the shade nor the timer pill catches taps, so the button below still opens the panel
    // when no spins are left.
    shade->SetRaycastTarget(false);
    Engine::GameObject* timerPill =
        W::Pill("TimerPill", locked, {Size + 60, 56}, {0, -70}, Color::FromRgb(0x1B1F5C).WithAlpha(0.85f));
    timerPill->GetComponent<Engine::Image>()->SetRaycastTarget(false);
    Engine::GameObject* countdown = W::Place("Timer", timerPill, {Size + 40, 50}, {0, 0});
    auto* timer = countdown->AddComponent<CountdownTimer>();
    timer->label = W::AddLabel(countdown, 34, Color::White(), Color::FromRgb(0x1B1F5C));
    view->timer = timer;
    view->lockedState = locked;
    root->SetActive(true);
    return view;
}

void WheelBtn::Awake() {
    if (auto* button = btn.Get())
        button->OnClick().AddListener(Engine::Action::Bind(this, &WheelBtn::OnTap));
    if (auto* countdown = timer.Get()) {
        countdown->onComplete.Add(Engine::Action::Bind(this, &WheelBtn::UpdateView));
        // The clock must be in place before UpdateView below, which may start the countdown at
        // once.
        countdown->SetProvider(CountdownTimer::TimeProvider(&ProfileEvents::GameClock));
    }
    WheelManager::onStateChanged.Add(Engine::Action::Bind(this, &WheelBtn::UpdateView));
    UpdateView();
    UpdateSpeed();
    VardixGames::Core::DelayedCall::Every(Engine::Action::Bind(this, &WheelBtn::UpdateSpeed),
                                          Engine::TimeSpan::FromSeconds(SpeedChangeSeconds));
}

void WheelBtn::OnDestroy() {
    // Removal goes by the same object and method, so each Bind here must match one in Awake; a
    // call left behind would reach a destroyed button.
    VardixGames::Core::DelayedCall::Remove(Engine::Action::Bind(this, &WheelBtn::UpdateSpeed));
    WheelManager::onStateChanged.Remove(Engine::Action::Bind(this, &WheelBtn::UpdateView));
    if (auto* countdown = timer.Get())
        countdown->onComplete.Remove(Engine::Action::Bind(this, &WheelBtn::UpdateView));
}

void WheelBtn::OnTap() {
    Application::snd().tapBtn.PlayEffect();
    WheelPanel::Show();
}

void WheelBtn::UpdateView() {
    ProfileWheel& profile = *Profile::wheel;
    // Total less used: with 5 spins in all and 2 used, the counter shows 3.
    if (auto* label = counter.Get())
        label->SetText(std::to_string(profile.GetTotalSpins() - profile.GetSpinsCount()));
    // Hides the whole button below the wheel's level; the subscriptions stay until OnDestroy, so a
    // later state change can show it again.
    Object().SetActive(profile.IsOpenedByLevel());
    isActive = profile.HasSpins();
    if (auto* shown = activeState.Get())
        shown->SetActive(isActive);
    if (auto* shown = lockedState.Get())
        shown->SetActive(!isActive);
    if (isActive)
        return;
    if (auto* countdown = timer.Get())
        countdown->SetKeys(VardixGames::Lang::LangKey(TimerKey)).Countdown(profile.GetRefreshDate());
}

void WheelBtn::UpdateSpeed() {
    requiredSpeed = VardixGames::Core::RNG::FloatRange(20, 40);
}

void WheelBtn::Update() {
    if (!isActive)
        return;
    const float frameTime = Engine::Clock::DeltaTime();
    // Easing closes a quarter of the gap to requiredSpeed per second: at speed 20 with 40
    // required, a frame of 0.02 s adds 0.02 * 20 * 0.25 = 0.1 degrees per second.
    speed += frameTime * (requiredSpeed - speed) * Easing;
    angle += speed * frameTime;
    if (angle > FullTurn)
        angle -= FullTurn;
    if (auto* picture = wheel.Get())
        picture->SetLocalRotationZ(-angle);
}

}  // namespace Game
