#pragma once
// What lifting an object above the tutorial overlay changed, kept on the object itself as a
// stack, so each lowering undoes exactly one lift and never takes away a canvas the object had.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
}

namespace Game {

class SortingLift : public Engine::Component {
public:
    static constexpr const char* LiftedLayer = "Front";
    static constexpr int LiftedOrder = 2;

    static void Lift(Engine::GameObject& target);
    // Without a lift to undo, nothing changes.
    static void Lower(Engine::GameObject& target);

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<SortingLift>(*this); }

private:
    struct Saved {
        bool hadCanvas = false;
        bool overrideSorting = false;
        std::string layer;
        int order = 0;
    };
    std::vector<Saved> saved_;
};

}  // namespace Game
