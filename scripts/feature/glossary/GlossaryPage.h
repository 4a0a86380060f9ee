#pragma once
// One definition in the glossary's strip of pages: its word on an active or an inactive look,
// and a tap that says which page it was. Pages are copies of the panel's template.

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/Weak.h"
#include "libs/core/Signal.h"
#include "scripts/scheme/GlossaryResponse.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace Game {

class GlossaryPage : public Engine::Component {
public:
    Engine::Weak<Engine::GameObject> inactiveState;
    Engine::Weak<Engine::GameObject> activeState;
    Engine::Weak<Engine::Text> wordText;
    Engine::Weak<Engine::Button> button;
    VardixGames::Core::Signal<GlossaryPage&> tapSignal;
    Scheme::GlossaryResponse item;

    GlossaryPage() = default;

    // The template: both looks, the word and the button, under `parent`.
    static GlossaryPage* Build(Engine::GameObject& parent, Engine::Vector2 size);

    // Stores the entry and writes its word, upper-cased.
    void SetItem(const Scheme::GlossaryResponse& entry);
    void SetActive(bool active);
    bool IsActive() const;

    std::unique_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    GlossaryPage(const GlossaryPage& other);
    void Awake() override;
    void OnDestroy() override;

private:
    void OnTap();
};

}  // namespace Game
