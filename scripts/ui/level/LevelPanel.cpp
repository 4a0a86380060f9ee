#include "scripts/ui/level/LevelPanel.h"

#include <string>

#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "libs/lang/LangText.h"
#include "libs/tav/ShowData.h"
#include "scripts/level/CardField.h"
#include "scripts/level/ExtraDeckBehaviour.h"
#include "scripts/level/ExtraGoalBehaviour.h"
#include "scripts/level/InputBoardBehaviour.h"
#include "scripts/level/LevelController.h"
#include "scripts/level/LevelGoalComponent.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/level/ComplimentsController.h"
#include "scripts/ui/level/specialcards/CardViews.h"
#include "scripts/ui/level/specialcards/SpecialCardViews.h"

namespace Game {

namespace {

using Engine::Color;

constexpr int kFieldColumns = 11;
constexpr int kFieldRows = 13;
constexpr float kBoardCardScale = 0.6f;

Engine::GameObject* Anchored(const char* name, Engine::GameObject& parent, Engine::Vector2 anchor,
                             Engine::Vector2 size, Engine::Vector2 position) {
    auto* object = CardViews::Child(name, parent, size, position);
    object->Transform().SetAnchors(anchor, anchor);
    return object;
}

// A pressable button: a darker lower edge under the rounded top.
Engine::Button* MakeButton(const char* name, Engine::GameObject& parent, Engine::Vector2 position, Color top,
                           Color edge) {
    auto* root = Anchored(name, parent, {0.5f, 0}, {300, 140}, position);
    CardViews::Rounded(*root, edge, 28);
    root->GetComponent<Engine::Image>()->SetRaycastTarget(true);
    auto* face = CardViews::Child("Top", *root, {300, 128}, {0, 6});
    CardViews::Rounded(*face, top, 28);
    return root->AddComponent<Engine::Button>();
}

Engine::Text* ButtonLabel(Engine::Button& button, const std::string& text) {
    auto* label = CardViews::Child("Label", button.Object(), {280, 120}, {0, 6});
    auto* shown = CardViews::Label(*label, 56, Color::White());
    shown->SetOutline(Engine::TextOutline{Color::FromRgb(0x23793E), 2.0f});
    shown->SetText(text);
    return shown;
}

}  // namespace

void LevelPanel::Register() {
    Engine::Resources::RegisterBuilder(UI::LevelPanel.resourcePath,
                                       Engine::Resources::Builder(&LevelPanel::Build));
}

Engine::GameObject* LevelPanel::Build(Engine::GameObject* parent) {
    auto* root = Engine::GameObject::Create("LevelPanel", parent);
    root->Transform().SetAnchors({0, 0}, {1, 1});
    root->Transform().SetSizeDelta({0, 0});
    auto* background = root->AddComponent<Engine::Image>();
    background->SetGradient(
        Engine::CornerGradient::Vertical(Color::FromRgb(0x1B1F5C), Color::FromRgb(0x3B3F9E)));

    auto* hud = Anchored("Hud", *root, {0.5f, 1}, {1000, 150}, {0, -110});
    CardViews::Rounded(*hud, Color::FromRgb(0x2A2E7A), 40);
    auto* scoreObject = CardViews::Child("Score", *hud, {600, 120});
    auto* score = CardViews::Label(*scoreObject, 64, Color::FromRgb(0xFFD23F));
    score->SetOutline(Engine::TextOutline{Color::FromRgb(0x1B1F5C), 2.0f});

    auto* fieldObject = Anchored("Field", *root, {0.5f, 0.5f}, {}, {0, 110});
    auto* field = fieldObject->AddComponent<CardField>();
    field->cellSize = CellSize;
    field->tileSize = {CellSize, CellSize};
    field->filedSize = {kFieldColumns, kFieldRows};
    SpecialCardViews::Install(*field, CardSize);
    auto* dealPoint = Anchored("DealStart", *root, {0.5f, 0}, {10, 10}, {0, -200});

    auto* boardObject = Anchored("InputBoard", *root, {0.5f, 0}, {1040, 170}, {0, 360});
    CardViews::Rounded(*boardObject, Color::FromRgb(0x14174A).WithAlpha(0.7f), 36);
    auto* outline = CardViews::Child("Outline", *boardObject, {1050, 180});
    CardViews::Rounded(*outline, Color::FromRgb(0xFFD23F), 40);
    outline->SetAsFirstSibling();
    auto* group = CardViews::Child("Group", *boardObject, {1000, 150});
    auto* layout = group->AddComponent<Engine::HorizontalLayoutGroup>();
    layout->SetSpacing(0);
    layout->SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    layout->SetChildScaleWidth(true);
    auto* rateObject = Anchored("ScoreRate", *boardObject, {1, 1}, {160, 80}, {-60, 40});
    auto* rate = CardViews::Label(*rateObject, 48, Color::FromRgb(0xFFD23F));
    rate->SetOutline(Engine::TextOutline{Color::FromRgb(0x1B1F5C), 2.0f});

    auto* apply = MakeButton("Apply", *root, {250, 150}, Color::FromRgb(0x3BA55C), Color::FromRgb(0x23793E));
    auto* applyText = ButtonLabel(*apply, "")->Object().AddComponent<VardixGames::Lang::LangText>();
    auto* disabled =
        MakeButton("ApplyDisabled", *root, {250, 150}, Color::FromRgb(0x8A8FB8), Color::FromRgb(0x5D618A));
    ButtonLabel(*disabled, "+0");
    disabled->SetInteractable(false);
    auto* clear = MakeButton("Clear", *root, {-250, 150}, Color::FromRgb(0x4A7BD0), Color::FromRgb(0x2F5AA3));
    ButtonLabel(*clear, "\u2716");
    auto* tip = Anchored("ClearTip", *root, {0.5f, 0}, {620, 110}, {-140, 290});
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

    auto* goal = hud->AddComponent<LevelGoalComponent>();
    goal->flyTarget = scoreObject;
    auto* deck =
        Anchored("ExtraDeck", *root, {0.5f, 0}, {10, 10}, {0, 0})->AddComponent<ExtraDeckBehaviour>();
    auto* extraGoal = hud->AddComponent<ExtraGoalBehaviour>();
    board->extraDeck = deck;
    board->extraGoal = extraGoal;
    field->inputBoard = board;
    field->extraDeck = deck;
    field->goal = goal;
    field->dealStartPoint = dealPoint;

    auto* panel = root->AddComponent<LevelPanel>();
    panel->field = field;
    panel->inputBoard = board;
    panel->goal = goal;
    panel->extraDeck = deck;
    panel->extraGoal = extraGoal;
    panel->dealStartPoint = dealPoint;
    panel->scoreText = score;
    goal->checkComplete = Engine::Action::Bind(panel, &LevelPanel::CheckComplete);
    field->Initialize();
    return root;
}

void LevelPanel::Awake() {
    instance = this;
    LevelController::OnScore.Add(Engine::Delegate<void(std::int32_t)>::Bind(this, &LevelPanel::ShowScore));
}

void LevelPanel::Start() {
    ShowScore(LevelController::CurrentLevelScore());
}

void LevelPanel::OnDestroy() {
    LevelController::OnScore.Remove(Engine::Delegate<void(std::int32_t)>::Bind(this, &LevelPanel::ShowScore));
    if (instance == this)
        instance = nullptr;
}

void LevelPanel::OnShow(const Tav::ShowData& data) {
    const auto* level = Tav::ShowArg<Scheme::LevelData>(data, 0);
    if (!level || !field)
        return;
    ShowScore(0);
    field->LoadLevel(*level, &LevelController::BeginLevel);
}

void LevelPanel::CheckComplete() {
    if (field && !field->AnyCardsLeft() && goal && !goal->AnyFlyingCards())
        LevelController::CompleteLevel();
}

void LevelPanel::ShowScore(std::int32_t score) {
    if (scoreText)
        scoreText->SetText(std::to_string(score));
}

}  // namespace Game
