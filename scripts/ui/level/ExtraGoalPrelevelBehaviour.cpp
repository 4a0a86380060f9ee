#include "scripts/ui/level/ExtraGoalPrelevelBehaviour.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "libs/lang/LangKey.h"
#include "libs/lang/LangText.h"
#include "scripts/core/Cfg.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/scheme/AllGoalsData.h"
#include "scripts/scheme/LevelGoalsData.h"
#include "scripts/scheme/StarsGiftData.h"
#include "scripts/ui/level/GoalViews.h"
#include "scripts/ui/menu/ItemIcon.h"
#include "scripts/ui/menu/MenuWidgets.h"

namespace Game {

namespace {

using Engine::Color;

const Color Ink = Color::FromRgb(0x3A2E2A);
const Color Paper = Color::FromRgb(0xFFF8EC);

}  // namespace

ExtraGoalPrelevelBehaviour* ExtraGoalPrelevelBehaviour::Build(Engine::GameObject& parent, float width) {
    auto* root = MenuWidgets::Pill("ExtraGoal", &parent, {width, 150}, {0, 0}, Color::FromRgb(0xF3E6CF));
    auto* widget = root->AddComponent<ExtraGoalPrelevelBehaviour>();
    GoalViews::Badge(*root, {-width / 2 + 75, 0});
    auto* descObject = MenuWidgets::Place("Desc", root, {width - 380, 120}, {-20, 0});
    widget->desc = MenuWidgets::AddLabel(descObject, 38, Ink, Paper);

    auto* reward =
        MenuWidgets::Pill("Reward", root, {200, 90}, {width / 2 - 120, 0}, Color::FromRgb(0x2A2E7A));
    ItemIcon::Add(*MenuWidgets::Place("Icon", reward, {64, 64}, {-55, 0}), "coins");
    widget->prize = MenuWidgets::AddText(MenuWidgets::Place("Prize", reward, {110, 70}, {30, 0}), 44,
                                         Color::FromRgb(0xFFD23F), Color::FromRgb(0x1B1F5C));
    widget->rewardHolder = reward;
    widget->doneHolder = GoalViews::DoneMark(*root, {width / 2 - 120, 0}, 90);
    return widget;
}

void ExtraGoalPrelevelBehaviour::Set(const Scheme::LevelData& levelForPlay) {
    const bool done = Profile::levels && Profile::levels->IsLevelExtraGoalDone(levelForPlay.level);
    if (doneHolder)
        doneHolder->SetActive(done);
    if (rewardHolder)
        rewardHolder->SetActive(!done);
    if (!done && prize)
        prize->SetText(std::to_string(Cfg::starsGift ? Cfg::starsGift->ExtraGoalReward : 0));

    const auto goal = Cfg::levelGoals && Cfg::allGoals
                          ? levelForPlay.GetExtraGoal(*Cfg::levelGoals, *Cfg::allGoals)
                          : std::nullopt;
    if (!goal) {
        Object().SetActive(false);
        return;
    }
    if (!desc)
        return;
    switch (goal->type) {
        case Scheme::ExtraGoalType::Time:
            desc->Set("#extragoal_time")
                .Add("time", VardixGames::Lang::LangKey("#timer_dots").Add("seconds", goal->required))
                .Render();
            break;
        case Scheme::ExtraGoalType::WordsLength:
            desc->Set("#extragoal_words_length")
                .Add("length", goal->typeValue)
                .Add("words", goal->required)
                .Render();
            break;
        case Scheme::ExtraGoalType::Score:
            desc->Set("#extragoal_score").Add("score", goal->required).Render();
            break;
        default:
            break;
    }
}

}  // namespace Game
