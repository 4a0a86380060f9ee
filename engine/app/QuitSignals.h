#pragma once
// SIGINT and SIGTERM end the program through the host's normal quit: the quit listeners run (the
// store is written) and Run returns as after any quit. The handler only notes the signal; the next
// frame's input step turns it into Host::Quit. A second signal of a kind acts as it would anyway.

namespace Engine {

class QuitSignals {
public:
    static void Install();
};

}  // namespace Engine
