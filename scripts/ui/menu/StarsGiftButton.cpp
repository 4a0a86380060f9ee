#include "scripts/ui/menu/StarsGiftButton.h"

#include <algorithm>
#include <string>

#include "engine/anim/TransformTweens.h"
#include "engine/anim/UiTweens.h"
#include "engine/base/Format.h"
#include "engine/base/TimeSpan.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Color.h"
#include "engine/ui/ShapeSprites.h"
#include "engine/ui/Sprites.h"
#include "scripts/core/Application.h"
#include "scripts/core/Cfg.h"
#include "scripts/feature/starsgift/StarsGiftManager.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/features/StarsGiftProgress.h"
#include "scripts/scheme/StarsGiftData.h"
#include "scripts/ui/menu/MenuWidgets.h"

namespace Game::Feature::StarsGift {

namespace {

using W = MenuWidgets;

constexpr Engine::Vector2 BarSize{560, 88};
constexpr float StarSize = 128;

Engine::TimeSpan TooltipDuration() {
    return Engine::TimeSpan::FromSeconds(Cfg::starsGift->TooltipDurationSeconds);
}

}  // namespace

StarsGiftButton* StarsGiftButton::Build(Engine::GameObject* parent, Engine::Vector2 position) {
    Engine::GameObject* root = W::Place("StarsGift", parent, {BarSize.x + StarSize / 2, StarSize}, position);
    root->SetActive(false);
    auto* button = root->AddComponent<StarsGiftButton>();
    button->canvasGroup = root->AddComponent<Engine::CanvasGroup>();
    root->AddComponent<Engine::Image>()->SetColor(Engine::Color::Clear());
    button->mainButton = root->AddComponent<Engine::Button>();

    Engine::GameObject* bar =
        W::Pill("Bar", root, BarSize, {StarSize / 4, 0}, Engine::Color::FromRgb(0x1B1F5C).WithAlpha(0.7f));
    bar->GetComponent<Engine::Image>()->SetRaycastTarget(false);
    Engine::GameObject* fillObject = W::Place("Fill", bar, {BarSize.x - 16, BarSize.y - 16}, {0, 0});
    auto* fill = fillObject->AddComponent<Engine::Image>();
    fill->SetSprite(Engine::ShapeSprites::RoundedRectangle(static_cast<int>(BarSize.y / 2 - 8)));
    fill->SetType(Engine::Image::Type::Filled);
    fill->SetFillMethod(Engine::Image::FillMethod::Horizontal);
    fill->SetColor(Engine::Color::FromRgb(0xFFD23F));
    fill->SetRaycastTarget(false);
    button->progressImage = fill;
    button->progressText = W::AddText(W::Place("Progress", bar, {BarSize.x - 120, BarSize.y}, {20, 0}), 44,
                                      Engine::Color::White(), Engine::Color::FromRgb(0x1B1F5C));

    Engine::GameObject* star =
        W::Place("Star", root, {StarSize, StarSize}, {-BarSize.x / 2 + StarSize / 4, 0});
    auto* icon = star->AddComponent<Engine::Image>();
    icon->SetSprite(Engine::Sprites::Emoji("\u2B50"));
    icon->SetPreserveAspect(true);
    icon->SetRaycastTarget(false);
    button->flyTarget = &star->Transform();

    Engine::GameObject* bubble =
        W::Pill("Tooltip", root, {760, 96}, {0, StarSize}, Engine::Color::FromRgb(0x1B1F5C).WithAlpha(0.85f));
    bubble->GetComponent<Engine::Image>()->SetRaycastTarget(false);
    button->tooltip = bubble->AddComponent<Core::Ui::TooltipBehavior>();
    button->tooltipText = W::AddLabel(W::Place("Label", bubble, {720, 80}, {0, 0}), 40,
                                      Engine::Color::FromRgb(0xFFF8EC), Engine::Color::FromRgb(0x1B1F5C));
    root->SetActive(true);
    return button;
}

std::int32_t StarsGiftButton::currentStars() const {
    return StarsGiftManager::Instance().CurrentStars() + transitionStars;
}

void StarsGiftButton::SetTransitionValue(std::int32_t earnedStars) {
    transitionStars = -earnedStars;
    UpdateStarProgress(false);
}

void StarsGiftButton::AddStar(bool last) {
    Application::snd().starProgress.PlayEffect();
    scaleTween.Kill();
    if (auto* target = flyTarget.Get())
        scaleTween = Engine::TransformTweens::PunchScale(*target, {1, 1, 1}, 0.4f, 1, 1);
    ++transitionStars;
    UpdateStarProgress(true);
    if (last && !StarsGiftManager::Instance().CanConsumeReward()) {
        transitionStars = 0;
        UpdateStarProgress(true);
    }
}

void StarsGiftButton::AnimationComplete() {
    transitionStars = 0;
    UpdateStarProgress(true);
}

void StarsGiftButton::UpdateStarProgress(bool animated) {
    const std::int32_t stars = currentStars();
    const std::int32_t capacity = StarsGiftManager::Instance().CurrentCapacity();
    const float target =
        stars == 0
            ? 0.0f
            : std::min(1.0f, static_cast<float>(stars) / static_cast<float>(capacity)) * overrideMaxProgress;
    if (auto* image = progressImage.Get()) {
        progressTween.Kill();
        if (animated)
            progressTween = Engine::UiTweens::FillAmount(*image, target, 0.5f);
        else
            image->SetFillAmount(target);
    }
    if (auto* text = progressText.Get())
        text->SetText(Engine::Format("{0}/{1}", stars, capacity));
    if (auto* label = tooltipText.Get())
        label->Set(std::string(TooltipKey)).Add("value", capacity - stars).Render();
}

void StarsGiftButton::Show() {
    if (auto* group = canvasGroup.Get())
        group->SetAlpha(1);
    if (auto* button = mainButton.Get()) {
        button->OnClick().RemoveListener(Engine::Action::Bind(this, &StarsGiftButton::OnMainButtonClicked));
        button->OnClick().AddListener(Engine::Action::Bind(this, &StarsGiftButton::OnMainButtonClicked));
    }
}

void StarsGiftButton::Hide() {
    if (auto* group = canvasGroup.Get())
        group->SetAlpha(0);
}

void StarsGiftButton::Start() {
    if (auto* hint = tooltip.Get())
        hint->DisableTooltip();
    StarsGiftManager& gift = StarsGiftManager::Instance();
    if (!gift.IsEnabled()) {
        Hide();
        return;
    }
    if (!Profile::starsGiftProgress->data->WasStartShown) {
        if (auto* hint = tooltip.Get())
            hint->EnableTooltip(TooltipDuration());
        Profile::starsGiftProgress->SetWatched();
    }
    UpdateStarProgress(false);
    Show();
}

void StarsGiftButton::OnDestroy() {
    scaleTween.Kill();
    progressTween.Kill();
    if (auto* button = mainButton.Get())
        button->OnClick().RemoveListener(Engine::Action::Bind(this, &StarsGiftButton::OnMainButtonClicked));
}

void StarsGiftButton::OnMainButtonClicked() {
    if (auto* hint = tooltip.Get())
        hint->EnableTooltip(TooltipDuration());
}

}  // namespace Game::Feature::StarsGift
