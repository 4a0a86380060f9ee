#pragma once
// One bar of the profile's chart of found words by length: its count in digits and a width
// between its smallest and its largest by the count's share of the largest count.

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Text.h"

namespace Engine {
class GameObject;
}

namespace Game {

class ProfileStatBarBehaviour : public Engine::Component {
public:
    float maxSize = 0;
    float minSize = 0;
    Engine::Weak<Engine::Text> value;
    // The bar, sized by its transform.
    Engine::Weak<Engine::GameObject> rt;

    void Set(int barValue, int maxValue);
};

}  // namespace Game
