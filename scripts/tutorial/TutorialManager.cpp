/*
 * Keeps the tutorials and the chosen one in a single process-wide state and advances the choice
 * each time a level or the menu is entered. Both entries run the same selection, which asks the
 * start conditions afresh, so the current tutorial can change or become null on any entry.
 */
#include "scripts/tutorial/TutorialManager.h"

#include <algorithm>

#include "scripts/profile/Profile.h"
#include "scripts/profile/TutorialProgress.h"

namespace Game {

namespace {

struct State {
    std::vector<std::unique_ptr<Tutorial>> tutorials;
    Tutorial* current = nullptr;
};

State& S() {
    // Allocated and left in place, so no static destructor can take the tutorials away while other
    // code still uses them at exit.
    static State& state = *new State;
    return state;
}

}  // namespace

void TutorialManager::Init() {
    S().tutorials = kinds ? kinds() : std::vector<std::unique_ptr<Tutorial>>{};
}

void TutorialManager::OnEnterLevel(const Scheme::LevelData&) {
    TryStartTutorial();
}

void TutorialManager::OnEnterMenu() {
    TryStartTutorial();
}

void TutorialManager::TryStartTutorial() {
    std::vector<Tutorial*> due;
    for (const auto& tutorial : S().tutorials) {
        if (tutorial->StartCondition())
            due.push_back(tutorial.get());
    }
    // Ascending and stable, so the back is the winner: priorities 5, 1, 5 become 1, 5, 5 and the
    // third tutorial is taken.
    std::stable_sort(due.begin(), due.end(),
                     [](Tutorial* a, Tutorial* b) { return a->Priority() < b->Priority(); });
    // No guard against the one chosen before: a waiting script goes on with its next step.
    S().current = due.empty() ? nullptr : due.back();
    if (S().current)
        S().current->NextAction();
}

Tutorial* TutorialManager::Current() {
    return S().current;
}

void TutorialManager::SetCurrent(Tutorial* tutorial) {
    S().current = tutorial;
}

const std::vector<std::unique_ptr<Tutorial>>& TutorialManager::Tutorials() {
    return S().tutorials;
}

TutorialProgress& TutorialManager::Progress() {
    return *Profile::tutorialProgress;
}

void TutorialManager::Reset() {
    // The current pointer refers into the list, so it is dropped before the list is emptied.
    S().current = nullptr;
    S().tutorials.clear();
    kinds = nullptr;
}

}  // namespace Game
