#pragma once
// Holds one tutorial of every kind for the run and, whenever a level screen starts or the main
// menu is entered, picks at most one to advance: the highest priority among those whose start
// condition holds, the latest in kind order on a tie. The kinds live above this module and are
// handed in through `kinds`, which the main scene installs.

#include <functional>
#include <memory>
#include <vector>

#include "scripts/scheme/LevelData.h"
#include "scripts/tutorial/Tutorial.h"

namespace Game {

class TutorialProgress;

class TutorialManager {
public:
    TutorialManager() = delete;

    using Kinds = std::function<std::vector<std::unique_ptr<Tutorial>>()>;
    // One new tutorial of each kind, in kind order. Lives for the process; FreshGame empties it.
    static inline Kinds& kinds = *new Kinds;

    // Makes the tutorials; once per run.
    static void Init();
    // The last step of starting a level; the level is not used.
    static void OnEnterLevel(const Scheme::LevelData& levelData);
    // The main menu's entry, before its popups, which it skips while Current is set.
    static void OnEnterMenu();
    static void TryStartTutorial();

    // The tutorial the last try chose; null when none qualified.
    static Tutorial* Current();
    static void SetCurrent(Tutorial* tutorial);
    static const std::vector<std::unique_ptr<Tutorial>>& Tutorials();
    static TutorialProgress& Progress();

    // No tutorials, none current (tests).
    static void Reset();
};

}  // namespace Game
