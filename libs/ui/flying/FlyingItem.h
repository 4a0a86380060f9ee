#pragma once
// Flies an icon to a destination on a curved path: an optional scatter first, then the main
// flight with a shadow that moves apart and fades at the top of the bulge, fading, scaling with a
// punch, and spinning or facing the direction of flight. The fields are the screen's settings.
// A destination that is a fly target (IFlyTarget) names the landing place and scale itself.

#include <string_view>

#include "engine/anim/Ease.h"
#include "engine/anim/Sequence.h"
#include "engine/base/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Image.h"

namespace VardixGames::UI {

class FlyingItem : public Engine::Component {
public:
    Engine::Weak<Engine::Image> item;
    // Turns with the icon.
    Engine::Weak<Engine::RectTransform> itemTransform;
    Engine::Weak<Engine::Image> shadow;
    Engine::Vector2 shadowDistance{80.0f, -80.0f};
    float maxAlpha = 0.4f;
    float minAlpha = 0.09f;
    float duration = 1.0f;
    Engine::Ease easing = Engine::Ease::Linear;
    float powerPerpendicular = 0.2f;
    float powerDirection = 0.2f;
    int sideK = -1;
    bool rotation = false;
    float startRotation = 70.0f;  // degrees per second
    float endRotation = 210.0f;
    float rotationAngle = 0.0f;  // kept between flights
    bool snapToDirection = false;
    bool scale = true;
    // The item's own transform when unset.
    Engine::Weak<Engine::RectTransform> scaleContainer;
    float startScale = 1.0f;
    float finishScale = 0.5f;
    float punchScaleK = 1.0f;
    bool fade = false;
    float fadeAlpha = 0.0f;
    float fadeSpeed = 1.4f;
    bool drop = false;
    float dropDistance = 50.0f;
    float dropTime = 0.5f;
    float dropWaitTime = 1.0f;

    // Flies `rt` to `destination`; `action` runs when the main flight ends. The sequence dies with
    // rt's object.
    Engine::Sequence Fly(Engine::RectTransform& rt, const Engine::RectTransform& destination,
                         Engine::Action action = {});
    // The same, but when the destination's object is a fly target, to the place and at the scale
    // it names for `itemName`; it hears when the flight starts and when it lands, before `action`.
    Engine::Sequence Fly(Engine::RectTransform& rt, const Engine::RectTransform& destination,
                         std::string_view itemName, int count, Engine::Action action = {});

private:
    // To `local` in rt's parent space, arriving at `endScale`.
    Engine::Sequence Launch(Engine::RectTransform& rt, Engine::Vector2 local, float endScale,
                            Engine::Action action);
    void Step(Engine::RectTransform& rt, float t, float startAlpha, float endScale,
              Engine::Vector2& previous);
};

}  // namespace VardixGames::UI
