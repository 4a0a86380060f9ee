/*
 * Builds the template of a level cell and turns one record of level data into its look. The list
 * copies the template through Clone and RemapReferences, then calls SetData each time a cell gets
 * a level. SetData switches between the locked and the active half and refreshes the active half
 * only for an open level. The stored record is what the difficulty label and a later tap work
 * from.
 */
#include "scripts/feature/adventure/ChapterLevelComponent.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "libs/lang/LangText.h"
#include "scripts/core/Cfg.h"
#include "scripts/core/Flags.h"
#include "scripts/feature/adventure/ListWindow.h"
#include "scripts/level/LevelsManager.h"
#include "scripts/level/StarsBehaviour.h"
#include "scripts/scheme/LevelGoalsData.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/level/panels/LevelDifficultySettings.h"
#include "scripts/ui/menu/MenuWidgets.h"

namespace Feature::Adventure {

namespace {

using Engine::Color;
using Game::MenuWidgets;
using Scheme::GoalDifficultyType;

// Takes a weak reference to an object or to a component, and for a component switches the object
// it sits on. An empty reference is skipped.
template <typename T>
void Show(const Engine::Weak<T>& part, bool shown) {
    if (auto* object = part.Get()) {
        if constexpr (std::is_same_v<T, Engine::GameObject>)
            object->SetActive(shown);
        else
            object->Object().SetActive(shown);
    }
}

}  // namespace

ChapterLevelComponent* ChapterLevelComponent::Build(Engine::GameObject& parent, Engine::Vector2 size) {
    using W = MenuWidgets;
    Engine::GameObject* cell = W::Place("LevelCell", &parent, size, {0, 0});
    // Anchors and pivot sit in the top left corner, so the cell's position is measured from the
    // parent's top left to its own.
    cell->Transform().SetAnchors({0, 1}, {0, 1});
    cell->Transform().SetPivot({0, 1});
    auto* component = cell->AddComponent<ChapterLevelComponent>();
    component->bgActiveSprite = Color::FromRgb(0xFFF8EC);
    component->bgDoneSprite = Color::FromRgb(0xFFE8A3);
    const Engine::Vector2 centre{0, 0};
    // A margin of 12 units on each side: a cell of 330 by 373 gets a face of 306 by 349.
    const Engine::Vector2 face{size.x - 24, size.y - 24};

    Engine::GameObject* active = W::Place("ActiveState", cell, face, centre);
    Engine::Image* ground = Game::Feature::Adventure::RoundedGround(*active, component->bgActiveSprite, 40);
    component->bgImage = ground;
    component->button = active->AddComponent<Engine::Button>();
    component->activeState = active;
    // Placed under the cell and not under either state, so switching the states never hides the
    // number.
    component->levelNumberText =
        W::AddText(W::Place("Number", cell, {face.x, 130}, {centre.x, centre.y + 40}), 84,
                   Color::FromRgb(0x3A2E2A), Color::FromRgb(0xFFF8EC));
    Engine::GameObject* starsRow = W::Place("Stars", active, {face.x, 80}, {0, -90});
    component->stars = Game::StarsBehaviour::Build(*starsRow, 72, 10, false);
    // Both marks take the same corner, as SetData shows at most one of them.
    component->extraGoalLabel =
        &W::Emoji("ExtraGoal", active, {64, 64}, {face.x / 2 - 44, face.y / 2 - 44}, "\U0001F3AF")->Object();
    component->extraGoalDoneLabel =
        &W::Emoji("ExtraGoalDone", active, {64, 64}, {face.x / 2 - 44, face.y / 2 - 44}, "\u2705")->Object();
    // Narrowed and moved left to clear the mark in the corner: on a 306 wide face the label spans
    // -138 to 58 and the mark 77 to 141.
    component->difficultyText =
        W::AddLabel(W::Place("Difficulty", active, {face.x - 110, 50}, {-40, face.y / 2 - 40}), 30,
                    Color::White(), Color::FromRgb(0x3A2E2A));

    Engine::GameObject* locked = W::Place("LockState", cell, face, centre);
    Game::Feature::Adventure::RoundedGround(*locked, Color::FromRgb(0x5D618A), 40);
    W::Emoji("Lock", locked, {90, 90}, {0, -80}, "\U0001F512");
    component->lockState = locked;
    // The number stays above both looks.
    component->levelNumberText->Object().SetAsLastSibling();
    return component;
}

// The copy's weak references still point at the template's parts until RemapReferences moves them
// to the copy's own.
std::unique_ptr<Engine::Component> ChapterLevelComponent::Clone() const {
    return std::unique_ptr<Engine::Component>(new ChapterLevelComponent(*this));
}

// Every weak reference of the class has to be listed here. One left out would make a copied cell
// change the template's part instead of its own. The colours and the data are plain values and
// need no remapping.
void ChapterLevelComponent::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(lockState);
    map.Remap(activeState);
    map.Remap(stars);
    map.Remap(levelNumberText);
    map.Remap(difficultyText);
    map.Remap(bgImage);
    map.Remap(extraGoalLabel);
    map.Remap(extraGoalDoneLabel);
    map.Remap(button);
}

void ChapterLevelComponent::Awake() {
    // The button sits on the active state's object, which SetData hides for a locked level.
    if (auto* tap = button.Get())
        tap->OnClick().AddListener(Engine::Action::Bind(this, &ChapterLevelComponent::OnClick));
}

void ChapterLevelComponent::SetData(int /*index*/, const Data& cell) {
    SetData(cell);
}

void ChapterLevelComponent::SetData(const Data& cell) {
    // Stored first, because UpdateDifficultyText and OnClick read the member and not the argument.
    data = cell;
    // Undoes Clear when a hidden cell is used again.
    Object().SetActive(true);
    if (auto* number = levelNumberText.Get())
        number->SetText(std::to_string(cell.LevelNumber));
    Show(lockState, cell.IsLocked);
    Show(activeState, !cell.IsLocked);
    // The stars, marks and difficulty keep their former values here. They lie under the hidden
    // active state, and the next open level sets them anew.
    if (cell.IsLocked)
        return;
    if (auto* row = stars.Get())
        row->ShowStars(cell.StarsCount);
    if (auto* ground = bgImage.Get())
        ground->SetColor(cell.StarsCount >= 3 ? bgDoneSprite : bgActiveSprite);
    // Three cases: no value hides both marks, false shows the goal mark, true shows the done mark.
    Show(extraGoalLabel, cell.IsExtraGoal.has_value() && !*cell.IsExtraGoal);
    Show(extraGoalDoneLabel, cell.IsExtraGoal.value_or(false));
    UpdateDifficultyText();
}

void ChapterLevelComponent::UpdateDifficultyText() {
    auto* label = difficultyText.Get();
    if (!label)
        return;
    // Finds no entry when the level is not among the chapter levels or the goals table is not
    // loaded. The label is then hidden, which also clears what a reused cell showed before.
    const Scheme::LevelData* level = Game::LevelsManager::Instance().FindChapterLevel(data.LevelNumber);
    const Game::LevelDifficultyData* entry =
        level && Game::Cfg::levelGoals
            ? Game::LevelDifficultySettings::GetData(level->GetDifficultyType(*Game::Cfg::levelGoals))
            : nullptr;
    if (!entry) {
        label->Object().SetActive(false);
        return;
    }
    // Medium itself does not count as hard; only the difficulties ordered above it do.
    const bool isHard = entry->difficulty > GoalDifficultyType::Medium;
    label->Object().SetActive(Game::Flags::hardLevelsUI() && isHard);
    if (!entry->localizationKey.empty())
        label->Set(entry->localizationKey).Render();
    if (auto* text = label->Object().GetComponent<Engine::Text>())
        text->SetColor(entry->chapterTextColor);
}

// Only hides the cell. The data stays until the next SetData.
void ChapterLevelComponent::Clear() {
    Object().SetActive(false);
}

void ChapterLevelComponent::OnClick() {
    // A locked level opens nothing, and neither does a number no level file holds.
    if (data.IsLocked)
        return;
    std::optional<Scheme::LevelData> level = Game::LevelsManager::Instance().GetLevel(data.LevelNumber);
    if (!level) {
        Engine::Log::Error("[Adventure] No level " + std::to_string(data.LevelNumber) + " to open");
        return;
    }
    Game::UI::PrelevelPanel.Show({*level});
}

}  // namespace Feature::Adventure
