/*
 * Turns one generator result into a tappable row of the generator panel. Set stores the result,
 * writes its summary into the label and tints the ground; Open later hands the stored level to the
 * field of the owning panel and hides that panel. Build makes the row with its image, button and
 * text but leaves the panel reference unset, and without a panel a tap does nothing. Clone and
 * RemapReferences let the row serve as a template.
 */
#include "scripts/ui/level/leveleditor/GeneratorResultBehaviour.h"

#include <utility>

#include "engine/base/NumberFormat.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ShapeSprites.h"
#include "engine/ui/TextAnchor.h"
#include "scripts/core/Cfg.h"
#include "scripts/level/leveleditor/EditorCardField.h"
#include "scripts/scheme/AlphabetData.h"
#include "scripts/ui/level/leveleditor/EditorPanelWidgets.h"
#include "scripts/ui/level/leveleditor/GeneratorPanelBehaviour.h"

namespace Game {

namespace {

constexpr Engine::Vector2 RowSize{880, 130};

}  // namespace

GeneratorResultBehaviour* GeneratorResultBehaviour::Build(Engine::GameObject* parent) {
    Engine::GameObject* row = Engine::GameObject::Create("ResultRow", parent);
    row->Transform().SetSizeDelta(RowSize);
    row->AddComponent<Engine::LayoutElement>()->SetPreferredHeight(RowSize.y);
    auto* behaviour = row->AddComponent<GeneratorResultBehaviour>();
    auto* ground = row->AddComponent<Engine::Image>();
    ground->SetSprite(Engine::ShapeSprites::RoundedRectangle(20));
    ground->SetType(Engine::Image::Type::Sliced);
    behaviour->image = ground;
    behaviour->button = row->AddComponent<Engine::Button>();
    // The text box is inset from the row: 880 - 40 = 840 wide and 130 - 20 = 110 high.
    behaviour->text = EditorPanelWidgets::Block("Text", row, {RowSize.x - 40, RowSize.y - 20}, {0, 0}, 30,
                                                EditorPanelWidgets::BodyText);
    behaviour->text->SetAlignment(Engine::TextAnchor::MiddleLeft);
    return behaviour;
}

std::string GeneratorResultBehaviour::Describe(const LevelGeneratorResult& result,
                                               const Scheme::AlphabetData& alphabet) {
    const std::int32_t vowels = result.GetVowelsCount(alphabet);
    // Both counts are cast before dividing, since integer division would cut the share to 0: 4
    // vowels in 10 letters give 0.4.
    const float share = static_cast<float>(vowels) / static_cast<float>(result.GetLettersCount());
    std::string line = Engine::NumberFormat::ToText(share) + " (V:" + std::to_string(vowels) +
                       " | C:" + std::to_string(result.GetConsonantsCount(alphabet)) + ")\n";
    for (const std::string& word : result.words) {
        line += word + ", ";
    }
    return line;
}

void GeneratorResultBehaviour::Set(LevelGeneratorResult result) {
    // The result is moved first, so everything below must read the member and not the emptied
    // parameter.
    generatorResult_ = std::move(result);
    if (auto* label = text.Get()) {
        label->SetText(Describe(generatorResult_, *Cfg::alphabet));
    }
    if (auto* ground = image.Get()) {
        ground->SetColor(generatorResult_.outboundParameter ? RelaxedColor : Engine::Color::White());
    }
}

// A field that is gone skips the load, yet the panel is still hidden.
void GeneratorResultBehaviour::Open() {
    GeneratorPanelBehaviour* owner = panel.Get();
    if (!owner) {
        return;
    }
    if (EditorCardField* editorField = owner->field.Get()) {
        editorField->LoadLevel(generatorResult_.levelData, Engine::Action());
    }
    owner->Hide();
}

void GeneratorResultBehaviour::Awake() {
    if (auto* tap = button.Get()) {
        tap->OnClick().AddListener(Engine::Action::Bind(this, &GeneratorResultBehaviour::Open));
    }
}

void GeneratorResultBehaviour::OnDestroy() {
    if (auto* tap = button.Get()) {
        // Binds the same object and method as Awake, so that the removal matches the listener
        // added there.
        tap->OnClick().RemoveListener(Engine::Action::Bind(this, &GeneratorResultBehaviour::Open));
    }
}

std::unique_ptr<Engine::Component> GeneratorResultBehaviour::Clone() const {
    // The copy constructor is protected, so std::make_unique could not call it; plain new inside
    // the class can.
    return std::unique_ptr<Engine::Component>(new GeneratorResultBehaviour(*this));
}

// Points the copy at its own image, text and button. The panel lies outside the row and is left
// out, so a copy keeps the panel reference it was copied with.
void GeneratorResultBehaviour::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(image);
    map.Remap(text);
    map.Remap(button);
}

}  // namespace Game
