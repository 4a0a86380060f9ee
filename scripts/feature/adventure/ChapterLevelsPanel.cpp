/*
 * Builds the screen with one chapter's levels and fills it from the chapter passed to each show.
 * OnShow sets the header and background, then has SetLevelsList turn the chapter and the player's
 * profile into plain cell records for the list. Stars, locks and goal marks are therefore read
 * afresh on every show with a chapter. Start and OnDestroy attach and detach the back button,
 * which leads to the adventure map.
 */
#include "scripts/feature/adventure/ChapterLevelsPanel.h"

#include "engine/base/Log.h"
#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "libs/lang/LangText.h"
#include "scripts/ads/AppLovinBannerController.h"
#include "scripts/core/Cfg.h"
#include "scripts/feature/adventure/ChapterLevelsList.h"
#include "scripts/feature/adventure/ListWindow.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/scheme/AllGoalsData.h"
#include "scripts/scheme/LevelGoalsData.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/chapter/ChapterBackgrounds.h"
#include "scripts/ui/menu/BottomMenuComponent.h"
#include "scripts/ui/menu/HudBehaviour.h"
#include "scripts/ui/menu/MenuWidgets.h"

namespace Feature::Adventure {

namespace {

using Engine::Color;
using Game::Feature::Adventure::ChapterLevelData;
using Game::Feature::Adventure::ChapterLevelsList;
using Game::Feature::Adventure::ListWindow;
using W = Game::MenuWidgets;

constexpr int Columns = 3;
constexpr float CellWidth = 330;
constexpr float TopBannerClearance = 104;
// Measured down from the top edge: -340 - 104 = -444. The header and the back button share it, so
// they stay on one line.
constexpr float HeaderY = -340 - TopBannerClearance;
// 480 + 104 = 584 units from the top edge, which puts the start of the list below the header line.
constexpr float ListTop = 480 + TopBannerClearance;
constexpr float ListBottom = 250;

}  // namespace

void ChapterLevelsPanel::Register() {
    // Ties the builder to the panel's resource path, so it has to run before the panel is first
    // loaded by that path.
    Engine::Resources::RegisterBuilder(Game::UI::ChapterLevelPanel.resourcePath,
                                       Engine::Resources::Builder(&ChapterLevelsPanel::Build));
}

Engine::GameObject* ChapterLevelsPanel::Build(Engine::GameObject* parent) {
    Engine::GameObject* root = Engine::GameObject::Create("ChapterLevelsPanel", parent);
    // Inactive while the parts are made, so that the panel's callbacks find the references already
    // set.
    root->SetActive(false);
    root->Transform().SetAnchors({0, 0}, {1, 1});
    root->Transform().SetSizeDelta({0, 0});
    auto* panel = root->AddComponent<ChapterLevelsPanel>();
    auto* background = root->AddComponent<Engine::Image>();
    panel->backgroundImage = background;

    Engine::GameObject* header =
        W::Pill("Header", root, {880, 190}, {60, 0}, Color::FromRgb(0x1B1F5C).WithAlpha(0.8f));
    // The anchors move to the middle of the top edge, so the position has to be given again, now
    // relative to that point.
    header->Transform().SetAnchors({0.5f, 1}, {0.5f, 1});
    header->Transform().SetAnchoredPosition({60, HeaderY});
    panel->chapterNameText = W::AddLabel(W::Place("Name", header, {760, 90}, {0, 36}), 64, Color::White(),
                                         Color::FromRgb(0x1B1F5C));
    panel->levelRangeText = W::AddText(W::Place("Range", header, {760, 64}, {0, -50}), 44,
                                       Color::FromRgb(0xFFD23F), Color::FromRgb(0x1B1F5C));
    Engine::Button* back = W::PillButton("BackButton", root, {130, 130}, {0, 0}, Color::FromRgb(0x4A7BD0),
                                         Color::FromRgb(0x2F5AA3));
    back->Transform().SetAnchors({0, 1}, {0, 1});
    back->Transform().SetAnchoredPosition({110, HeaderY});
    W::AddText(W::Place("Label", &back->Object(), {100, 100}, {0, 0}), 72, Color::White(),
               Color::FromRgb(0x2F5AA3))
        ->SetText("\u2039");
    panel->backButton = back;

    // Both anchors lie on the vertical centre line, so the offsets give the width: 3 * 330 = 990,
    // from -495 to 495. The height still follows the screen, less 250 at the bottom and 584 at the
    // top.
    const ListWindow window =
        ListWindow::Build(*root, "Levels", {0.5f, 0}, {0.5f, 1}, {-Columns * CellWidth / 2, ListBottom},
                          {Columns * CellWidth / 2, -ListTop});
    ChapterLevelComponent* cell =
        ChapterLevelComponent::Build(*window.content, {CellWidth, ChapterLevelsList::ItemSize});
    auto* levels = window.Attach<ChapterLevelsList>(cell);
    // The grid's column width must match the template's width and the Columns used for the window,
    // or the rows would not fill it exactly. With three columns a chapter of 100 levels takes 34
    // rows, the last holding one cell.
    levels->gridScroll = true;
    levels->gridColumOrRowCount = Columns;
    levels->gridItemSize = static_cast<int>(CellWidth);
    panel->contentContainer = &window.content->Transform();
    panel->list = levels;

    Game::BottomMenuComponent::Build(root);
    // The top banner takes the highest strip of the screen: the HUD stands below it.
    Game::HudBehaviour::Build(root, false)->Transform().SetAnchoredPosition({0, -TopBannerClearance});
    root->SetActive(true);
    return root;
}

void ChapterLevelsPanel::Start() {
    if (auto* button = backButton.Get())
        button->OnClick().AddListener(Engine::Action::Bind(this, &ChapterLevelsPanel::OnBackButtonClick));
}

void ChapterLevelsPanel::OnDestroy() {
    // Binds the same object and method as Start, to name the listener being removed. The button
    // may already be gone, which the weak reference shows as null.
    if (auto* button = backButton.Get())
        button->OnClick().RemoveListener(Engine::Action::Bind(this, &ChapterLevelsPanel::OnBackButtonClick));
}

// Gives one record per level, in the chapter's order. A chapter without a level list gives an
// empty result, which empties the list on screen.
std::vector<ChapterLevelData> ChapterLevelsPanel::SetLevelsList(const Scheme::ChapterData& chapter) {
    std::vector<ChapterLevelData> cells;
    if (!chapter.levels)
        return cells;
    const std::int32_t current = Game::Profile::levels->CurrentLevel();
    // Finding an extra goal takes both tables. While either is missing, the cells are still made,
    // only without goal marks.
    const bool goalsLoaded = Game::Cfg::levelGoals && Game::Cfg::allGoals;
    cells.reserve(chapter.levels->size());
    for (const Scheme::LevelData& level : *chapter.levels) {
        ChapterLevelData cell;
        cell.LevelNumber = level.level;
        cell.StarsCount = Game::Profile::levels->GetLevelStars(level.level);
        // The current level itself is open: at current level 12, level 12 can be played and 13 is
        // locked.
        cell.IsLocked = current < level.level;
        if (goalsLoaded) {
            const auto goal = level.GetExtraGoal(*Game::Cfg::levelGoals, *Game::Cfg::allGoals);
            // A goal of type None counts as no goal. IsExtraGoal then stays without a value, which
            // the cell shows differently from a goal not yet done.
            if (goal && goal->type != Scheme::ExtraGoalType::None)
                cell.IsExtraGoal = Game::Profile::levels->IsLevelExtraGoalDone(level.level);
        }
        cells.push_back(cell);
    }
    return cells;
}

void ChapterLevelsPanel::OnShow(const Tav::ShowData& data) {
    PanelBehaviour::OnShow(data);
    const auto* chapter = Tav::ShowArg<Scheme::ChapterData>(data, 0);
    // Without a chapter nothing below runs: the panel keeps its former texts and cells, and no
    // banner is asked for.
    if (!chapter) {
        Engine::Log::Error("Chapter can't be null!");
        return;
    }
    if (auto* text = levelRangeText.Get())
        text->SetText(chapter->GetLevelsRange());
    if (auto* name = chapterNameText.Get())
        name->Set(chapter->GetLocationNameKey()).Render();
    if (auto* image = backgroundImage.Get())
        image->SetSprite(Game::ChapterBackgrounds::Get(chapter->GetBackgroundSpritePath()));
    // The records hold values and no pointers into the chapter, so the cells do not depend on how
    // long it lives.
    if (auto* levels = list.Get())
        levels->SetData(SetLevelsList(*chapter));
    Game::AppLovinBannerController::ShowCustom(Game::UI::BottomBanner, Scheme::PlacementPosition::TopCenter,
                                               Game::UI::BannerListLevelScreenPlacement);
}

void ChapterLevelsPanel::OnBackButtonClick() {
    // This panel closes before the map is asked to show.
    Close();
    Game::UI::AdventurePanel.Show();
}

}  // namespace Feature::Adventure
