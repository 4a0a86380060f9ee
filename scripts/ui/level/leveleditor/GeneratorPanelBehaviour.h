#pragma once
// The level editor's generator panel: word-length weights typed as "0,1,2,3", ten runs of the level
// generator on the editor's field, and the proposals listed best first (those within the limits
// before the relaxed ones, each part by how near its vowel share lies to the wanted one).

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "scripts/level/LevelGeneratorData.h"
#include "scripts/level/LevelGeneratorResult.h"
#include "scripts/ui/level/leveleditor/GeneratorResultBehaviour.h"

namespace Scheme {
struct AlphabetData;
}

namespace Game {

class EditorCardField;

class GeneratorPanelBehaviour : public Engine::Component {
public:
    static constexpr std::int32_t ResultsCount = 10;
    // The weight typed first is that of the shortest word.
    static constexpr std::int32_t ShortestWordLength = 2;
    static constexpr const char* NoWeightsLine = "Word lengths need a positive weight, as in 0,1,2,3,2,1,0,0";

    Engine::Weak<EditorCardField> field;
    Engine::Weak<Engine::GameObject> content;
    Engine::Weak<Engine::InputField> input;
    Engine::Weak<Engine::Button> closeButton;
    Engine::Weak<Engine::Button> generateButton;
    Engine::Weak<GeneratorResultBehaviour> resultBehaviour;
    // Says why the weights were refused; empty otherwise.
    Engine::Weak<Engine::Text> messageText;

    // The panel, hidden, under `parent`, working on `editorField`.
    static GeneratorPanelBehaviour* Build(Engine::GameObject* parent, EditorCardField* editorField);

    // Refuses weights without a positive one at once, with a line in the panel.
    void Generate();
    void Set(const LevelGeneratorData& generatorData, std::vector<LevelGeneratorResult> results);
    void Clear();
    void Hide();
    const std::vector<Engine::Weak<GeneratorResultBehaviour>>& ResultsList() const { return resultsList_; }

    // The i-th comma-separated piece weighs word length i + 2; a piece that is no number weighs 0.
    static LevelGeneratorData::LengthWeights ReadWeights(std::string_view text);
    // Within the limits first, then the relaxed; each part by the distance of its vowel share from
    // the middle of the wanted range, keeping the generator's order among equals.
    static void Order(std::vector<LevelGeneratorResult>& results, const LevelGeneratorData& generatorData,
                      const Scheme::AlphabetData& alphabet);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowMessage(const std::string& line);

    std::vector<Engine::Weak<GeneratorResultBehaviour>> resultsList_;
};

}  // namespace Game
