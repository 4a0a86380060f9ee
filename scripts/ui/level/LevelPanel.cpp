/*
 * Builds the level screen in code and runs one level on it. Build creates the widgets, links them
 * to each other and activates the root last. OnShow stores the level, hides the play area and goes
 * to StartLevel, either directly or from the new-chapter popup's callback. While the level is
 * played, the goal bar and the boosters report through one shared action to CheckComplete, which
 * hands over to LevelController once nothing is left on the field or in flight. The widgets are
 * held weakly, so most steps test them before use.
 */
#include "scripts/ui/level/LevelPanel.h"

#include <string>

#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "libs/core/DelayedCall.h"
#include "libs/lang/LangText.h"
#include "libs/tav/ShowData.h"
#include "libs/ui/LongTapHandler.h"
#include "scripts/ads/AppLovinBannerController.h"
#include "scripts/core/Application.h"
#include "scripts/core/Cfg.h"
#include "scripts/core/DevTools.h"
#include "scripts/feature/glossary/GlossaryButton.h"
#include "scripts/level/CardField.h"
#include "scripts/level/ExtraDeckBehaviour.h"
#include "scripts/level/ExtraGoalBehaviour.h"
#include "scripts/level/InputBoardBehaviour.h"
#include "scripts/level/LevelController.h"
#include "scripts/level/LevelGoalComponent.h"
#include "scripts/level/LevelsManager.h"
#include "scripts/level/StarsBehaviour.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/profile/TutorialProgress.h"
#include "scripts/scheme/AllGoalsData.h"
#include "scripts/scheme/LevelGoalsData.h"
#include "scripts/services/hint/HintViews.h"
#include "scripts/tutorial/TutorialManager.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/chapter/ChapterBackgrounds.h"
#include "scripts/ui/level/ComplimentsController.h"
#include "scripts/ui/level/ExtraDeckView.h"
#include "scripts/ui/level/GoalViews.h"
#include "scripts/ui/level/HolderGroup.h"
#include "scripts/ui/level/HolderItem.h"
#include "scripts/ui/level/boosters/BoosterViews.h"
#include "scripts/ui/level/boosters/BoostersBehaviour.h"
#include "scripts/ui/level/specialcards/CardViews.h"
#include "scripts/ui/level/specialcards/SpecialCardViews.h"
#include "scripts/ui/menu/HudBehaviour.h"
#include "scripts/ui/menu/MenuWidgets.h"
#include "scripts/ui/rewardcoins/RewardCoinsViews.h"

namespace Game {

namespace {

using Engine::Color;

constexpr int kFieldColumns = 11;
constexpr int kFieldRows = 13;
// A little smaller and raised, the field keeps its lowest cards above the booster row while its
// highest stay under the level number.
constexpr float kFieldScale = 0.85f;
constexpr float kFieldRaise = 132;
constexpr float kBoardCardScale = 0.6f;
constexpr float kSideItemSize = 130;
// The bottom banner takes the lowest 50 points of a window at the reference width (100 units
// here): the buttons and the deck under the board, and the lowest of them the deck's small
// buttons, stand this much higher so that it covers none of them.
constexpr float kBannerClearance = 64;
// Comes to 214 above the bottom edge, shared by the apply, disabled and clear buttons so that they
// stay in one row.
constexpr float kBottomRowY = 150 + kBannerClearance;
constexpr const char* FirstLevelTutorial = "TutorialFirstLevel";

const Color BackgroundTop = Color::FromRgb(0x3B3F9E);
const Color BackgroundBottom = Color::FromRgb(0x1B1F5C);

// Both anchors are the same point, so the object keeps its given size on any screen and its
// position is an offset from that point of the parent.
Engine::GameObject* Anchored(const char* name, Engine::GameObject& parent, Engine::Vector2 anchor,
                             Engine::Vector2 size, Engine::Vector2 position) {
    auto* object = CardViews::Child(name, parent, size, position);
    object->Transform().SetAnchors(anchor, anchor);
    return object;
}

// A pressable button: a darker lower edge under the rounded top.
Engine::Button* MakeButton(const char* name, Engine::GameObject& parent, Engine::Vector2 position, Color top,
                           Color edge) {
    // The face is 12 units lower than the root and raised by 6, so with both centred their tops
    // meet at 70 while the root reaches down to -70 and the face to -58. The 12 units between them
    // are the visible edge.
    auto* root = Anchored(name, parent, {0.5f, 0}, {300, 140}, position);
    CardViews::Rounded(*root, edge, 28);
    // The root's image has to take raycasts for the button on it to receive touches.
    root->GetComponent<Engine::Image>()->SetRaycastTarget(true);
    auto* face = CardViews::Child("Top", *root, {300, 128}, {0, 6});
    CardViews::Rounded(*face, top, 28);
    return root->AddComponent<Engine::Button>();
}

// Raised by 6 like the face, so the text is centred on the face and not on the whole button.
Engine::Text* ButtonLabel(Engine::Button& button, const std::string& text) {
    auto* label = CardViews::Child("Label", button.Object(), {280, 120}, {0, 6});
    auto* shown = CardViews::Label(*label, 56, Color::White());
    shown->SetOutline(Engine::TextOutline{Color::FromRgb(0x23793E), 2.0f});
    shown->SetText(text);
    return shown;
}

// A column of side items down one edge of the screen.
Engine::GameObject* SideHolder(const char* name, Engine::GameObject& parent, float anchorX, float x) {
    // The layout places the items but neither resizes nor stretches them, so they keep the square
    // size SideItem gives them.
    auto* holder = Anchored(name, parent, {anchorX, 0.5f}, {kSideItemSize, 600}, {x, 100});
    auto* layout = holder->AddComponent<Engine::VerticalLayoutGroup>();
    layout->SetSpacing(20);
    layout->SetChildAlignment(Engine::TextAnchor::UpperCenter);
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    return holder;
}

// Creates the item directly in the holder it starts in; HolderGroup finds it there as a child and
// may move it later. The order decides both who overflows first and the place among the siblings.
HolderItem* SideItem(const char* name, Engine::GameObject& holder, std::int32_t order, bool canChangeParent) {
    auto* object = CardViews::Child(name, holder, {kSideItemSize, kSideItemSize});
    auto* item = object->AddComponent<HolderItem>();
    item->order = order;
    item->canChangeParent = canChangeParent;
    return item;
}

Engine::CanvasGroup* GroupOf(Engine::GameObject* object) {
    return object ? object->GetOrAddComponent<Engine::CanvasGroup>() : nullptr;
}

}  // namespace

void LevelPanel::Register() {
    Engine::Resources::RegisterBuilder(UI::LevelPanel.resourcePath,
                                       Engine::Resources::Builder(&LevelPanel::Build));
}

// The root stays inactive until the tree is complete, so its components are not enabled with half
// of their references missing. The order inside follows the links: the field and the board come
// first, since the deck, boosters, hint and reward views all take them as arguments.
Engine::GameObject* LevelPanel::Build(Engine::GameObject* parent) {
    auto* root = Engine::GameObject::Create("LevelPanel", parent);
    root->SetActive(false);
    root->Transform().SetAnchors({0, 0}, {1, 1});
    root->Transform().SetSizeDelta({0, 0});
    auto* backgroundObject = CardViews::Child("Background", *root, {});
    backgroundObject->Transform().SetAnchors({0, 0}, {1, 1});
    auto* background = backgroundObject->AddComponent<Engine::Image>();
    // Shown until SetBackgroundImage finds a chapter picture.
    background->SetGradient(Engine::CornerGradient::Vertical(BackgroundBottom, BackgroundTop));

    auto* fieldObject = Anchored("Field", *root, {0.5f, 0.5f}, {}, {0, kFieldRaise});
    fieldObject->Transform().SetLocalScale({kFieldScale, kFieldScale, 1});
    auto* field = fieldObject->AddComponent<CardField>();
    field->cellSize = CellSize;
    field->tileSize = {CellSize, CellSize};
    field->filedSize = {kFieldColumns, kFieldRows};
    SpecialCardViews::Install(*field, CardSize);
    // Lies 200 units below the bottom edge, so dealt cards start from outside the screen.
    auto* dealPoint = Anchored("DealStart", *root, {0.5f, 0}, {10, 10}, {0, -200});

    auto* boardObject = Anchored("InputBoard", *root, {0.5f, 0}, {1040, 150}, {0, 370});
    CardViews::Rounded(*boardObject, Color::FromRgb(0x14174A).WithAlpha(0.7f), 36);
    // Ten units larger than the board each way, so five show on every side. It is the first
    // sibling so that the cards and the score rate draw over it.
    auto* outline = CardViews::Child("Outline", *boardObject, {1050, 160});
    CardViews::Rounded(*outline, Color::FromRgb(0xFFD23F), 40);
    outline->SetAsFirstSibling();
    auto* group = CardViews::Child("Group", *boardObject, {1000, 130});
    auto* layout = group->AddComponent<Engine::HorizontalLayoutGroup>();
    layout->SetSpacing(0);
    layout->SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    // Counts a child's scale in its width: a card of 180 at a scale of 0.6 takes 108 units, and
    // with no spacing the cards stand edge to edge.
    layout->SetChildScaleWidth(true);
    auto* rateObject = Anchored("ScoreRate", *boardObject, {1, 1}, {160, 80}, {-60, 40});
    auto* rate = CardViews::Label(*rateObject, 48, Color::FromRgb(0xFFD23F));
    rate->SetOutline(Engine::TextOutline{Color::FromRgb(0x1B1F5C), 2.0f});

    // The label starts empty and its LangText is handed to the board below. The disabled button
    // has the same position and size, so one can replace the other without a visible jump.
    auto* apply =
        MakeButton("Apply", *root, {310, kBottomRowY}, Color::FromRgb(0x3BA55C), Color::FromRgb(0x23793E));
    auto* applyText = ButtonLabel(*apply, "")->Object().AddComponent<VardixGames::Lang::LangText>();
    auto* disabled = MakeButton("ApplyDisabled", *root, {310, kBottomRowY}, Color::FromRgb(0x8A8FB8),
                                Color::FromRgb(0x5D618A));
    ButtonLabel(*disabled, "+0");
    disabled->SetInteractable(false);
    auto* clear =
        MakeButton("Clear", *root, {-310, kBottomRowY}, Color::FromRgb(0x4A7BD0), Color::FromRgb(0x2F5AA3));
    ButtonLabel(*clear, "\u2716");
    auto* tip = Anchored("ClearTip", *root, {0.5f, 0}, {620, 110}, {-140, 290 + kBannerClearance});
    CardViews::Rounded(*tip, Color::FromRgb(0xFFF8EC), 30);
    auto* tipText = CardViews::Child("Text", *tip, {580, 100});
    CardViews::Label(*tipText, 34, Color::FromRgb(0x3A2E2A));
    tipText->AddComponent<VardixGames::Lang::LangText>()->Set("#level_clear_tip").Render();

    auto* compliment = Anchored("Compliment", *root, {0.5f, 0.5f}, {900, 200}, {0, 200});
    compliment->AddComponent<ComplimentsController>();

    auto* board = boardObject->AddComponent<InputBoardBehaviour>();
    board->cardScale = kBoardCardScale;
    board->group = group;
    board->groupOutlineImage = outline;
    board->scoreRateText = rate;
    board->applyButton = apply;
    board->applyButtonText = applyText;
    board->disabledButtonGo = &disabled->Object();
    board->clearButton = clear;
    board->clearTipCanvas = tip;
    board->field = field;

    // The area's centre is 330 below the top edge. The goal bar, raised by 70, is therefore
    // centred 260 below the edge, and the level number and the extra goal, lowered by 70, are
    // centred at 400.
    auto* top = Anchored("Top", *root, {0.5f, 1}, {1040, 300}, {0, -330});
    auto* goal = GoalViews::BuildGoal(*top, 1040);
    goal->Transform().SetAnchoredPosition({0, 70});
    goal->field = field;
    auto* levelNumber = CardViews::Child("LevelNumber", *top, {480, 90}, {-270, -70});
    auto* levelLabel = MenuWidgets::AddLabel(levelNumber, 48, Color::White(), BackgroundBottom);
    // Needed for the long tap that StartLevel attaches to this label.
    levelNumber->GetComponent<Engine::Text>()->SetRaycastTarget(true);
    auto* extraGoal = GoalViews::BuildExtraGoal(*top);
    extraGoal->Transform().SetAnchoredPosition({290, -70});

    auto* deck = ExtraDeckView::Build(*root, *field, *extraGoal, CardSize);
    deck->Transform().SetAnchoredPosition({0, kBannerClearance});
    auto* boosters = Anchored("Boosters", *root, {0.5f, 0}, {1040, 130}, {0, 520});
    board->extraDeck = deck;
    board->extraGoal = extraGoal;
    // The field and the board refer to each other, so these links can be set only after both
    // exist.
    field->inputBoard = board;
    field->extraDeck = deck;
    field->goal = goal;
    field->dealStartPoint = dealPoint;

    auto* sides = CardViews::Child("SideItems", *root, {});
    sides->Transform().SetAnchors({0, 0}, {1, 1});
    auto* holders = sides->AddComponent<HolderGroup>();
    // The offset is -65 - 16 = -81 from the right edge, so the 130-wide column leaves a margin of
    // 16. The left holder mirrors it.
    holders->rightHolder = SideHolder("RightHolder", *sides, 1, -kSideItemSize / 2 - 16);
    holders->leftHolder = SideHolder("LeftHolder", *sides, 0, kSideItemSize / 2 + 16);
    // The hint ranks above the glossary button. Both may move, but two active items stay under the
    // group's default limit of 4, so neither overflows to the left.
    auto* hintPlace = SideItem("HintPlace", *holders->rightHolder, 0, true);
    auto* glossary = SideItem("GlossaryButton", *holders->rightHolder, 1, true);
    Feature::ExplanatoryDictionary::GlossaryButton::Build(glossary->Object());

    auto* hud = HudBehaviour::Build(root, false);

    auto* panel = root->AddComponent<LevelPanel>();
    panel->backgroundImage = background;
    panel->field = field;
    panel->inputBoard = board;
    panel->extraDeck = deck;
    panel->levelText = levelLabel;
    panel->hud = hud;
    panel->goalComponent = goal;
    panel->extraGoal = extraGoal;
    panel->hintPlace = &hintPlace->Object();
    board->hintObj = &hintPlace->Object();
    panel->dealStartPoint = dealPoint;
    panel->glossaryButton = &glossary->Object();
    // The boosters get this same action below, so a field cleared by a card or by a booster ends
    // in the same check. It is set before BoosterViews::Build reads it.
    goal->checkComplete = Engine::Action::Bind(panel, &LevelPanel::CheckComplete);
    panel->boosters =
        BoosterViews::Build(*root, *boosters, *field, *board, *deck, goal->checkComplete, CardSize);
    HintViews::Build(*root, hintPlace->Object(), *field, *board, *deck);
    RewardCoinsViews::Build(*root, *board, *deck);
    // Runs once the field's board, deck, goal and deal point are set, and before the screen
    // becomes active.
    field->Initialize();
    hud->Object().SetActive(true);
    root->SetActive(true);
    return root;
}

void LevelPanel::Awake() {
    instance = this;
}

// A delayed completion may still be waiting after a tutorial level; it is removed so that it does
// not end a level whose screen is gone. The instance is cleared only if it is still this panel,
// since a newer one may have taken its place.
void LevelPanel::OnDestroy() {
    VardixGames::Core::DelayedCall::Remove(&LevelController::CompleteLevel);
    if (instance == this)
        instance = nullptr;
}

// Without a level argument the method stops after the base call and leaves the screen as it was.
// The level is copied into levelData, so later steps do not depend on the show arguments.
void LevelPanel::OnShow(const Tav::ShowData& data) {
    PanelBehaviour::OnShow(data);
    const auto* level = Tav::ShowArg<Scheme::LevelData>(data, 0);
    if (!level)
        return;
    levelData = *level;
    Application::DisableTouchInput();
    DisableUiElements();

    LevelsManager& levels = LevelsManager::Instance();
    // The previous chapter's picture stays behind the popup, and the level is not dealt until the
    // popup calls back.
    if (IsFirstTryOfNewChapter()) {
        SetBackgroundImage(levels.GetPreviousChapter().GetBackgroundSpritePath());
        // The callback holds the panel weakly, because the screen may be destroyed while the popup
        // is still open.
        Engine::Weak<LevelPanel> self(this);
        UI::NewChapterPanel.Show({levels.GetCurrentChapter(), Engine::Action([self] {
                                      if (!self)
                                          return;
                                      self->EnableUiElementsImmediately();
                                      self->StartLevel();
                                  })});
        return;
    }
    SetBackgroundImage(levels.GetChapter(*levelData).GetBackgroundSpritePath());
    EnableUiElementsImmediately();
    StartLevel();
}

// All three conditions must hold: the level is the player's latest, it opens a chapter, and
// exactly one try is counted. A second try counts 2 and goes straight to the level; without
// profile data there is no popup.
bool LevelPanel::IsFirstTryOfNewChapter() const {
    if (!LevelController::IsItLastLevel() || !Profile::levels->data)
        return false;
    return LevelsManager::Instance().OpensNewChapter(Profile::levels->CurrentLevel()) &&
           Profile::levels->data->triesCount == 1;
}

// Hides by alpha rather than by deactivating, so the components stay enabled and can be set up
// unseen. Null entries are skipped, and a missing CanvasGroup is added on first use. The extra
// goal is not in the list: it is switched by its active flag.
void LevelPanel::SetUiAlpha(float alpha) {
    for (Engine::GameObject* object :
         {field ? &field->Object() : nullptr, extraDeck ? &extraDeck->Object() : nullptr,
          inputBoard ? &inputBoard->Object() : nullptr, goalComponent ? &goalComponent->Object() : nullptr,
          boosters ? &boosters->Object() : nullptr, glossaryButton.Get()}) {
        if (auto* group = GroupOf(object))
            group->SetAlpha(alpha);
    }
}

void LevelPanel::DisableUiElements() {
    SetUiAlpha(0);
    if (extraGoal)
        extraGoal->Object().SetActive(false);
}

// Leaves the extra goal inactive; StartLevel activates it just before giving it its data.
void LevelPanel::EnableUiElementsImmediately() {
    SetUiAlpha(1);
}

// Needs levelData, and without it does nothing. The star ranges and the extra goal are set before
// the field is loaded, so the goal widgets already hold this level's values when play begins.
void LevelPanel::StartLevel() {
    if (!levelData)
        return;
    const Scheme::LevelData& level = *levelData;
    if (goalComponent && goalComponent->stars && Cfg::levelGoals && Cfg::allGoals)
        goalComponent->stars->Set(level.GetScoreRange(*Cfg::levelGoals, *Cfg::allGoals));
    if (extraGoal) {
        extraGoal->Object().SetActive(true);
        // Without the goal configs the widget is given an empty goal instead of keeping the one
        // from an earlier level.
        extraGoal->Set(Cfg::levelGoals && Cfg::allGoals ? level.GetExtraGoal(*Cfg::levelGoals, *Cfg::allGoals)
                                                        : std::nullopt);
    }
    if (field)
        field->LoadLevel(level, &LevelController::BeginLevel);
    if (levelText) {
        levelText->Set("#level_number").Add("level", level.level).Render();
        // Reuses the handler if the label already has one, so showing the screen again does not
        // stack components.
        auto* longTap = levelText->Object().GetOrAddComponent<VardixGames::UI::LongTapHandler>();
        longTap->SetLongTapDuration(adminHoldTime);
        longTap->onLongTap.Add(Engine::Action::Bind(this, &LevelPanel::ShowAdmin));
    }
    if (goalComponent)
        goalComponent->UpdateGoals(false);
    Application::snd().levelMusic.SetMusic();
    // Missing tutorial progress counts as not completed, so level 1 then starts without the deal
    // sound. Any other level plays it.
    const bool firstLevelTutorial =
        level.level == 1 &&
        !(Profile::tutorialProgress && Profile::tutorialProgress->IsCompleted(FirstLevelTutorial));
    if (!firstLevelTutorial)
        Application::snd().dealDeck.PlayEffect();
    AppLovinBannerController::ShowCustom(UI::BottomBanner, Scheme::PlacementPosition::BottomCenter,
                                         UI::BannerLevelScreenPlacement);
    TutorialManager::OnEnterLevel(level);
}

void LevelPanel::ShowAdmin() {
    if (Profile::settings && Profile::settings->IsDebug())
        DevTools::OpenConsole();
}

// Does nothing while a card is on the field or still flying to the goal, so it has to be called
// again after the last card lands. A missing field or goal bar counts as empty. The deck and the
// extra goal are closed before LevelController finishes the level.
void LevelPanel::CheckComplete() {
    if ((field && field->AnyCardsLeft()) || (goalComponent && !goalComponent->FlyingCards().empty()))
        return;
    if (extraDeck)
        extraDeck->CompleteLevel();
    if (extraGoal)
        extraGoal->CompleteLevel();
    const std::int32_t number = levelData ? levelData->level : 0;
    // Tutorial levels 1 and 2 wait 1.2 seconds before they end. Other levels, and a panel with no
    // level (number 0), end at once.
    if ((number == 1 || number == 2) && LevelController::IsTutorialLevel())
        VardixGames::Core::DelayedCall::Once(&LevelController::CompleteLevel,
                                             Engine::TimeSpan::FromSeconds(TutorialCompleteSeconds));
    else
        LevelController::CompleteLevel();
}

// A path without a sprite returns early, so the current picture or gradient remains. The gradient
// is removed only together with setting a sprite, as it would otherwise tint the picture.
void LevelPanel::SetBackgroundImage(const std::string& spritePath) {
    auto* image = backgroundImage.Get();
    if (!image)
        return;
    std::shared_ptr<Engine::Sprite> sprite = ChapterBackgrounds::Get(spritePath);
    if (!sprite)
        return;
    image->SetSprite(sprite);
    image->SetGradient(std::nullopt);
}

}  // namespace Game
