#pragma once
// One row of a goods hint: the goods it stands for and where its amount shows.

#include <memory>
#include <string>

#include "engine/scene/CloneMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Text.h"

namespace Game {

class GoodsItemComponent : public Engine::Component {
public:
    std::string id;
    Engine::Weak<Engine::Text> amount;

    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<GoodsItemComponent>(*this);
    }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(amount); }
};

}  // namespace Game
