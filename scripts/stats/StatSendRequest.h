#pragma once
// Posts one JSON text to one URL of the statistics server and tells whether the server took it
// (any 2xx answer). The post gives up after timeoutSeconds, so a stalled connection ends.

#include <string>

#include "engine/base/Delegate.h"
#include "engine/routine/Routine.h"

namespace Game {

class StatSendRequest {
public:
    using Done = Engine::Delegate<void(bool success)>;

    static inline double timeoutSeconds = 30;

    // Runs the post on the shared runner.
    static void Send(std::string url, std::string jsonStr, Done done = {});
    // The post's steps; a failure is logged when logErrors is set.
    static Engine::Routine Post(std::string url, std::string jsonStr, bool logErrors, Done done);
};

}  // namespace Game
