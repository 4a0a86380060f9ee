#pragma once
// A row of stars lit by a score against the level's thresholds, or by a count of stars earned.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

namespace Engine {
class GameObject;
}

namespace Game {

class StarBehaviour;

class StarsBehaviour : public Engine::Component {
public:
    static constexpr float StarDelaySeconds = 0.4f;

    // Left to right.
    std::vector<Engine::Weak<StarBehaviour>> stars;
    // Ascending, one per star.
    std::vector<std::int32_t> scoreRequirements;

    // A row of three stars `starSize` wide, `spacing` apart, under `parent`; with `withPlaceEffect`
    // each star bursts and sounds as it lights with animation.
    static StarsBehaviour* Build(Engine::GameObject& parent, float starSize, float spacing,
                                 bool withPlaceEffect);

    void Set(const std::vector<std::int32_t>& requirements) { scoreRequirements = requirements; }
    // A star for each threshold the score reaches; only as many as there are stars and thresholds.
    void UpdateStars(std::int32_t score, bool animated);
    // As UpdateStars, the stars one after another.
    void ShowStarsByScore(std::int32_t score, bool animated);
    // The first `count` stars lit at once, the others dark.
    void ShowStars(std::int32_t count);

    std::unique_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void ChangeByScore(std::int32_t score, bool animated, float step);
};

}  // namespace Game
