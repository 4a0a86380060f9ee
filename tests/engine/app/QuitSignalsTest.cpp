#include "engine/app/QuitSignals.h"

#include <gtest/gtest.h>

#include <csignal>

#include "engine/app/Host.h"

namespace {

using Engine::Host;

// The signal only ends the run at the next frame, through the quit listeners like any quit.
TEST(QuitSignalsTest, InterruptAndTerminateQuitAtTheNextFrame) {
    for (int signal : {SIGINT, SIGTERM}) {
        Host::Reset();
        int quits = 0;
        Host::AddQuitListener(Engine::Action([&quits] { ++quits; }));
        Engine::QuitSignals::Install();
        std::raise(signal);
        EXPECT_FALSE(Host::IsQuitting()) << signal;
        EXPECT_EQ(Host::Run(5), 1) << signal;
        EXPECT_EQ(quits, 1) << signal;
        // One signal of a kind is handled; the next would act as it always does.
        struct sigaction now {};
        sigaction(signal, nullptr, &now);
        EXPECT_EQ(now.sa_handler, SIG_DFL) << signal;
    }
    Host::Reset();
}

}  // namespace
