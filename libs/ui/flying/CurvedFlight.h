#pragma once
// The tween of a curved 2D flight: a progress value from 0 to 1 places the rectangle on the
// straight line from where it stood when the tween started to the destination (in its parent's
// space), plus a bulge sideways and along the way that swells and shrinks with the punch parabola.

#include "engine/anim/TweenNode.h"
#include "engine/base/Delegate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Vector2.h"

namespace VardixGames::UI {

class CurvedFlight : public Engine::TweenNode {
public:
    struct Shape {
        Engine::Vector2 destination;
        float powerPerpendicular = 1.0f;
        float powerDirection = 1.0f;
        // The bulge's side and width; 0 picks a side at random for each flight.
        float sideK = 0.0f;
    };

    CurvedFlight(Engine::RectTransform& transform, Shape shape, float seconds,
                 Engine::Delegate<void(float)> updateHandler);

    // The position at eased progress t, once the flight has started.
    Engine::Vector2 PositionAt(float t) const;

protected:
    void Startup() override;
    void Apply(int loop, float time, float previous, bool internalCallbacks) override;
    void RewindContent() override;

private:
    Engine::RectTransform* transform_;
    Shape shape_;
    Engine::Delegate<void(float)> updateHandler_;
    Engine::Vector2 start_;
    Engine::Vector2 bulge_;  // side plus along, at the top of the parabola
};

}  // namespace VardixGames::UI
