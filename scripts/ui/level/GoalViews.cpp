#include "scripts/ui/level/GoalViews.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "libs/lang/LangText.h"
#include "scripts/level/ExtraGoalBehaviour.h"
#include "scripts/level/LevelGoalComponent.h"
#include "scripts/level/StarsBehaviour.h"
#include "scripts/ui/menu/MenuWidgets.h"

namespace Game {

namespace {

using Engine::Color;
using W = MenuWidgets;

const Color Bar = Color::FromRgb(0x2A2E7A);
const Color Night = Color::FromRgb(0x1B1F5C);
const Color Gold = Color::FromRgb(0xFFD23F);
const Color Paper = Color::FromRgb(0xFFF8EC);
const Color Ink = Color::FromRgb(0x3A2E2A);

Engine::GameObject* Emoji(const char* name, Engine::GameObject& parent, const char* emoji, float size,
                          Engine::Vector2 position) {
    auto* object = W::Place(name, &parent, {size, size}, position);
    auto* image = object->AddComponent<Engine::Image>();
    image->SetSprite(Engine::Sprites::Emoji(emoji));
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return object;
}

// A clear button over a whole part of the bar.
Engine::Button* CoverButton(const char* name, Engine::GameObject& part, Engine::Vector2 size) {
    auto* object = W::Place(name, &part, size, {0, 0});
    object->AddComponent<Engine::Image>()->SetColor(Color::Clear());
    return object->AddComponent<Engine::Button>();
}

// A bubble under the bar holding a one-line text; hidden until its button is tapped.
Engine::GameObject* HintBubble(const char* name, Engine::GameObject& parent, Engine::Vector2 size,
                               Engine::Vector2 position, VardixGames::Lang::LangText** text) {
    auto* bubble = W::Pill(name, &parent, size, position, Paper);
    auto* label = W::AddLabel(W::Place("Text", bubble, {size.x - 60, size.y - 20}, {0, 0}), 36, Ink, Paper);
    if (text)
        *text = label;
    bubble->SetActive(false);
    return bubble;
}

}  // namespace

Engine::GameObject* GoalViews::Badge(Engine::GameObject& parent, Engine::Vector2 position) {
    auto* disc = W::Pill("Badge", &parent, {110, 110}, position, Night);
    Emoji("Icon", *disc, "\U0001F3AF", 80, {0, 0});
    return disc;
}

Engine::GameObject* GoalViews::DoneMark(Engine::GameObject& parent, Engine::Vector2 position, float size) {
    return Emoji("Done", parent, "\u2705", size, position);
}

LevelGoalComponent* GoalViews::BuildGoal(Engine::GameObject& parent, float width) {
    constexpr float Height = 150;
    const float cardsWidth = width * 0.3f;
    const float scoreWidth = width - cardsWidth - 20;
    auto* root = W::Pill("Goal", &parent, {width, Height}, {0, 0}, Bar);
    root->GetComponent<Engine::Image>()->SetRaycastTarget(false);
    auto* goal = root->AddComponent<LevelGoalComponent>();

    auto* cards = W::Place("CardsGoal", root, {cardsWidth, Height}, {-width / 2 + cardsWidth / 2, 0});
    goal->goalButton = CoverButton("GoalButton", *cards, {cardsWidth, Height});
    auto* progress = W::Place("Progress", cards, {cardsWidth, Height}, {0, 0});
    Emoji("Icon", *progress, "\U0001F0CF", 84, {-cardsWidth / 2 + 70, 0});
    goal->cardsCountText =
        W::AddText(W::Place("Count", progress, {cardsWidth - 140, 100}, {50, 0}), 64, Color::White(), Night);
    goal->goalProgress = progress;
    goal->goalComplete = GoalViews::DoneMark(*cards, {0, 0}, 100);
    goal->goalComplete->SetActive(false);
    goal->CardsGoalPart = cards;

    auto* separator = W::Place("Separator", root, {6, Height - 50}, {-width / 2 + cardsWidth + 10, 0});
    separator->AddComponent<Engine::Image>()->SetColor(Paper.WithAlpha(0.35f));
    goal->Separator = separator;

    auto* points = W::Place("PointsStars", root, {scoreWidth, Height}, {width / 2 - scoreWidth / 2, 0});
    goal->scoreButton = CoverButton("ScoreButton", *points, {scoreWidth, Height});
    auto* score = W::Place("Score", points, {scoreWidth * 0.4f, 110}, {-scoreWidth * 0.3f, 0});
    goal->scoreText = W::AddText(score, 64, Gold, Night);
    goal->flyTarget = W::Place("FlyTarget", points, {10, 10}, {-scoreWidth * 0.3f, 0});
    auto* stars = StarsBehaviour::Build(*points, 100, 10, true);
    stars->Transform().SetAnchoredPosition({scoreWidth * 0.2f, 0});
    goal->stars = stars;
    goal->PointsStarsPart = points;

    VardixGames::Lang::LangText* goalText = nullptr;
    goal->goalHint =
        HintBubble("GoalHint", *root, {640, 100}, {-width / 2 + 320, -Height / 2 - 70}, &goalText);
    goalText->SetStartKey("#level_goal_hint");
    VardixGames::Lang::LangText* scoreText = nullptr;
    goal->scoreHint =
        HintBubble("ScoreHint", *root, {720, 100}, {width / 2 - 360, -Height / 2 - 70}, &scoreText);
    goal->scoreHintText = scoreText;
    return goal;
}

ExtraGoalBehaviour* GoalViews::BuildExtraGoal(Engine::GameObject& parent) {
    constexpr float Width = 460;
    constexpr float Height = 120;
    auto* root = W::Pill("ExtraGoal", &parent, {Width, Height}, {0, 0}, Bar);
    root->GetComponent<Engine::Image>()->SetRaycastTarget(false);
    auto* widget = root->AddComponent<ExtraGoalBehaviour>();
    GoalViews::Badge(*root, {-Width / 2 + 60, 0});
    const Engine::Vector2 body{Width - 140, Height - 16};
    const Engine::Vector2 bodyAt{50, 0};

    auto* running = W::Place("Goal", root, body, bodyAt);
    widget->goalContainer = running;
    auto* score = W::Place("Score", running, body, {0, 0});
    Emoji("Icon", *score, "\u2B50", 64, {-body.x / 2 + 40, 0});
    widget->scoreLabel =
        W::AddText(W::Place("Label", score, {body.x - 90, body.y}, {40, 0}), 56, Gold, Night);
    widget->scoreContainer = score;

    auto* words = W::Place("Words", running, body, {0, 0});
    widget->wordsDescLabel = W::AddLabel(W::Place("Desc", words, {body.x, 44}, {0, 28}), 30, Paper, Night);
    widget->wordsLabel = W::AddLabel(W::Place("Count", words, {body.x, 56}, {0, -24}), 48, Gold, Night);
    widget->wordsContainer = words;

    auto* time = W::Place("Time", running, body, {0, 0});
    Emoji("Icon", *time, "\u23F0", 64, {-body.x / 2 + 40, 0});
    widget->timeLabel = W::AddLabel(W::Place("Label", time, {body.x - 90, body.y}, {40, 0}), 56, Gold, Night);
    widget->timeContainer = time;

    auto* success = W::Place("Success", root, body, bodyAt);
    GoalViews::DoneMark(*success, {-body.x / 2 + 40, 0}, 64);
    W::AddLabel(W::Place("Label", success, {body.x - 90, body.y}, {40, 0}), 44, Color::White(), Night)
        ->SetStartKey("#extragoal_done");
    success->SetActive(false);
    widget->successContainer = success;

    auto* fail = W::Place("Fail", root, body, bodyAt);
    Emoji("Icon", *fail, "\u274C", 64, {-body.x / 2 + 40, 0});
    W::AddLabel(W::Place("Label", fail, {body.x - 90, body.y}, {40, 0}), 44, Paper.WithAlpha(0.7f), Night)
        ->SetStartKey("#extragoal_failed");
    fail->SetActive(false);
    widget->failContainer = fail;
    return widget;
}

}  // namespace Game
