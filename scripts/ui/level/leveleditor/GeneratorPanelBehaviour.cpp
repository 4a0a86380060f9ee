/*
 * Runs the level generator from a line of word length weights and lists what it returns, best
 * matches first. `Build` lays out the panel with one template row, `Awake` hides that row and
 * binds the buttons, and a click on the generate button leads through `ReadWeights` and the
 * generator to `Set`, which sorts the results and copies the template once for each.
 * `resultsList_` tracks just the copies, so that `Clear` can remove them before the next list and
 * leave the template alone.
 */
#include "scripts/ui/level/leveleditor/GeneratorPanelBehaviour.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "libs/core/StringUtils.h"
#include "scripts/core/Cfg.h"
#include "scripts/level/LevelGenerator.h"
#include "scripts/level/leveleditor/EditorCardField.h"
#include "scripts/level/leveleditor/LevelEditorController.h"
#include "scripts/scheme/AlphabetData.h"
#include "scripts/ui/level/leveleditor/EditorPanelWidgets.h"
#include "scripts/ui/menu/MenuWidgets.h"

namespace Game {

namespace {

using VardixGames::Core::StringUtils;
using Widgets = EditorPanelWidgets;

constexpr Engine::Vector2 CardSize{1000, 1640};

}  // namespace

GeneratorPanelBehaviour* GeneratorPanelBehaviour::Build(Engine::GameObject* parent,
                                                        EditorCardField* editorField) {
    Engine::GameObject* card = Widgets::Popup("GeneratorPanel", parent, CardSize, "Generator");
    // The popup returns the card, but the panel sits on the root above it, so that hiding the
    // panel takes the dimmed background away too.
    Engine::GameObject* root = card->Parent();
    // Inactive while building: the panel binds its buttons when it is first shown.
    root->SetActive(false);
    auto* panel = root->AddComponent<GeneratorPanelBehaviour>();
    panel->field = editorField;
    const float top = CardSize.y * 0.5f;
    // With the card 1640 high, `top` is 820, and the button's centre at 750 falls on the middle of
    // the title strip.
    panel->closeButton = MenuWidgets::CloseButton(card, {CardSize.x * 0.5f - 70, top - 70});
    // The entry spans -480 to 120 across and the button beside it 150 to 450, which leaves 30
    // units between them.
    panel->input = Widgets::Entry("WeightsInput", card, {600, 110}, {-180, top - 230}, 40);
    panel->input->SetText("0,1,2,3,2,1,0,0");
    panel->generateButton =
        Widgets::Button("GenerateButton", card, {300, 110}, {300, top - 230}, "Generate", true);
    panel->messageText = Widgets::Block("Message", card, {920, 70}, {0, top - 340}, 30, Widgets::Danger);
    // The list reaches from 445 down to -785: it starts right where the message's box ends and
    // stops 35 units above the card's lower edge.
    Engine::GameObject* content =
        Widgets::ScrolledList("Results", card, {920, 1230}, {0, -170}, Widgets::ListGround);
    panel->content = content;
    // The template lives inside the list's content, where its copies will go as well; it must be
    // hidden before the list is shown, which `Awake` does.
    GeneratorResultBehaviour* row = GeneratorResultBehaviour::Build(content);
    row->panel = panel;
    panel->resultBehaviour = row;
    return panel;
}

void GeneratorPanelBehaviour::Awake() {
    if (auto* button = closeButton.Get()) {
        button->OnClick().AddListener(Engine::Action::Bind(this, &GeneratorPanelBehaviour::Hide));
    }
    if (auto* button = generateButton.Get()) {
        button->OnClick().AddListener(Engine::Action::Bind(this, &GeneratorPanelBehaviour::Generate));
    }
    if (auto* row = resultBehaviour.Get()) {
        row->Object().SetActive(false);
    }
}

void GeneratorPanelBehaviour::OnDestroy() {
    if (auto* button = closeButton.Get()) {
        // Removal needs a binding of the same object and method as the one added in `Awake`, so
        // the two lists have to change together.
        button->OnClick().RemoveListener(Engine::Action::Bind(this, &GeneratorPanelBehaviour::Hide));
    }
    if (auto* button = generateButton.Get()) {
        button->OnClick().RemoveListener(Engine::Action::Bind(this, &GeneratorPanelBehaviour::Generate));
    }
}

void GeneratorPanelBehaviour::Hide() {
    // Only visibility changes: the typed weights and the listed results are still there when the
    // panel is shown again.
    Object().SetActive(false);
}

// A weight's place in the text decides its word length, starting from `ShortestWordLength`. A
// piece that is not a number counts as 0 instead of being dropped, so the ones after it keep their
// lengths: in "1,x,3" the 3 still belongs to `ShortestWordLength` + 2.
LevelGeneratorData::LengthWeights GeneratorPanelBehaviour::ReadWeights(std::string_view text) {
    LevelGeneratorData::LengthWeights weights;
    std::int32_t length = ShortestWordLength;
    for (const std::string& piece : StringUtils::Split(text, ",")) {
        weights.emplace_back(length++, StringUtils::TryParseInt32(piece).value_or(0));
    }
    return weights;
}

void GeneratorPanelBehaviour::Generate() {
    EditorCardField* editorField = field.Get();
    if (!editorField) {
        return;
    }
    LevelGeneratorData generatorData;
    generatorData.wordLengthWeights = ReadWeights(input.Get() ? input->GetText() : std::string());
    // At least one weight has to be above zero. An empty list is refused here too, since `none_of`
    // holds for it. The early return leaves the rows of the previous run in place.
    if (std::none_of(generatorData.wordLengthWeights.begin(), generatorData.wordLengthWeights.end(),
                     [](const auto& entry) { return entry.second > 0; })) {
        ShowMessage(NoWeightsLine);
        return;
    }
    // Wipes the complaint a former attempt may have left.
    ShowMessage("");
    generatorData.letters = editorField->LevelData().GetRandomLettersCount();
    generatorData.language = LevelEditorController::LangCode;
    Set(generatorData, LevelGenerator::GenerateLevels(*editorField, generatorData, ResultsCount));
}

void GeneratorPanelBehaviour::Order(std::vector<LevelGeneratorResult>& results,
                                    const LevelGeneratorData& generatorData,
                                    const Scheme::AlphabetData& alphabet) {
    // Results are ranked by how far their share of vowels lies from the middle of the allowed
    // range. With limits 0.3 and 0.5 the middle is 0.4: 9 vowels in 20 letters are 0.05 away and
    // come before 6 in 20, which are 0.1 away.
    const float centre = (generatorData.minVowelsRate + generatorData.maxVowelsRate) * 0.5f;
    const auto distance = [&](const LevelGeneratorResult& result) {
        return std::abs(centre - static_cast<float>(result.GetVowelsCount(alphabet)) /
                                     static_cast<float>(result.GetLettersCount()));
    };
    // Results flagged `outboundParameter` go behind all others, however good their vowel share.
    // The sort is stable, so ties stay in the generator's order.
    std::stable_sort(results.begin(), results.end(),
                     [&](const LevelGeneratorResult& a, const LevelGeneratorResult& b) {
                         if (a.outboundParameter != b.outboundParameter) {
                             return !a.outboundParameter;
                         }
                         return distance(a) < distance(b);
                     });
}

void GeneratorPanelBehaviour::Set(const LevelGeneratorData& generatorData,
                                  std::vector<LevelGeneratorResult> results) {
    // The old rows go first, even if the template or the content turns out to be missing and
    // nothing new can be shown.
    Clear();
    GeneratorResultBehaviour* rowTemplate = resultBehaviour.Get();
    if (!rowTemplate || !content.Get()) {
        return;
    }
    // Sorting precedes the copying because the content stacks rows in the order they are added.
    Order(results, generatorData, *Cfg::alphabet);
    for (LevelGeneratorResult& result : results) {
        GeneratorResultBehaviour* row = Engine::Scene::Instantiate(*rowTemplate, content.Get());
        // The template is inactive, so its copy has to be switched on by itself.
        row->Object().SetActive(true);
        row->Set(std::move(result));
        resultsList_.emplace_back(row);
    }
}

void GeneratorPanelBehaviour::Clear() {
    for (Engine::Weak<GeneratorResultBehaviour>& row : resultsList_) {
        // A row may already have been destroyed elsewhere; its weak reference is then empty and is
        // skipped. Destroying the row's object, not just the behaviour, takes its visuals along.
        if (GeneratorResultBehaviour* shown = row.Get()) {
            Engine::Scene::Destroy(&shown->Object());
        }
    }
    resultsList_.clear();
}

void GeneratorPanelBehaviour::ShowMessage(const std::string& line) {
    if (auto* text = messageText.Get()) {
        text->SetText(line);
    }
}

}  // namespace Game
