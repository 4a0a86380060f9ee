#pragma once
// The stars gift's box as a keyframed skeleton: a body, a ribbon and a lid with a bow, and a
// star that rises out of it. Its animation "open" pops the lid off; its skin colours the box.

#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/Vector2.h"

namespace Engine {
class GameObject;
}

namespace Game {

class GiftBox {
public:
    GiftBox() = delete;

    static constexpr const char* OpenAnimation = "open";
    static constexpr const char* BlueSkin = "box_blue";
    static constexpr const char* StarBone = "item_star";
    // Where the star ends its rise, from the box's centre.
    static constexpr Engine::Vector2 StarTop{0, 330};

    // The box under `parent`, at `position`, closed until it plays.
    static Engine::SkeletonAnimation* Build(Engine::GameObject* parent, Engine::Vector2 position);
};

}  // namespace Game
