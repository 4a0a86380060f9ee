#pragma once
// The sparkle burst played where something lands (a lit star, a met goal): a hidden template that
// callers copy to the place, activate and play.

namespace Engine {
class GameObject;
}

namespace Game {

class EffectController;

class SparkleEffect {
public:
    SparkleEffect() = delete;

    static constexpr float Seconds = 0.6f;

    // The inactive template under `parent`, twice `size` across at its widest.
    static EffectController* Build(Engine::GameObject& parent, float size);
};

}  // namespace Game
