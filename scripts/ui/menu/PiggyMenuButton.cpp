/*
 * Builds the menu's piggy button and keeps its coin label and animator in step with
 * Profile::piggyBank. UpdateView reads the bank, writes the label and sets either the full or the
 * filling trigger. PlayAddAnimation runs two things side by side: a tween that counts the label
 * up, and the animator's "Add" state, whose cues call back into UpdateView at its start and its
 * end. NeedAddAnimation tells whether there is something to play, and playing records the level so
 * that the same level does not ask for it again.
 */
#include "scripts/ui/menu/PiggyMenuButton.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Sequence.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "libs/core/StringUtils.h"
#include "scripts/core/Application.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileConfig.h"
#include "scripts/profile/ProfilePiggyBank.h"
#include "scripts/scheme/PiggyBankData.h"
#include "scripts/ui/menu/MenuWidgets.h"
#include "scripts/ui/menu/PiggyPanel.h"

namespace Game {

namespace {

using W = MenuWidgets;
using Engine::Color;

constexpr float Size = 170;

std::int32_t CurrentLevel() {
    return Profile::levels->CurrentLevel();
}

// Filling, the piggy rests; full, it pulses; while coins are added, it jumps once.
void AddStates(Engine::Animator& animator, Engine::RectTransform& piggy, PiggyMenuButton& button) {
    // The tween factories are kept by the animator and run long after this function returns, so
    // they hold the icon weakly and give an empty tween once it is gone.
    const Engine::Weak<Engine::RectTransform> target(&piggy);
    Engine::AnimatorState active;
    active.name = "Active";
    active.tweens.push_back([target] {
        return target ? Engine::TransformTweens::Scale(*target.Get(), 1, 0.2f) : Engine::Tween();
    });
    Engine::AnimatorState full;
    full.name = "Full";
    full.loop = true;
    full.tweens.push_back([target] {
        return target ? Engine::TransformTweens::Scale(*target.Get(), 1.08f, 0.6f)
                            .SetLoops(-1, Engine::LoopType::Yoyo)
                      : Engine::Tween();
    });
    // One swell and one return of the yoyo take 0.6 + 0.6 = 1.2 seconds, so a loop of the state
    // covers a whole pulse. Change the tween's duration and this length together.
    full.length = 1.2f;
    Engine::AnimatorState add;
    add.name = "Add";
    add.length = PiggyMenuButton::AddSeconds;
    add.tweens.push_back([target] {
        return target ? Engine::TransformTweens::PunchScale(*target.Get(), {0.25f, 0.25f, 0}, 0.5f, 4)
                      : Engine::Tween();
    });
    // The first cue puts the label back to the coins before the level, where the count up starts;
    // the last one, at 1.4 seconds, reads the bank again and picks the look for the final amount.
    add.cues.push_back({0, Engine::Action::Bind(&button, &PiggyMenuButton::PrepareAddAnimation)});
    add.cues.push_back(
        {PiggyMenuButton::AddSeconds, Engine::Action::Bind(&button, &PiggyMenuButton::CompleteAnimation)});
    animator.AddState(active);
    animator.AddState(full);
    animator.AddState(add);
    // The coins added count up undisturbed: the looks change only between filling and full,
    // and the jump always ends in the filling look, which turns full at once when it is.
    using Condition = Engine::Animator::Condition;
    animator.AddTransition({"Active", "Add", {{"Add", Condition::Kind::Trigger}}});
    animator.AddTransition({"Full", "Add", {{"Add", Condition::Kind::Trigger}}});
    animator.AddTransition({"Active", "Full", {{"Full", Condition::Kind::Trigger}}});
    animator.AddTransition({"Full", "Active", {{"Active", Condition::Kind::Trigger}}});
    animator.AddTransition({"Add", "Active", {}, true});
}

}  // namespace

PiggyMenuButton* PiggyMenuButton::Build(Engine::GameObject* parent, Engine::Vector2 position) {
    Engine::Button* face = W::PillButton("PiggyButton", parent, {Size, Size}, position,
                                         Color::FromRgb(0xF28DB2), Color::FromRgb(0xC25F86));
    Engine::GameObject* root = &face->Object();
    // The object stays inactive until its fields are set, because Awake uses the button, the label
    // and the animator. Activating it at the end runs Awake, whose UpdateView may hide it again at
    // once if the level has not opened the bank.
    root->SetActive(false);
    auto* piggy = root->AddComponent<PiggyMenuButton>();
    piggy->button = face;
    Engine::Image* icon = W::Emoji("Icon", root, {Size - 40, Size - 40}, {0, 14}, "\U0001F437");
    // The pill is 200 wide against the face's 170 and sits at -85 + 6 = -79, so it straddles the
    // lower edge. It takes no raycasts, which leaves taps on it to the button.
    Engine::GameObject* coins =
        W::Pill("Coins", root, {Size + 30, 52}, {0, -Size / 2 + 6}, Color::FromRgb(0x1B1F5C));
    coins->GetComponent<Engine::Image>()->SetRaycastTarget(false);
    piggy->coinsLabel = W::AddText(W::Place("Label", coins, {Size + 10, 46}, {0, 0}), 36,
                                   Color::FromRgb(0xFFD23F), Color::FromRgb(0x1B1F5C));
    auto* animator = root->AddComponent<Engine::Animator>();
    AddStates(*animator, icon->Transform(), *piggy);
    piggy->animator = animator;
    root->SetActive(true);
    return piggy;
}

void PiggyMenuButton::Awake() {
    instance = this;
    Profile::piggyBank->OnBought.Add(
        Engine::Delegate<void(std::int32_t)>::Bind(this, &PiggyMenuButton::WhenBought));
    if (auto* face = button.Get())
        face->OnClick().AddListener(Engine::Action::Bind(this, &PiggyMenuButton::WhenTap));
    UpdateView();
}

void PiggyMenuButton::OnDestroy() {
    // A newer button may have taken the slot in its own Awake, and clearing it then would lose
    // that one.
    if (instance == this)
        instance = nullptr;
    // The count's setter holds a plain pointer to this component, so it must not run past this
    // point.
    addTween_.Kill();
    Profile::piggyBank->OnBought.Remove(
        Engine::Delegate<void(std::int32_t)>::Bind(this, &PiggyMenuButton::WhenBought));
}

void PiggyMenuButton::UpdateView(bool previous) {
    ProfilePiggyBank& bank = *Profile::piggyBank;
    const bool visible = bank.IsOpenedByLevel();
    Object().SetActive(visible);
    if (visible)
        bank.UpdateLevel();
    // With `previous` both the label and the look come from the older amount, so a bank that the
    // last level filled still shows as filling until the count is over.
    const std::int32_t coins = previous ? bank.GetCoinsPrevious() : bank.GetCoins();
    UpdateCoins(coins);
    Engine::Animator* look = animator.Get();
    if (!look)
        return;
    const bool full = coins == ProfileConfig::PiggyBank().maxCoins;
    // The opposite trigger is cleared first, since one left waiting could later pull the animator
    // into the wrong look. "Add" has no transition for either: a Full trigger set by its last cue
    // waits until "Active" is entered and then leads on to "Full".
    look->ResetTrigger(full ? ActiveTrigger : FullTrigger);
    look->SetTrigger(full ? FullTrigger : ActiveTrigger);
}

// A bank that was full before the level had no room for more, and an empty one has nothing to
// count up to. The shown level starts at -1; after playing at level 12 this stays false until the
// current level is no longer 12.
bool PiggyMenuButton::NeedAddAnimation() const {
    const ProfilePiggyBank& bank = *Profile::piggyBank;
    return bank.IsOpenedByLevel() && bank.GetCoinsPrevious() != ProfileConfig::PiggyBank().maxCoins &&
           bank.GetCoins() != 0 && CurrentLevel() != addAnimationShownLevel;
}

void PiggyMenuButton::PlayAddAnimation(const std::shared_ptr<VardixGames::Core::TimedOperation>& operation) {
    const ProfilePiggyBank& bank = *Profile::piggyBank;
    // The getter and the setter share this value on the heap, as both outlive the call.
    const auto shown = std::make_shared<float>(static_cast<float>(bank.GetCoinsPrevious()));
    addTween_.Kill();
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.Append(Engine::Tweens::To([shown] { return *shown; },
                                       [this, shown](float value) {
                                           *shown = value;
                                           UpdateCoins(static_cast<std::int32_t>(std::lround(value)));
                                       },
                                       static_cast<float>(bank.GetCoins()), AddSeconds));
    // The last tip falls at 1.1 seconds, inside the 1.4 of the count, so the sounds do not push
    // back the callback appended below, which completes the operation.
    for (float at : TipTimes)
        sequence.InsertCallback(at, Engine::Action([] { Application::snd().useTip.PlayEffect(); }));
    sequence.AppendCallback(Engine::Action([operation] { operation->Complete(); })).SetLink(*this);
    addTween_ = sequence;
    if (auto* look = animator.Get())
        look->SetTrigger(AddTrigger);
    addAnimationShownLevel = CurrentLevel();
}

void PiggyMenuButton::UpdateCoins(std::int32_t coins) {
    if (auto* label = coinsLabel.Get())
        label->SetText(VardixGames::Core::StringUtils::ToDelimiterString(coins));
}

void PiggyMenuButton::PrepareAddAnimation() {
    UpdateView(true);
}

void PiggyMenuButton::CompleteAnimation() {
    UpdateView(false);
}

// The amount passed in is ignored; the view is read afresh from the bank.
void PiggyMenuButton::WhenBought(std::int32_t) {
    UpdateView(false);
}

void PiggyMenuButton::WhenTap() {
    if (!Profile::piggyBank->IsOpenedByLevel())
        return;
    Application::snd().tapBtn.PlayEffect();
    PiggyPanel::Show();
}

}  // namespace Game
