#include "scripts/ui/level/ExtraGoalResultsBehaviour.h"

#include "engine/anim/Ease.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/anim/UiTweens.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "libs/lang/LangText.h"
#include "scripts/core/Cfg.h"
#include "scripts/level/LevelController.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/scheme/StarsGiftData.h"
#include "scripts/stats/BalanceChangeSource.h"
#include "scripts/ui/components/EffectController.h"
#include "scripts/ui/components/SparkleEffect.h"
#include "scripts/ui/level/GoalViews.h"
#include "scripts/ui/menu/GoodsReceivingPanel.h"
#include "scripts/ui/menu/MenuWidgets.h"

namespace Game {

namespace {

using Engine::Color;

}  // namespace

ExtraGoalResultsBehaviour* ExtraGoalResultsBehaviour::Build(Engine::GameObject& parent, float width) {
    auto* root = MenuWidgets::Place("ExtraGoal", &parent, {width, 160}, {0, 0});
    auto* widget = root->AddComponent<ExtraGoalResultsBehaviour>();
    auto* success = MenuWidgets::Place("Success", root, {width, 160}, {0, 0});
    auto* stamp = MenuWidgets::Pill("Stamp", success, {width, 140}, {0, 0}, Color::FromRgb(0x3BA55C));
    stamp->AddComponent<Engine::Mask>()->SetShowMaskGraphic(true);
    GoalViews::Badge(*stamp, {-width / 2 + 80, 0});
    auto* label = MenuWidgets::AddLabel(MenuWidgets::Place("Label", stamp, {width - 200, 110}, {30, 0}), 44,
                                        Color::White(), Color::FromRgb(0x23793E));
    label->SetStartKey("#extragoal_done");
    auto* shine = MenuWidgets::Place("Shine", stamp, {60, 180}, {-width, 0});
    auto* band = shine->AddComponent<Engine::Image>();
    band->SetColor(Color::White().WithAlpha(0.45f));
    band->SetRaycastTarget(false);
    shine->Transform().SetLocalRotationZ(20);
    auto* empty = MenuWidgets::Place("Effects", root, {0, 0}, {0, 0});

    widget->successContainer = success;
    widget->successImage = stamp->GetComponent<Engine::Image>();
    widget->shineEffect = shine;
    widget->emptyContainer = empty;
    widget->placeEffect = SparkleEffect::Build(*root, 200);
    return widget;
}

std::int32_t ExtraGoalResultsBehaviour::RewardCoinsAmount() {
    return Cfg::starsGift ? Cfg::starsGift->ExtraGoalReward : 0;
}

void ExtraGoalResultsBehaviour::Init(std::int32_t level, bool completed) {
    const Scheme::ExtraGoalResult* result = LevelController::ExtraGoalResult();
    data_.reset();
    if (result)
        data_ = *result;
    levelCompleted_ = completed;
    addedReward_ = false;
    if (!data_ || data_->HasNoGoal()) {
        Object().SetActive(false);
        return;
    }
    if (IsSuccess() && !Profile::levels->IsLevelExtraGoalDone(level)) {
        addedReward_ = true;
        Profile::levels->AddLevelExtraGoal(level);
        Profile::items->AccrueItem(ProfileItems::Coins, RewardCoinsAmount(),
                                   {BalanceChangeSource::TypeFree, BalanceChangeSource::SourceExtraGoal},
                                   false);
    }
    if (successContainer)
        successContainer->SetActive(false);
}

void ExtraGoalResultsBehaviour::PlayAnimation(const Engine::Action& callback) {
    if (!IsSuccess() || !successContainer) {
        if (callback.IsAlive())
            callback();
        return;
    }
    auto& container = successContainer->Transform();
    container.SetLocalScale({StampStartScale, StampStartScale, StampStartScale});
    if (successImage)
        successImage->SetColor(successImage->GetColor().WithAlpha(0));
    successContainer->SetActive(true);

    sequence_.Kill();
    auto sequence = Engine::Tweens::NewSequence();
    sequence.Append(
        Engine::TransformTweens::Scale(container, 1.0f, StampSeconds).SetEase(Engine::Ease::InQuad));
    if (successImage)
        sequence.Join(Engine::UiTweens::Fade(*successImage, 1.0f, StampSeconds));
    sequence.AppendCallback([this] {
        if (!placeEffect || !emptyContainer)
            return;
        auto* effect = Engine::Scene::Instantiate(*placeEffect, emptyContainer.Get());
        effect->Transform().SetLocalPosition({0, 0, 0});
        effect->Object().SetActive(true);
        effect->PlayEffect();
    });
    sequence.AppendInterval(ShineDelaySeconds);
    if (shineEffect) {
        auto& band = shineEffect->Transform();
        const float travel = -band.AnchoredPosition().x;
        sequence.Append(Engine::TransformTweens::AnchorPos(band, {travel, 0}, ShineSeconds));
    }
    sequence.OnComplete([this, callback] {
        ShowCoins();
        if (callback.IsAlive())
            callback();
    });
    sequence.SetLink(*this);
    sequence_ = sequence;
}

void ExtraGoalResultsBehaviour::ShowCoins() {
    if (!addedReward_)
        return;
    GoodsReceivingPanel::Items coins;
    coins[ProfileItems::Coins] = RewardCoinsAmount();
    GoodsReceivingPanel::Show(coins, {}, true);
}

}  // namespace Game
