#pragma once
// One proposal of the generator panel: its vowel share, vowel and consonant counts and words, on a
// red ground when the generator had to relax its limits; a tap puts it on the editor's field.

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scripts/level/LevelGeneratorResult.h"

namespace Scheme {
struct AlphabetData;
}

namespace Game {

class GeneratorPanelBehaviour;

class GeneratorResultBehaviour : public Engine::Component {
public:
    static constexpr Engine::Color RelaxedColor{1, 0.627451f, 0.627451f, 1};

    Engine::Weak<GeneratorPanelBehaviour> panel;
    Engine::Weak<Engine::Image> image;
    Engine::Weak<Engine::Text> text;
    Engine::Weak<Engine::Button> button;

    GeneratorResultBehaviour() = default;

    // The row template under `parent`.
    static GeneratorResultBehaviour* Build(Engine::GameObject* parent);

    void Set(LevelGeneratorResult result);
    // Loads the proposal into the panel's field and hides the panel.
    void Open();
    const LevelGeneratorResult& GeneratorResult() const { return generatorResult_; }

    // "{share} (V:{vowels} | C:{consonants})\n" and every word followed by ", ".
    static std::string Describe(const LevelGeneratorResult& result, const Scheme::AlphabetData& alphabet);

    std::unique_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    GeneratorResultBehaviour(const GeneratorResultBehaviour& other) = default;
    void Awake() override;
    void OnDestroy() override;

private:
    LevelGeneratorResult generatorResult_;
};

}  // namespace Game
