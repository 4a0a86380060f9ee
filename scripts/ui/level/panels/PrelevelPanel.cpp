/*
 * Builds the popup that introduces a level and starts it. OnShow copies the level it is given into
 * levelData_, and the rest of the panel works from that copy: the stars, the card count, the extra
 * goal, the difficulty badge and the level to play. Tapping the stars or the cards fills a bubble
 * with a number and shows it for a short time. OnPlay tries to start the level and, when that
 * fails, opens the lives popup with itself as the callback, so the attempt repeats once a life is
 * obtained.
 */
#include "scripts/ui/level/panels/PrelevelPanel.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "libs/lang/LangText.h"
#include "scripts/core/Application.h"
#include "scripts/core/Cfg.h"
#include "scripts/core/Flags.h"
#include "scripts/level/LevelController.h"
#include "scripts/level/StarsBehaviour.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/scheme/AllGoalsData.h"
#include "scripts/scheme/LevelGoalsData.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/components/TooltipBehavior.h"
#include "scripts/ui/level/ExtraGoalPrelevelBehaviour.h"
#include "scripts/ui/level/panels/LevelDifficultySettings.h"
#include "scripts/ui/level/panels/LevelPopups.h"
#include "scripts/ui/level/panels/NoLivesPanel.h"
#include "scripts/ui/menu/MenuWidgets.h"

namespace Game {

namespace {

using P = LevelPopups;
using W = MenuWidgets;
using Engine::Color;
using Scheme::GoalDifficultyType;

constexpr float CardWidth = 900;
constexpr float CardHeight = 1180;
const Color TooltipGround = Color::FromRgb(0x1B1F5C).WithAlpha(0.9f);

Engine::Image* Picture(const char* name, Engine::GameObject* parent, const char* emoji, Engine::Vector2 size,
                       Engine::Vector2 position) {
    auto* image = W::Place(name, parent, size, position)->AddComponent<Engine::Image>();
    image->SetSprite(Engine::Sprites::Emoji(emoji));
    image->SetPreserveAspect(true);
    // Pictures ignore taps, so the ones lying on an area button leave the tap to that button.
    image->SetRaycastTarget(false);
    return image;
}

// A see-through button over an area of the card.
Engine::Button* AreaButton(const char* name, Engine::GameObject* parent, Engine::Vector2 size,
                           Engine::Vector2 position) {
    Engine::GameObject* area = W::Place(name, parent, size, position);
    // The image draws nothing but gives the button a surface to be tapped on, so unlike the
    // pictures it keeps its raycast target.
    area->AddComponent<Engine::Image>()->SetColor(Color::Clear());
    return area->AddComponent<Engine::Button>();
}

// A bubble laid over the card, hidden until its button is tapped.
Core::Ui::TooltipBehavior* Tooltip(const char* name, Engine::GameObject* card, float y,
                                   VardixGames::Lang::LangText*& text) {
    Engine::GameObject* bubble = W::Pill(name, card, {800, 120}, {0, y}, TooltipGround);
    // The bubble lies over other buttons, so it must not catch taps meant for them while it is
    // visible.
    bubble->GetComponent<Engine::Image>()->SetRaycastTarget(false);
    text = W::AddLabel(W::Place("Label", bubble, {760, 100}, {0, 0}), 40, Color::White(),
                       Color::FromRgb(0x1B1F5C));
    return bubble->AddComponent<Core::Ui::TooltipBehavior>();
}

bool IsHard(GoalDifficultyType type) {
    return type == GoalDifficultyType::Hard || type == GoalDifficultyType::VeryHard;
}

}  // namespace

Engine::GameObject* PrelevelPanel::Build(Engine::GameObject* parent) {
    Engine::GameObject* card = P::Card("PrelevelPanel", parent, {CardWidth, CardHeight});
    Engine::GameObject* root = card->Parent();
    auto* panel = root->AddComponent<PrelevelPanel>();
    // Offsets on this card count from its middle: 1180 / 2 - 70 = 520 puts the header 70 below the
    // top edge, and the badge follows at 520 - 135 = 385.
    const float top = CardHeight / 2 - 70;
    panel->headerText = P::Header(card, CardWidth, top);
    panel->closeButton = P::CloseButton(card, {390, top});

    Engine::GameObject* badge = W::Place("Difficulty", card, {620, 90}, {0, top - 135});
    panel->outlineDifficultyImage = Picture("Badge", badge, "\U0001F525", {84, 84}, {-200, 0});
    panel->difficultyText = W::AddLabel(W::Place("Text", badge, {400, 84}, {50, 0}), 48,
                                        Color::FromRgb(0xD9534F), Color::FromRgb(0xA33A36));

    Engine::Button* starsButton = AreaButton("StarsButton", card, {720, 230}, {0, 230});
    panel->starsButton = starsButton;
    panel->starsBehaviour = StarsBehaviour::Build(starsButton->Object(), 190, 40, false);

    Engine::Button* cardsButton = AreaButton("CardsGoalButton", card, {520, 140}, {0, 20});
    panel->cardsGoalsButton = cardsButton;
    Engine::GameObject* cardsPill =
        W::Pill("Ground", &cardsButton->Object(), {520, 130}, {0, 0}, P::Secondary.face);
    // The pill covers nearly the whole area button, so with raycasts on it would stand between the
    // finger and the button.
    cardsPill->GetComponent<Engine::Image>()->SetRaycastTarget(false);
    Picture("Icon", cardsPill, "\U0001F0CF", {100, 100}, {-170, 0});
    panel->cardsGoalCounter = W::AddText(W::Place("Counter", cardsPill, {300, 110}, {40, 0}), 72,
                                         Color::White(), P::Secondary.edge);

    Engine::GameObject* extraGoalPlace = W::Place("ExtraGoal", card, {800, 200}, {0, -190});
    panel->extraGoal = ExtraGoalPrelevelBehaviour::Build(*extraGoalPlace, 800);

    // The same reckoning from the bottom edge: -1180 / 2 + 150 = -440.
    Engine::Button* play = P::Button("PlayButton", card, {640, 170}, {0, -CardHeight / 2 + 150}, P::Positive);
    P::ButtonLabel(*play, 68, P::Positive)->SetStartKey("#prelevel_play_btn");
    panel->playButton = play;

    // Laid last, so they cover what is below them.
    VardixGames::Lang::LangText* text = nullptr;
    panel->starsTooltip = Tooltip("StarsTooltip", card, 90, text);
    // Stored before the next Tooltip call, which overwrites the shared local with the other
    // bubble's label.
    panel->starsTooltipText = text;
    panel->cardsTooltip = Tooltip("CardsTooltip", card, -110, text);
    panel->cardsTooltipText = text;
    root->SetActive(true);
    return root;
}

void PrelevelPanel::Awake() {
    // Binds one handler per button and skips a button that is not there, so a partly filled panel
    // still wakes up.
    auto wire = [this](const Engine::Weak<Engine::Button>& button, void (PrelevelPanel::*handler)()) {
        if (auto* b = button.Get())
            b->OnClick().AddListener(Engine::Action::Bind(this, handler));
    };
    wire(playButton, &PrelevelPanel::OnPlay);
    wire(closeButton, &PrelevelPanel::OnCloseClick);
    wire(starsButton, &PrelevelPanel::OnStarsClicked);
    wire(cardsGoalsButton, &PrelevelPanel::OnCardsClicked);
}

void PrelevelPanel::OnShow(const Tav::ShowData& data) {
    PanelBehaviour::OnShow(data);
    const auto* level = Tav::ShowArg<Scheme::LevelData>(data, 0);
    // Everything below dereferences levelData_, so a showing without a level stops here and only
    // logs the error.
    if (!level) {
        Engine::Log::Error("Level data is null!");
        return;
    }
    levelData_ = *level;
    if (auto* row = starsBehaviour.Get())
        row->ShowStars(Profile::levels->GetLevelStars(levelData_->level));
    // A bubble still open from an earlier showing would describe another level, so both are put
    // away first.
    for (auto* tooltip : {starsTooltip.Get(), cardsTooltip.Get()})
        if (tooltip)
            tooltip->DisableTooltip();
    if (auto* text = headerText.Get())
        text->Set(std::string("#menu_lvl_btn")).Add("level", levelData_->level).Render();
    // A level without a card list counts as 0 cards. OnCardsClicked later reads this text back, so
    // it has to hold the plain number.
    if (auto* counter = cardsGoalCounter.Get())
        counter->SetText(std::to_string(levelData_->cards ? levelData_->cards->size() : 0));
    if (auto* goal = extraGoal.Get())
        goal->Set(*levelData_);
    UpdateDifficultyState();
    // Runs after the texts and visibility are set, so the layout is computed from this level's
    // content.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(Transform());
}

// Hides or shows the badge, then styles it from the settings of the level's difficulty. It needs
// levelData_ to be set, which OnShow ensures before calling it.
void PrelevelPanel::UpdateDifficultyState() {
    const GoalDifficultyType type = levelData_->GetDifficultyType(*Cfg::levelGoals);
    const LevelDifficultyData* data = LevelDifficultySettings::GetData(type);
    auto* image = outlineDifficultyImage.Get();
    auto* text = difficultyText.Get();
    // All three conditions must hold: settings exist for the type, the hard level display is
    // switched on, and the type is Hard or VeryHard. A level of another type hides the badge even
    // when it has settings.
    const bool shown = data && Flags::hardLevelsUI() && IsHard(type);
    if (image)
        image->Object().SetActive(shown);
    if (text)
        text->Object().SetActive(shown);
    // The badge is already hidden when there are no settings, so there is nothing to style.
    if (!data)
        return;
    if (text && !data->localizationKey.empty())
        text->Set(data->localizationKey).Render();
    // Colour and outline belong to the plain text component, which sits on the same object as the
    // localized one. Without a material the outline is left as it was.
    if (auto* label = text ? text->Object().GetComponent<Engine::Text>() : nullptr) {
        label->SetColor(data->chapterTextColor);
        if (data->playButtonTextMaterial)
            label->SetOutline(data->playButtonTextMaterial);
    }
    // An empty sprite name keeps the current picture, such as the one Build put there.
    if (image && !data->playButtonSprite.empty())
        image->SetSprite(Engine::Sprites::Emoji(data->playButtonSprite));
}

void PrelevelPanel::OnStarsClicked() {
    if (!levelData_)
        return;
    // The bubble names the last entry of the score range: for a range of 1000, 2000 and 3000 it
    // would show 3000. The range must not be empty, since back() reads its final element.
    if (auto* text = starsTooltipText.Get())
        text->Set(std::string("#prelevel_stars"))
            .Add("value", levelData_->GetScoreRange(*Cfg::levelGoals, *Cfg::allGoals).back())
            .Render();
    if (auto* tooltip = starsTooltip.Get())
        tooltip->EnableTooltip(Engine::TimeSpan::FromSeconds(TooltipSeconds), false);
}

void PrelevelPanel::OnCardsClicked() {
    // The number comes from the counter on the card rather than from levelData_, so the two cannot
    // disagree and no level check is needed. A missing counter gives an empty value.
    if (auto* text = cardsTooltipText.Get())
        text->Set(std::string("#prelevel_cards"))
            .Add("value", cardsGoalCounter ? cardsGoalCounter->GetText() : std::string())
            .Render();
    if (auto* tooltip = cardsTooltip.Get())
        tooltip->EnableTooltip(Engine::TimeSpan::FromSeconds(TooltipSeconds), false);
}

void PrelevelPanel::OnCloseClick() {
    Application::snd().tapBtn.PlayEffect();
    Close();
}

void PrelevelPanel::OnPlay() {
    Application::snd().tapBtn.PlayEffect();
    // Before a level has been stored there is nothing to start, so the tap only makes its sound.
    if (!levelData_)
        return;
    if (LevelController::TryPlayLevel(levelData_->level)) {
        // The menu panels close only once the level has really started; on failure they and this
        // popup stay as they are.
        UI::MainMenuPanel.Close();
        UI::ChapterLevelPanel.Close();
        Close();
        return;
    }
    // Passing OnPlay itself makes a retry loop: the start fails, the player buys a life, OnPlay
    // runs again and this time can succeed. The empty close action means that dismissing the lives
    // popup simply returns to this one.
    NoLivesPanel::Show(Engine::Action::Bind(this, &PrelevelPanel::OnPlay), Engine::Action{});
}

}  // namespace Game
