#pragma once
// A one-shot visual effect that removes its own object a fixed time after it is played.

#include <memory>

#include "engine/base/Delegate.h"
#include "engine/scene/Component.h"

namespace Game {

class EffectController : public Engine::Component {
public:
    float durationTime = 1;

    void PlayEffect();

    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<EffectController>(*this);
    }

protected:
    void OnDestroy() override;

private:
    void DestroyEffect();
    Engine::Action DestroyCall() { return Engine::Action::Bind(this, &EffectController::DestroyEffect); }
};

}  // namespace Game
