/*
 * Lets a test walk through a tutorial by reading what the overlay shows and tapping on the screen.
 * The tip, hand and arrow queries look the panel up anew on each call, so no panel pointer is kept
 * between frames, and an empty string from TipKey is the shared sign that no tip is up. Follow
 * builds on these queries to choose one tap at a time. Alongside, two delegates registered for the
 * object's lifetime gather the reported steps and skips.
 */
#include "tests/support/play/TutorialGuide.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "libs/core/Stats.h"
#include "libs/lang/LangText.h"
#include "libs/tav/Panel.h"
#include "scripts/stats/TutorialEvent.h"
#include "scripts/stats/TutorialSkipEvent.h"
#include "scripts/tutorial/ui/TipComponent.h"
#include "scripts/tutorial/ui/TutorialPanel.h"
#include "scripts/tutorial/ui/TutorialTapHand.h"
#include "scripts/ui/UI.h"
#include "tests/support/play/HandTarget.h"

namespace TestSupport {

namespace {

constexpr double kTapPause = 0.3;

}  // namespace

TutorialGuide::TutorialGuide(FrameDriver& driver)
    : driver_(driver),
      onStep_([this](const Game::TutorialEvent& event) { steps_.push_back(event.Step); }),
      onSkip_([this](const Game::TutorialSkipEvent& event) { skips_.push_back(event.tutorialID); }) {
    VardixGames::Core::Stats::Add<Game::TutorialEvent>(onStep_);
    VardixGames::Core::Stats::Add<Game::TutorialSkipEvent>(onSkip_);
}

// The delegates capture this, so leaving them registered would let a later event write into a
// destroyed guide.
TutorialGuide::~TutorialGuide() {
    VardixGames::Core::Stats::Remove<Game::TutorialEvent>(onStep_);
    VardixGames::Core::Stats::Remove<Game::TutorialSkipEvent>(onSkip_);
}

Game::TutorialPanel* TutorialGuide::Panel() {
    return dynamic_cast<Game::TutorialPanel*>(Game::UI::LevelTutorialPanel.behaviour.Get());
}

bool TutorialGuide::WaitForTip(int maxFrames) {
    return driver_.StepUntil([this] { return !TipKey().empty(); }, maxFrames);
}

std::string TutorialGuide::TipKey() const {
    Game::TutorialPanel* panel = Panel();
    if (!panel || !panel->tip || !panel->tip->Object().ActiveInHierarchy() || !panel->tip->MainText)
        return {};
    const auto& key = panel->tip->MainText->Key();
    return key ? key->id : std::string();
}

bool TutorialGuide::TipHasButton() const {
    Game::TutorialPanel* panel = Panel();
    // A non-empty key proves that the panel and its tip exist, so this test must stay first; the
    // rest reads through both pointers without checking them.
    return !TipKey().empty() && panel->tip->MainButton &&
           panel->tip->MainButton->Object().ActiveInHierarchy();
}

bool TutorialGuide::HandShown() const {
    Game::TutorialPanel* panel = Panel();
    return panel && panel->hand && panel->hand->Object().ActiveInHierarchy();
}

bool TutorialGuide::ArrowShown() const {
    Game::TutorialPanel* panel = Panel();
    return panel && panel->arrow && panel->arrow->Object().ActiveInHierarchy();
}

Engine::Vector2 TutorialGuide::PointedPoint() const {
    Game::TutorialPanel* panel = Panel();
    return panel ? HandTarget(*panel).value_or(Engine::Vector2{}) : Engine::Vector2{};
}

Engine::GameObject* TutorialGuide::PointedObject() const {
    Game::TutorialPanel* panel = Panel();
    const auto point = panel ? HandTarget(*panel) : std::nullopt;
    // The ray is cast again to get the object itself. That may be a child of whatever takes the
    // tap, which is why PointsAt also accepts descendants.
    return point ? Engine::EventSystem::Raycast(*point) : nullptr;
}

bool TutorialGuide::PointsAt(const Engine::GameObject& object) const {
    const Engine::GameObject* hit = PointedObject();
    return hit && (hit == &object || hit->IsDescendantOf(object));
}

void TutorialGuide::TapPointed() {
    if (!HandShown()) {
        ADD_FAILURE() << "the hand points at nothing (tip " << TipKey() << ")";
        return;
    }
    // The deal switches touch off until it ends.
    driver_.StepUntil([] { return Engine::EventSystem::IsEnabled(); });
    driver_.TapAt(PointedPoint());
    Pause();
}

void TutorialGuide::TapOk() {
    if (!TipHasButton()) {
        ADD_FAILURE() << "the tip " << TipKey() << " has no OK button";
        return;
    }
    driver_.TapAt(FrameDriver::ScreenCentreOf(Panel()->tip->MainButton->Object()));
    Pause();
}

bool TutorialGuide::Follow(int maxTaps) {
    if (!WaitForTip())
        return false;
    for (int tap = 0; tap < maxTaps;) {
        if (!Game::UI::LevelTutorialPanel.isShow)
            return true;
        // Play begins once the cards are at rest; between two steps the tip may be down.
        driver_.StepUntil([] { return Engine::EventSystem::IsEnabled(); });
        driver_.StepSeconds(kTapPause);
        if (TipKey().empty())
            continue;
        // Counted only here, so turns that merely wait for the next tip do not use up maxTaps.
        ++tap;
        // The button comes first, so a tip shown with both a button and a hand gets OK. With
        // neither, Apply is the last resort, and if that cannot be tapped the guide gives up.
        if (TipHasButton())
            TapOk();
        else if (HandShown())
            TapPointed();
        else if (driver_.Tap("Apply"))
            Pause();
        else
            return false;
    }
    // The last permitted tap may have closed the overlay, and the loop's own check does not run
    // again after it.
    return !Game::UI::LevelTutorialPanel.isShow;
}

void TutorialGuide::Pause() {
    driver_.StepSeconds(kTapPause);
}

}  // namespace TestSupport
