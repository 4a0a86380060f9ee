/*
 * Plays the gift reward as a chain of timed steps. OnShow writes the amount, pops the coin in and
 * starts the box animation; Update makes the coin group follow the visibility of the box's star
 * until it is fully opaque; a delayed call then runs MoveItem, which flies the coin to the HUD's
 * counter and hands it the action that closes the panel. The reward must already be in the profile
 * by then, because the counter is first set back by that amount. Without a counter or a coin image
 * the panel closes instead of flying.
 */
#include "scripts/ui/menu/RewardGiftPanel.h"

#include <string>

#include "engine/anim/Sequence.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/anim/UiTweens.h"
#include "engine/base/TimeSpan.h"
#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Color.h"
#include "libs/core/DelayedCall.h"
#include "libs/lang/LangText.h"
#include "libs/ui/flying/TransformTweenExtensions.h"
#include "scripts/core/Application.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/menu/GiftBox.h"
#include "scripts/ui/menu/MenuWidgets.h"

namespace Game {

namespace {

using W = MenuWidgets;
using Engine::Color;

constexpr float PopSeconds = 0.5f;
constexpr float PopStartScale = 0.05f;
// The coin lands at a fifth of its size, 240 down to 48.
constexpr float FlightScale = 0.2f;
constexpr float FlightCurve = 0.2f;
constexpr Engine::Vector2 BoxPosition{0, -200};

// Returns the first counter in the scene that shows coins, or null, which MoveItem answers by
// closing the panel.
HudCounterBehaviour* CoinsCounter() {
    for (HudCounterBehaviour* found : Engine::Scene::FindObjectsOfType<HudCounterBehaviour>())
        if (found->itemId == ProfileItems::Coins)
            return found;
    return nullptr;
}

}  // namespace

// Ties the panel's resource path to Build, so this has to run before the panel is first requested
// by that path.
void RewardGiftPanel::Register() {
    Engine::Resources::RegisterBuilder(UI::RewardGiftPanel.resourcePath,
                                       Engine::Resources::Builder(&RewardGiftPanel::Build));
}

Engine::GameObject* RewardGiftPanel::Build(Engine::GameObject* parent) {
    Engine::GameObject* root = Engine::GameObject::Create("RewardGiftPanel", parent);
    root->SetActive(false);
    root->Transform().SetAnchors({0, 0}, {1, 1});
    root->Transform().SetSizeDelta({0, 0});
    // The backdrop keeps taps from the menu until the coins have landed.
    root->AddComponent<Engine::Image>()->SetColor(Color::Black().WithAlpha(0.72f));
    auto* panel = root->AddComponent<RewardGiftPanel>();

    W::AddLabel(W::Place("Title", root, {900, 120}, {0, 520}), 72, Color::FromRgb(0xFFD23F),
                Color::FromRgb(0xC77C0E))
        ->SetStartKey("#stars_gift_reward");
    panel->box = GiftBox::Build(root, BoxPosition);

    // The group sits at the box's position plus the offset of its star, so the coin appears where
    // the star would come out.
    Engine::GameObject* follow =
        W::Place("FollowGroup", root, {400, 360},
                 {BoxPosition.x + GiftBox::StarTop.x, BoxPosition.y + GiftBox::StarTop.y});
    auto* group = follow->AddComponent<Engine::CanvasGroup>();
    group->SetBlocksRaycasts(false);
    // Starts transparent and, below, inactive; Update reveals it in step with the star.
    group->SetAlpha(0);
    panel->folllowGroup = group;
    panel->icon = W::Emoji("Coin", follow, {240, 240}, {0, 40}, "\U0001FA99");
    panel->countLabel = W::AddText(W::Place("Count", follow, {360, 110}, {0, -130}), 80, Color::White(),
                                   Color::FromRgb(0xC77C0E));
    follow->SetActive(false);
    root->SetActive(true);
    return root;
}

Engine::Action RewardGiftPanel::CloseAction() {
    // The cast makes the object and the method pointer agree on PanelBehaviour, the class through
    // which Close is named.
    return Engine::Action::Bind(static_cast<Tav::PanelBehaviour*>(this), &Tav::PanelBehaviour::Close);
}

void RewardGiftPanel::OnShow(const Tav::ShowData& data) {
    const auto* amount = Tav::ShowArg<std::int32_t>(data, 0);
    // A missing argument counts as 0: the label shows 0 and the counter is not set back.
    rewardAmount = amount ? *amount : 0;
    if (auto* label = countLabel.Get())
        label->SetText(std::to_string(rewardAmount));
    if (auto* image = icon.Get()) {
        Engine::RectTransform& rt = image->Transform();
        // The coin grows from a twentieth of its size while it fades in. Both tweens are linked to
        // the panel so that they do not outlive it. This fade is on the image itself and combines
        // with the group's alpha set in Update.
        rt.SetLocalScale({PopStartScale, PopStartScale, 1});
        image->SetColor(Color::White().WithAlpha(0));
        Engine::TransformTweens::Scale(rt, 1, PopSeconds).SetLink(*this);
        Engine::UiTweens::ToColor(*image, Color::White(), PopSeconds).SetLink(*this);
    }
    counter = CoinsCounter();
    Animate();
}

void RewardGiftPanel::Animate() {
    Application::snd().boxOpen.PlayEffect();
    if (auto* skeleton = box.Get()) {
        skeleton->PlayOnce(0, GiftBox::OpenAnimation);
        skeleton->SetSkin(GiftBox::BlueSkin);
        // The star's own picture is taken off because the coin replaces it; Update still reads the
        // bone and the slot to time the coin.
        skeleton->ClearAttachment(GiftBox::StarBone);
    }
    VardixGames::Core::DelayedCall::Once(Engine::Action::Bind(this, &RewardGiftPanel::MoveItem),
                                         Engine::TimeSpan::FromSeconds(MoveDelaySeconds));
}

void RewardGiftPanel::Update() {
    Engine::SkeletonAnimation* skeleton = box.Get();
    Engine::CanvasGroup* group = folllowGroup.Get();
    // Once the alpha has reached 1, boxOpened stops the mirroring for good, so the star fading or
    // vanishing later cannot hide the coin before or during its flight.
    if (boxOpened || !skeleton || !group)
        return;
    group->Object().SetActive(skeleton->IsBoneActive(GiftBox::StarBone));
    const float alpha = skeleton->SlotAlpha(GiftBox::StarBone);
    group->SetAlpha(alpha);
    boxOpened = alpha >= 1;
}

void RewardGiftPanel::OnDestroy() {
    // The delayed call is not part of the panel's objects, so it must be withdrawn in case the
    // panel goes before the 4.5 seconds are over.
    VardixGames::Core::DelayedCall::Remove(Engine::Action::Bind(this, &RewardGiftPanel::MoveItem));
}

void RewardGiftPanel::MoveItem() {
    HudCounterBehaviour* target = counter.Get();
    Engine::Image* targetIcon = target ? target->icon.Get() : nullptr;
    Engine::Image* coin = icon.Get();
    if (!targetIcon || !coin) {
        Close();
        return;
    }
    // The amount before the reward: with 150 coins in the profile and a reward of 50, the counter
    // is set to 100 and then counts up by 50.
    const std::int32_t start = Profile::items->GetCount(ProfileItems::Coins) - rewardAmount;
    target->UpdateAmount(start);
    target->ShowOnTop();
    Engine::RectTransform& rt = coin->Transform();
    const Engine::RectTransform* parent = rt.Parent();
    const Engine::Vector3 world = targetIcon->Transform().Position();
    // The flight runs in the coin's parent space, so the counter icon's world position is
    // converted first.
    const Engine::Vector3 local = parent ? parent->InverseTransformPoint(world) : world;
    // Held weakly, as the counter may disappear during the 1.5 seconds of flight; the panel then
    // closes by itself.
    const Engine::Weak<HudCounterBehaviour> landing(target);
    flyTween.Kill();
    Engine::Sequence flight = Engine::Tweens::NewSequence();
    flight
        .Append(VardixGames::UI::TransformTweenExtensions::DoLocalFly2D(
            rt, rt.AnchoredPosition(), {local.x, local.y}, FlightSeconds, FlightCurve, FlightCurve))
        .Join(Engine::TransformTweens::Scale(rt, FlightScale, FlightSeconds))
        .AppendCallback(Engine::Action([this, landing, start] {
                            // Closing is left to the end of the count-up, so the panel stays until
                            // the coins are added.
                            if (HudCounterBehaviour* landed = landing.Get())
                                landed->PlayAddAnimation(start, rewardAmount, CloseAction());
                            else
                                Close();
                        }).WatchedBy(LifeWatch()))
        .SetLink(*this);
    // Kept so that another MoveItem can stop this flight before starting its own.
    flyTween = flight;
    Application::snd().starFly.PlayEffect();
}

}  // namespace Game
