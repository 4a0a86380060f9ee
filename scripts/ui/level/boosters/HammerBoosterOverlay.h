#pragma once
// The hammer's overlay: lifts every open card of the field above a dimmed background; a tap on
// one swings the hammer at it and takes it off the field without scoring it.

#include <memory>

#include "engine/anim/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

namespace Engine {
class Button;
class GameObject;
class Sprite;
}  // namespace Engine

namespace Game {

class BoostersBehaviour;
class CardBehaviour;

class HammerBoosterOverlay : public Engine::Component {
public:
    static constexpr const char* SortingLayer = "Front";
    static constexpr float SmashSeconds = 1.3f;
    static constexpr std::int32_t SmashLayer = 999;

    // The burst played where the hammer lands.
    Engine::ParticleSystem::Settings hitEffect;
    std::shared_ptr<Engine::Sprite> hammerSprite;
    Engine::Weak<BoostersBehaviour> boosters;
    Engine::Weak<Engine::Button> closeBtn;

    void Show();
    void Close();
    // The cards' tap while the overlay is open.
    void SelectCard(CardBehaviour& card);
    void RemoveCard(CardBehaviour& card);

protected:
    void Start() override;

private:
    // Lifts the open cards and routes their taps here; false when there is none.
    bool Highlight();
    void Unhighlight();
    void OnCloseClick();
    void PlayHitEffect(CardBehaviour& card);
};

}  // namespace Game
