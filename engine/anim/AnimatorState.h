#pragma once
// One state of an Animator: what it plays while it is current. Tween tracks are made when the
// state is entered and killed when it is left; a frame track shows frame indexes at a fixed
// rate; cues run at their time (sounds, effects).

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/base/Delegate.h"

namespace Engine {

struct AnimatorState {
    struct Frames {
        int count = 0;
        float frameTime = 0.1f;
        Delegate<void(int)> show;
    };
    struct Cue {
        float at = 0.0f;
        Action play;
    };

    std::string name;
    // Seconds until the state ends; 0 takes the longest track (tweens, frames, cues).
    float length = 0.0f;
    // A looping state starts over at its end (and reports every end).
    bool loop = false;
    std::vector<std::function<Tween()>> tweens;
    std::vector<Frames> frames;
    std::vector<Cue> cues;
};

}  // namespace Engine
