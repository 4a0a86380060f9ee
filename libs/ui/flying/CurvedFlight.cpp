#include "libs/ui/flying/CurvedFlight.h"

#include "engine/base/Numbers.h"
#include "libs/core/Easings.h"
#include "libs/core/RNG.h"

namespace VardixGames::UI {

CurvedFlight::CurvedFlight(Engine::RectTransform& transform, Shape shape, float seconds,
                           Engine::Delegate<void(float)> updateHandler)
    : transform_(&transform), shape_(shape), updateHandler_(std::move(updateHandler)) {
    duration = seconds;
    ease = Engine::Ease::InOutQuart;
    target = &transform;
    WatchTarget(transform.LifeWatch());
}

void CurvedFlight::Startup() {
    start_ = AreObjectsAlive() ? transform_->LocalPosition().XY() : Engine::Vector2();
    const Engine::Vector2 line = shape_.destination - start_;
    const float distance = line.Length();
    const Engine::Vector2 u = distance > 1e-5f ? line / distance : Engine::Vector2();
    const Engine::Vector2 perpendicular(-u.y, u.x);
    const float sideFactor = shape_.sideK != 0.0f ? shape_.sideK : (Core::RNG::TryLuck(0.5f) ? 1.0f : -1.0f);
    bulge_ = perpendicular * (sideFactor * distance * shape_.powerPerpendicular) +
             u * (distance * shape_.powerDirection);
}

Engine::Vector2 CurvedFlight::PositionAt(float t) const {
    const float along = Engine::Numbers::Clamp01(t);
    return start_ + (shape_.destination - start_) * along + bulge_ * Core::Easings::PunchParabola(t);
}

void CurvedFlight::Apply(int, float time, float, bool) {
    if (!AreObjectsAlive())
        return;
    const float t = Engine::EaseValue(ease, duration > 0.0f ? time / duration : 1.0f);
    const Engine::Vector2 position = PositionAt(t);
    transform_->SetLocalPosition(Engine::Vector3(position.x, position.y, 0.0f));
    if (updateHandler_.IsAlive())
        updateHandler_(t);
}

void CurvedFlight::RewindContent() {
    if (AreObjectsAlive())
        transform_->SetLocalPosition(Engine::Vector3(start_.x, start_.y, 0.0f));
}

}  // namespace VardixGames::UI
