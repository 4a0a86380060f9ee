#include "engine/app/QuitSignals.h"

#include <csignal>

#include "engine/app/Host.h"

namespace Engine {

namespace {

volatile std::sig_atomic_t signalled = 0;

void NoteSignal(int) {
    signalled = 1;
}

void QuitIfSignalled() {
    if (signalled == 0)
        return;
    signalled = 0;
    Host::Quit();
}

}  // namespace

void QuitSignals::Install() {
    struct sigaction action {};
    action.sa_handler = NoteSignal;
    sigemptyset(&action.sa_mask);
    // Back to the default after one signal, so a second one ends a program that hangs on its way out.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    for (int signal : {SIGINT, SIGTERM}) {
        // A signal the parent ignores (a background job's SIGINT) stays ignored.
        struct sigaction current {};
        if (sigaction(signal, nullptr, &current) == 0 && current.sa_handler != SIG_IGN)
            sigaction(signal, &action, nullptr);
    }
    Host::AddPhaseHandler(FramePhase::Input, Action(&QuitIfSignalled));
}

}  // namespace Engine
