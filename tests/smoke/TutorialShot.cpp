// The first levels' tutorials in the real game, in a window under a virtual X server: a new
// player in the given language starts into level 1, is led through its tutorial and on into level
// 2's. Every tip is written as a PNG into the given folder, in order, named by its text key; the
// run fails unless level 1's first tip shows with the hand.

#include <cstdio>
#include <string>

#include "SmokeWindow.h"
#include "TutorialTips.h"
#include "engine/app/Host.h"
#include "engine/ui/EventSystem.h"
#include "scripts/level/LevelController.h"

namespace {

using namespace Engine;

// Shoots each new tip and answers it, until no tip comes for a while.
bool FollowTips(int levels) {
    int levelsSeen = 0;
    std::string last;
    for (int wait = 0; wait < 600 && levelsSeen <= levels;) {
        Host::RunFrame();
        const std::string key = TutorialTips::TipKey();
        if (key.empty() || !EventSystem::IsEnabled() || Game::LevelController::IsPaused()) {
            ++wait;
            continue;
        }
        wait = 0;
        SmokeWindow::RunSeconds(0.7);
        if (key != last) {
            TutorialTips::Shot(key.substr(1));
            if (key == "#tutorial_1_1" || key == "#tutorial_2_1")
                ++levelsSeen;
            last = key;
        }
        if (levelsSeen > levels || !TutorialTips::Answer())
            break;
    }
    return TutorialTips::ShotCount() > 0;
}

bool FirstTipHasTheHand() {
    for (int frame = 0; frame < 60 * 30 && TutorialTips::TipKey().empty(); ++frame)
        Host::RunFrame();
    SmokeWindow::RunSeconds(0.7);
    return TutorialTips::TipKey() == "#tutorial_1_1" && TutorialTips::HandShown();
}

}  // namespace

int main(int argc, char** argv) {
    return TutorialTips::Main(argc, argv, "tutorial_shot", [] {
        if (!FirstTipHasTheHand()) {
            std::fprintf(stderr, "level 1 showed no tip with the hand\n");
            return false;
        }
        return FollowTips(2);
    });
}
