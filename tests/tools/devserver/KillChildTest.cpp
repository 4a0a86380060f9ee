/*
 * Kills a real game process with SIGKILL at a chosen step of a purchase, then checks that the next
 * start on the same folder ends with one grant. The parent test runs its own binary again with a
 * filter for the child test and passes folder, server URL and step in environment variables. The
 * server lives in the parent and so outlasts the child, and the coin count from before the
 * purchase crosses over in a file.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "libs/iap/IAP.h"
#include "sdk/store/SimulatedStore.h"
#include "tests/support/TestFolder.h"
#include "tests/tools/devserver/BillingFixture.h"

// POSIX leaves this declaration to the program; passing it to posix_spawn is what carries the
// variables set below to the child.
extern char** environ;

namespace {

using BillingTests::GameSide;
using BillingTests::ServerSide;
using VardixGames::IAP::IAP;

constexpr int Completed = 2;

// An unset variable reads as empty text, which is how the child notices that it was started
// without its parent.
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// SIGKILL cannot be caught, so no destructor or exit handler gets to save anything. The abort
// keeps the promise of not returning.
[[noreturn]] void Die() {
    raise(SIGKILL);
    std::abort();
}

// Runs only as the child of the test below: buys one pack and is killed at the named step.
TEST(KillChild, DISABLED_BuysAndIsKilledAtTheStep) {
    const std::filesystem::path folder = Variable("WC_KILL_FOLDER");
    const std::string step = Variable("WC_KILL_STEP");
    ASSERT_FALSE(folder.empty());
    GameSide game(folder, Variable("WC_KILL_BILLING_URL"));
    game.Boot();
    // The stream closes within this statement, so the number has left the process before any kill.
    std::ofstream(folder / "coins-before") << game.Coins();
    // One event serves two steps: a handler put first dies before the game's own handler grants,
    // and one added last dies after it.
    if (step == "before the grant")
        IAP::onPurchaseSuccess.AddFirst([](const VardixGames::IAP::IAPPayment&) { Die(); });
    if (step == "after the grant")
        IAP::onPurchaseSuccess.Add([](const VardixGames::IAP::IAPPayment&) { Die(); });
    Game::IAPManager::BuyProduct(*Game::Cfg::bank->GetPackData("gold1"));
    const std::filesystem::path ledger = folder / "billing-ledger.json";
    for (int frame = 0; frame < 2000; ++frame) {
        Engine::HttpClient::Wait(5);
        game.Driver().StepFrame();
        const auto& entries = Sdk::SimulatedStore::Shared().Ledger();
        if (step == "after the confirmation" && !entries.empty() &&
            entries.back().state == Sdk::TransactionState::Consumed)
            Die();
        // The ledger is read afresh every frame. If it is absent or the text is not there yet, the
        // next frame tries again; the search relies on one space after the colon.
        std::ifstream in(ledger);
        if (step == "after the completion" && in &&
            std::string(std::istreambuf_iterator<char>(in), {}).find("\"status\": 2") != std::string::npos)
            Die();
    }
    // A child that gets here exits without a signal, which RunChild reports as -1.
    FAIL() << "the step " << step << " never came";
}

int RunChild(const std::filesystem::path& folder, const std::string& url, const std::string& step) {
    setenv("WC_KILL_FOLDER", folder.c_str(), 1);
    setenv("WC_KILL_BILLING_URL", url.c_str(), 1);
    setenv("WC_KILL_STEP", step.c_str(), 1);
    // On Linux this link leads to the running binary, so no path has to be configured.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=KillChild.DISABLED_BuysAndIsKilledAtTheStep";
    std::string disabled = "--gtest_also_run_disabled_tests";
    char* argv[] = {const_cast<char*>(self.c_str()), filter.data(), disabled.data(), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, self.c_str(), nullptr, nullptr, argv, environ);
    // The child has its own copy by now, and clearing these keeps them from reaching later tests
    // in this process.
    unsetenv("WC_KILL_FOLDER");
    unsetenv("WC_KILL_BILLING_URL");
    unsetenv("WC_KILL_STEP");
    if (spawned != 0)
        return -1;
    int status = 0;
    waitpid(child, &status, 0);
    // Gives the number of the signal that ended the child, or -1 if it exited by itself.
    return WIFSIGNALED(status) ? WTERMSIG(status) : -1;
}

TEST(KillChildTest, AGameKilledAtAnyStepOfAPurchaseGrantsItExactlyOnceAfterARestart) {
    for (const char* step :
         {"before the grant", "after the grant", "after the confirmation", "after the completion"}) {
        SCOPED_TRACE(step);
        TestSupport::TestFolder folder;
        ServerSide server(folder.Path());
        ASSERT_EQ(RunChild(folder.Path(), server.Url(), step), SIGKILL);

        GameSide game(folder.Path(), server.Url());
        game.Boot();
        game.Settle();
        // The boot may already have finished the purchase; a restore on top of it must not grant
        // again.
        Game::IAPManager::RestorePurchases();
        game.Settle();
        int before = 0;
        std::ifstream(folder.Path() / "coins-before") >> before;
        EXPECT_EQ(game.Coins(), before + 1000);
        EXPECT_EQ(game.History(), 1u);
        EXPECT_EQ(Sdk::SimulatedStore::Shared().Ledger().back().state, Sdk::TransactionState::Consumed);
        if (std::string(step) != "after the confirmation") {
            // The completion of a confirmed purchase may have been cut off with the game.
            EXPECT_EQ(server.Statuses(), std::vector<int>{Completed});
        }
    }
}

}  // namespace
