/*
 * Shows the result of a level and leads on to a retry or the main menu. OnShow stores the level,
 * picks the win or lose layout from the star count and plays an opening sequence that ends in
 * ShowStars. Retry and Continue first cut that sequence short, then show the stars themselves.
 * Continue also opens the menu and sends newly earned stars flying to its gift button, after which
 * the panel fades out. The score is read from LevelController each time, so it must stay unchanged
 * while the panel is open.
 */
#include "scripts/ui/level/WinPanel.h"

#include <memory>
#include <string>

#include "engine/anim/Tweens.h"
#include "engine/anim/UiTweens.h"
#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShapeSprites.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "libs/lang/LangText.h"
#include "libs/tav/PanelCanvas.h"
#include "libs/tav/PanelManager.h"
#include "libs/ui/flying/FlyingItem.h"
#include "scripts/ads/AppLovinBannerController.h"
#include "scripts/core/Application.h"
#include "scripts/core/Cfg.h"
#include "scripts/feature/starsgift/StarsGiftManager.h"
#include "scripts/level/LevelController.h"
#include "scripts/level/LevelsManager.h"
#include "scripts/level/StarBehaviour.h"
#include "scripts/level/StarsBehaviour.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/scheme/AllGoalsData.h"
#include "scripts/scheme/LevelGoalsData.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/chapter/ChapterBackgrounds.h"
#include "scripts/ui/level/ExtraGoalResultsBehaviour.h"
#include "scripts/ui/marathon/MarathonPopupPanel.h"
#include "scripts/ui/menu/MainMenuPanel.h"
#include "scripts/ui/menu/MainMenuShowParam.h"
#include "scripts/ui/menu/MenuWidgets.h"
#include "scripts/ui/menu/StarsGiftButton.h"

namespace Game {

namespace {

using W = MenuWidgets;
using Engine::Color;

const Color Positive = Color::FromRgb(0x3BA55C);
const Color PositiveEdge = Color::FromRgb(0x23793E);
const Color Secondary = Color::FromRgb(0x4A7BD0);
const Color SecondaryEdge = Color::FromRgb(0x2F5AA3);
const Color Primary = Color::FromRgb(0xF5A524);
const Color PrimaryEdge = Color::FromRgb(0xC77C0E);
const Color Night = Color::FromRgb(0x1B1F5C);

// Fills its parent and carries a CanvasGroup, so everything placed in it fades as one.
Engine::CanvasGroup* Container(const char* name, Engine::GameObject* parent) {
    Engine::GameObject* object = Engine::GameObject::Create(name, parent);
    object->Transform().SetAnchors({0, 0}, {1, 1});
    object->Transform().SetSizeDelta({0, 0});
    return object->AddComponent<Engine::CanvasGroup>();
}

// The label is 40 narrower and 30 lower than the button, which keeps the text off the rounded
// ends: 600 by 140 on a 640 by 170 button.
Engine::Button* LabelledButton(const char* name, Engine::GameObject* parent, Engine::Vector2 size,
                               Engine::Vector2 position, Color face, Color edge, const char* key) {
    Engine::Button* button = W::PillButton(name, parent, size, position, face, edge);
    W::AddLabel(W::Place("Label", &button->Object(), {size.x - 40, size.y - 30}, {0, 0}), 60, Color::White(),
                edge)
        ->SetStartKey(key);
    return button;
}

// With no data or no tries counted, a chapter just opened still shows the previous chapter's
// picture. From the first counted try on, the current chapter is used.
const Scheme::ChapterData& BackgroundChapter() {
    LevelsManager& levels = LevelsManager::Instance();
    const bool untried = !Profile::levels->data || Profile::levels->data->triesCount == 0;
    // Right after a chapter's last level was won the new chapter has not been entered yet.
    if (untried && levels.OpensNewChapter(Profile::levels->CurrentLevel()))
        return levels.GetPreviousChapter();
    return levels.GetCurrentChapter();
}

// Both goal configs are dereferenced unchecked, so they must be loaded before a result is shown.
std::int32_t StarsOf(const Scheme::LevelData& level, std::int32_t score) {
    return level.GetStarsCount(score, *Cfg::levelGoals, *Cfg::allGoals);
}

}  // namespace

// OnShow reads these arguments by position: the level is 0 and the flag is 1.
void WinPanel::Show(const Scheme::LevelData& levelData, bool isItCurrentLevel) {
    UI::WinPanel.Show({levelData, isItCurrentLevel});
}

void WinPanel::Install() {
    Engine::Resources::RegisterBuilder(UI::WinPanel.resourcePath,
                                       Engine::Resources::Builder(&WinPanel::Build));
    // LevelController opens the panel through this pointer, so Install has to run before the first
    // level ends.
    LevelController::showWinPanel = &WinPanel::Show;
}

// The root stays inactive until the end, because Awake attaches the click handlers to the button
// fields and needs them filled by then.
Engine::GameObject* WinPanel::Build(Engine::GameObject* parent) {
    Engine::GameObject* root = Engine::GameObject::Create("WinPanel", parent);
    root->SetActive(false);
    root->Transform().SetAnchors({0, 0}, {1, 1});
    root->Transform().SetSizeDelta({0, 0});
    auto* panel = root->AddComponent<WinPanel>();
    panel->backgroundImage = root->AddComponent<Engine::Image>();

    Engine::CanvasGroup* congrats = Container("Congrats", root);
    panel->congratsContainer = congrats;
    Engine::GameObject* burst = W::Place("Burst", &congrats->Object(), {520, 520}, {0, 160});
    burst->AddComponent<Engine::Image>()->SetSprite(Engine::Sprites::Emoji("\U0001F3C6"));
    W::AddLabel(W::Place("Text", &congrats->Object(), {980, 200}, {0, -220}), 120, Color::FromRgb(0xFFD23F),
                Night)
        ->SetStartKey("#level_win_congrats");

    Engine::CanvasGroup* main = Container("Main", root);
    panel->mainContainer = main;
    Engine::GameObject* window = W::Place("Window", &main->Object(), {920, 1180}, {0, 40});
    auto* body = window->AddComponent<Engine::Image>();
    body->SetSprite(Engine::ShapeSprites::RoundedRectangle(48));
    body->SetType(Engine::Image::Type::Sliced);
    body->SetColor(Color::FromRgb(0xFFF8EC));
    // The window's top is at 590 from its centre and the header spans 485 to 635, so the header
    // sticks out 45 above the window.
    Engine::GameObject* header = W::Pill("Header", window, {920, 150}, {0, 560}, Primary);
    panel->levelText =
        W::AddLabel(W::Place("Title", header, {700, 120}, {0, 0}), 68, Color::White(), PrimaryEdge);

    Engine::GameObject* starsRow = W::Place("Stars", window, {800, 260}, {0, 320});
    panel->stars = StarsBehaviour::Build(*starsRow, 220, 40, true);
    // FlyStar looks for this component and leaves a star without it in its place.
    for (const auto& star : panel->stars->stars)
        if (StarBehaviour* one = star.Get())
            one->Object().AddComponent<VardixGames::UI::FlyingItem>()->duration = 0.8f;
    auto* score = W::AddLabel(W::Place("Score", window, {800, 110}, {0, 110}), 64, Color::FromRgb(0x3A2E2A),
                              Color::FromRgb(0xFFF8EC));
    panel->scoreText = score;
    Engine::GameObject* extraGoalPlace = W::Place("ExtraGoal", window, {800, 200}, {0, -90});
    panel->extraGoal = ExtraGoalResultsBehaviour::Build(*extraGoalPlace, 800);

    Engine::GameObject* winButtons = W::Place("WinButtons", window, {920, 400}, {0, -400});
    panel->winButtonsContainer = winButtons;
    panel->continueButton = LabelledButton("ContinueButton", winButtons, {640, 170}, {0, 70}, Positive,
                                           PositiveEdge, "#level_continue_btn");
    panel->retryButton = LabelledButton("RetryButton", winButtons, {440, 130}, {0, -110}, Secondary,
                                        SecondaryEdge, "#level_retry_btn");

    // Takes the same area as the win buttons; OnShow activates just one of the two groups.
    Engine::GameObject* loseButtons = W::Place("LoseButtons", window, {920, 400}, {0, -400});
    panel->loseButtonsContainer = loseButtons;
    panel->retryBigButton = LabelledButton("RetryBigButton", loseButtons, {640, 170}, {0, 70}, Positive,
                                           PositiveEdge, "#level_retry_btn");
    panel->backButton = LabelledButton("BackButton", loseButtons, {440, 130}, {0, -110}, Secondary,
                                       SecondaryEdge, "#level_back_btn");
    // Overlaps the extra goal's area and is active only after a loss.
    Engine::GameObject* tooltip =
        W::Pill("LoseTooltip", window, {820, 130}, {0, -130}, Night.WithAlpha(0.85f));
    W::AddLabel(W::Place("Label", tooltip, {780, 110}, {0, 0}), 40, Color::White(), Night)
        ->SetStartKey("#level_lose_tooltip");
    panel->loseTooltip = tooltip;
    root->SetActive(true);
    return root;
}

// A missing button is skipped. Both retry buttons lead to the same handler, since they differ only
// in the group they stand in.
void WinPanel::Awake() {
    auto wire = [this](const Engine::Weak<Engine::Button>& button, void (WinPanel::*handler)()) {
        if (auto* b = button.Get())
            b->OnClick().AddListener(Engine::Action::Bind(this, handler));
    };
    wire(continueButton, &WinPanel::Continue);
    wire(retryButton, &WinPanel::Retry);
    wire(retryBigButton, &WinPanel::Retry);
    wire(backButton, &WinPanel::Back);
}

// A score below the first star counts as a loss, and so does a panel without a level. The level
// test comes first because StarsOf needs one.
bool WinPanel::LevelFailed() const {
    return !levelData_ || StarsOf(*levelData_, LevelController::CurrentLevelScore()) == 0;
}

// Without a level there is nothing to show, so the panel closes itself and opens the menu. The
// rest of the method may then rely on levelData_.
void WinPanel::OnShow(const Tav::ShowData& data) {
    PanelBehaviour::OnShow(data);
    AppLovinBannerController::ShowCustom(UI::BottomBanner, Scheme::PlacementPosition::BottomCenter,
                                         UI::BannerLevelFinishScreenPlacement);
    const auto* level = Tav::ShowArg<Scheme::LevelData>(data, 0);
    if (!level) {
        Close();
        UI::MainMenuPanel.Show({MainMenuShowParam{}});
        return;
    }
    levelData_ = *level;
    const auto* current = Tav::ShowArg<bool>(data, 1);
    // A missing flag counts as false.
    isItCurrentLevel_ = current && *current;
    SetBackground();

    const bool completed = !LevelFailed();
    // Has to come before the sequence is built, which asks the extra goal whether it succeeded.
    if (auto* goal = extraGoal.Get())
        goal->Init(levelData_->level, completed);
    // Both containers are active but transparent, so the sequence needs to change only their
    // alpha.
    for (auto* group : {congratsContainer.Get(), mainContainer.Get()})
        if (group) {
            group->Object().SetActive(true);
            group->SetAlpha(0);
        }
    if (auto* buttons = winButtonsContainer.Get())
        buttons->SetActive(completed);
    if (auto* buttons = loseButtonsContainer.Get())
        buttons->SetActive(!completed);
    if (auto* tooltip = loseTooltip.Get())
        tooltip->SetActive(!completed);

    Application::snd().levelCompleted.PlayEffect();
    Application::DisableTouchInput();

    // A loss waits, then fades the window in. A win fades the congratulations in, holds them, and
    // then fades them out while the window fades in, so the stars start after two fades plus
    // CongratsSeconds. If a win lacks either container, the stars come at once.
    showTween_ = Engine::Tweens::NewSequence();
    showTween_.SetLink(*this);
    if (!completed) {
        showTween_.AppendInterval(LoseDelaySeconds);
        if (auto* group = mainContainer.Get())
            showTween_.Append(Engine::UiTweens::Fade(*group, 1, FadeSeconds));
    } else if (auto* congrats = congratsContainer.Get(); congrats && mainContainer) {
        showTween_.Append(Engine::UiTweens::Fade(*congrats, 1, FadeSeconds))
            .AppendInterval(CongratsSeconds)
            .Append(Engine::UiTweens::Fade(*congrats, 0, FadeSeconds))
            .Join(Engine::UiTweens::Fade(*mainContainer, 1, FadeSeconds));
    }
    showTween_.AppendCallback(Engine::Action::Bind(this, &WinPanel::ShowStars));
    // Touches were turned off above and must come back on either path: after the extra goal's own
    // animation if it succeeded, otherwise when the sequence completes.
    if (extraGoal && extraGoal->IsSuccess())
        showTween_.AppendInterval(ExtraGoalDelaySeconds)
            .AppendCallback(Engine::Action::Bind(this, &WinPanel::PlayExtraGoal));
    else
        showTween_.OnComplete(Engine::Action(&Application::EnableTouchInput));

    if (auto* text = levelText.Get())
        text->Set(std::string("#level_number")).Add("level", levelData_->level).Render();
    if (auto* text = scoreText.Get())
        text->Set(std::string("#level_win_score"))
            .Add("score", LevelController::CurrentLevelScore())
            .Render();
}

void WinPanel::PlayExtraGoal() {
    if (auto* goal = extraGoal.Get())
        goal->PlayAnimation(Engine::Action(&Application::EnableTouchInput));
}

void WinPanel::SetBackground() {
    if (auto* image = backgroundImage.Get())
        image->SetSprite(ChapterBackgrounds::Get(BackgroundChapter()));
}

// Reached from the opening, from Retry and from ShowStarsAnimation, so it may run more than once
// for one result. The star ranges are set before the score is applied to them. The stars light up
// with animation unless the opening was cut short.
void WinPanel::ShowStars() {
    UI::LevelPanel.Close();
    auto* row = stars.Get();
    if (!row || !levelData_)
        return;
    row->Set(levelData_->GetScoreRange(*Cfg::levelGoals, *Cfg::allGoals));
    row->ShowStarsByScore(LevelController::CurrentLevelScore(), !isFasterAnimation_);
}

// The flag is set before the sequence is killed, so any ShowStars from here on skips the
// animation.
void WinPanel::CutOpeningShort() {
    isFasterAnimation_ = true;
    showTween_.Kill(true);
}

void WinPanel::Retry() {
    Application::snd().tapBtn.PlayEffect();
    CutOpeningShort();
    ShowStars();
    TryPlayLevel();
}

// When the level cannot be started, the panel stays open and hands this same method to the
// no-lives panel, which lets the attempt be repeated from there. The panel closes only after a
// successful start.
void WinPanel::TryPlayLevel() {
    if (levelData_ && LevelController::TryPlayLevel(levelData_->level))
        Close();
    else
        UI::NoLivesPanel.Show({Engine::Action::Bind(this, &WinPanel::TryPlayLevel)});
}

// If the marathon popup is due, the way to the menu continues from its callback; otherwise it
// continues at once.
void WinPanel::Continue() {
    Application::snd().tapBtn.PlayEffect();
    CutOpeningShort();
    if (MarathonPopupPanel::NeedShow())
        UI::MarathonPopupPanel.Show({Engine::Action::Bind(this, &WinPanel::ShowStarsAnimation)});
    else
        ShowStarsAnimation();
}

// ShowStars comes first, because the loop below sends off only stars that are already lit. The
// menu is opened before its gift button is looked up, since the button belongs to the menu.
void WinPanel::ShowStarsAnimation() {
    Application::DisableTouchInput();
    ShowStars();
    const std::int32_t score = LevelController::CurrentLevelScore();
    const bool completed = !LevelFailed();
    // The menu's delay grows with the stars of this result: three stars give three times
    // MenuDelayPerStarSeconds, and none gives no delay.
    UI::MainMenuPanel.Show(
        {MainMenuShowParam{static_cast<float>(StarsOf(*levelData_, score)) * MenuDelayPerStarSeconds,
                           completed && isItCurrentLevel_}});

    // If the menu or its button is missing, no star flies and the panel just fades out.
    auto* menu = dynamic_cast<MainMenuPanel*>(UI::MainMenuPanel.behaviour.Get());
    Feature::StarsGift::StarsGiftButton* button = menu ? menu->stars.Get() : nullptr;
    const std::int32_t diff = LevelController::StarsDiff();
    if (button)
        button->SetTransitionValue(diff);
    auto* row = stars.Get();
    // Before the gift's first level its button is hidden and takes no stars.
    if (button && row && Feature::StarsGift::StarsGiftManager::Instance().IsEnabled()) {
        const std::int32_t stored = Profile::levels->GetLevelStars(levelData_->level);
        auto left = std::make_shared<std::int32_t>(0);
        // Only newly earned stars fly. With 3 stored and a difference of 2 the loop starts at
        // index 1, so the second and third stars leave and the first stays. With a difference of 0
        // it starts at 3 and a row of three sends none. The max keeps the index from going below
        // zero.
        for (std::int32_t i = std::max(0, stored - diff); i < static_cast<std::int32_t>(row->stars.size());
             ++i) {
            StarBehaviour* star = row->stars[i].Get();
            // Stars are lit from the left, so the first unlit one ends the loop.
            if (!star || !star->IsLit())
                break;
            FlyStar(star->Object(), i, *button, left);
        }
    }
    // Closes only after the fade, and the callback is skipped if the panel is gone by then.
    // Without a container there is nothing to fade, so it closes at once.
    if (auto* group = mainContainer.Get())
        Engine::UiTweens::Fade(*group, 0, FadeSeconds).SetLink(*this).OnComplete(WhileAlive([this] {
            Close();
        }));
    else
        Close();
}

// The star leaves the panel for the effect canvas, so it flies on after the panel has closed; the
// count of stars still flying lives with the flights.
void WinPanel::FlyStar(Engine::GameObject& star, std::int32_t index,
                       Feature::StarsGift::StarsGiftButton& button,
                       const std::shared_ptr<std::int32_t>& left) {
    auto* flying = star.GetComponent<VardixGames::UI::FlyingItem>();
    Tav::PanelCanvas* effects = Tav::PanelManager::GetPanelCanvas(static_cast<int>(UI::Canvas::Effect));
    Engine::RectTransform* target = button.flyTarget.Get();
    // Returns before the count is raised, so a star that cannot fly does not hold up the last-star
    // signal.
    if (!flying || !effects || !target)
        return;
    // Raised before the flight starts, so all stars sent by the loop are counted before one lands.
    // With two stars the count goes to 2; the first landing lowers it to 1 and passes false to
    // AddStar, the second reaches 0 and passes true.
    starsLeft_ = ++*left;
    star.SetParent(&effects->Object(), true);
    // Uses the star's place in the row, not the number already sent: if only the second and third
    // fly, they wait one and two steps.
    const float delay = static_cast<float>(index) * StarFlightStepSeconds;
    // A sequence of its own plays the sound at take-off, after the same delay as the flight.
    Engine::Tweens::NewSequence()
        .AppendInterval(delay)
        .AppendCallback(Engine::Action([] { Application::snd().starFly.PlayEffect(); }))
        .SetLink(star);
    // The callback captures no panel, only weak references and the shared count. The count is
    // lowered even if the star or the button is gone, so the last landing is still recognised.
    Engine::Weak<Engine::GameObject> flown(&star);
    Engine::Weak<Feature::StarsGift::StarsGiftButton> to(&button);
    flying
        ->Fly(star.Transform(), *target, Engine::Action([flown, to, left] {
                  if (auto* arrived = flown.Get())
                      Engine::Scene::Destroy(arrived);
                  --*left;
                  if (auto* gift = to.Get())
                      gift->AddStar(*left == 0);
              }))
        .SetDelay(delay);
}

// Goes to the menu with default parameters, without star flights or a delay. It closes the level
// screen itself, because ShowStars is not called on this path.
void WinPanel::Back() {
    Application::snd().tapBtn.PlayEffect();
    UI::LevelPanel.Close();
    Close();
    UI::MainMenuPanel.Show({MainMenuShowParam{}});
}

}  // namespace Game
