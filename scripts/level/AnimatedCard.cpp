#include "scripts/level/AnimatedCard.h"

#include <algorithm>
#include <memory>

#include "engine/anim/Sequence.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/GameObject.h"
#include "libs/core/Easings.h"
#include "libs/ui/flying/TransformTweenExtensions.h"
#include "scripts/core/Application.h"

namespace Game {

namespace {

using VardixGames::UI::TransformTweenExtensions;

void SetSideScale(const Engine::Weak<Engine::GameObject>& side, Engine::Vector3 scale) {
    if (side)
        side->Transform().SetLocalScale(scale);
}

void SetSideActive(const Engine::Weak<Engine::GameObject>& side, bool active) {
    if (side)
        side->SetActive(active);
}

}  // namespace

void AnimatedCard::SetOpened(bool value, bool animate, float delay) {
    opened_ = value;
    flipTween_.Kill();
    if (!UseAnimation() || !animate || SkipAnimationFlag) {
        ShowSides(opened_);
        return;
    }
    if (face && face->ActiveSelf() == opened_)
        return;
    if (!face && !back)
        return;
    Application::snd().flipCard.PlayEffect();
    isPlayingAnimation_ = true;
    auto& leaving = opened_ ? back : face;
    auto& showing = opened_ ? face : back;
    SetSideScale(leaving, {1, 1, 1});
    SetSideScale(showing, {0, 1, 0});
    auto sequence = Engine::Tweens::NewSequence();
    sequence.AppendInterval(delay);
    if (leaving)
        sequence.Append(Engine::TransformTweens::Scale(leaving->Transform(), {0, 1, 1}, FlipHalfSeconds)
                            .SetEase(Engine::Ease::Linear));
    else
        sequence.AppendInterval(FlipHalfSeconds);
    sequence.AppendCallback([this] {
        if (opened_)
            ShowFace();
        else
            ShowBack();
    });
    if (showing)
        sequence.Append(Engine::TransformTweens::Scale(showing->Transform(), {1, 1, 1}, FlipHalfSeconds)
                            .SetEase(Engine::Ease::OutQuint));
    else
        sequence.AppendInterval(FlipHalfSeconds);
    sequence.AppendCallback([this] { isPlayingAnimation_ = false; });
    sequence.SetLink(*this);
    flipTween_ = sequence;
}

void AnimatedCard::DealAnimation(Engine::Vector2 fromPosition, float delay,
                                 const Engine::Action& onComplete) {
    StopFlight();
    PlaceFlying(fromPosition);
    isPlayingAnimation_ = true;
    Engine::Tween move = flying
                             ? Engine::TransformTweens::LocalMove(flying->Transform(), {0, 0, 0}, DealSeconds)
                             : Countdown(DealSeconds, {});
    flyTween_ = move.SetDelay(delay).SetLink(*this).OnComplete([this, onComplete] { EndFlight(onComplete); });
}

void AnimatedCard::FlyFrom(Engine::Vector2 globalPosition, const Engine::Action& callback) {
    StopFlight();
    PlaceFlying(globalPosition);
    SetFlightSorting(true);
    Application::snd().addCard.PlayEffect();
    isPlayingAnimation_ = true;
    auto sequence = Engine::Tweens::NewSequence();
    if (flying) {
        auto& rt = flying->Transform();
        sequence.Append(TransformTweenExtensions::DoLocalFly2D(rt, rt.AnchoredPosition(), {0, 0},
                                                               FlyFromSeconds, 0.2f, -0.5f, 0.0f));
    }
    sequence.Join(Countdown(FlyFromSeconds, [this](float value) {
        if (flying)
            flying->Transform().SetLocalRotationZ(720.0f * (1.0f - value));
    }));
    sequence.AppendCallback([this, callback] { EndFlight(callback); });
    sequence.SetLink(*this);
    flyTween_ = sequence;
}

void AnimatedCard::FlyTo(Engine::Vector2 globalPosition, float delay, const Engine::Action& callback) {
    StopFlight();
    SetFlightSorting(true);
    Application::snd().addCard.PlayEffect();
    isPlayingAnimation_ = true;
    auto sequence = Engine::Tweens::NewSequence();
    sequence.AppendInterval(delay);
    if (flying) {
        auto& rt = flying->Transform();
        const auto target = Transform().InverseTransformPoint(Engine::Vector3(globalPosition));
        sequence.Append(TransformTweenExtensions::DoLocalFly2D(
            rt, rt.AnchoredPosition(), {target.x, target.y}, FlyToSeconds, 0.2f, 0.2f, -1.0f));
    }
    sequence.Join(Countdown(FlyToSeconds, [this](float value) {
        if (!flying)
            return;
        const float scale =
            (1.0f + 0.3f * VardixGames::Core::Easings::PunchParabola(value)) * std::min(8.0f * value, 1.0f);
        flying->Transform().SetLocalScale({scale, scale, scale});
        flying->Transform().SetLocalRotationZ(360.0f * (1.0f - value));
    }));
    sequence.AppendCallback([this, callback] { EndFlight(callback); });
    sequence.SetLink(*this);
    flyTween_ = sequence;
}

void AnimatedCard::ShowBack() {
    SetSideActive(face, false);
    SetSideActive(back, true);
}

void AnimatedCard::ShowFace() {
    SetSideActive(back, false);
    SetSideActive(face, true);
}

void AnimatedCard::OnDestroy() {
    flipTween_.Kill();
    flyTween_.Kill();
}

void AnimatedCard::ShowSides(bool opened) {
    SetSideActive(back, !opened);
    SetSideActive(face, opened);
    SetSideScale(back, {1, 1, 1});
    SetSideScale(face, {1, 1, 1});
}

void AnimatedCard::StopFlight() {
    flyTween_.Kill();
}

void AnimatedCard::EndFlight(const Engine::Action& callback) {
    SetFlightSorting(false);
    isPlayingAnimation_ = false;
    if (!callback.IsEmpty())
        callback();
}

void AnimatedCard::PlaceFlying(Engine::Vector2 globalPosition) {
    if (flying)
        flying->Transform().SetPosition(Engine::Vector3(globalPosition));
}

Engine::Tween AnimatedCard::Countdown(float seconds, std::function<void(float)> onValue) {
    auto value = std::make_shared<float>(1.0f);
    return Engine::Tweens::To([value] { return *value; },
                              [value, onValue = std::move(onValue)](float v) {
                                  *value = v;
                                  if (onValue)
                                      onValue(v);
                              },
                              0.0f, seconds)
        .SetEase(Engine::Ease::Linear);
}

}  // namespace Game
