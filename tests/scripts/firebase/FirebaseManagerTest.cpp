// Firebase's start-up chain on the simulated SDK: dependency check, token, fetch and activation,
// then readiness; the messaging tokens; and remote records reaching the configuration loader.

#include <gtest/gtest.h>

#include <string>

#include "libs/admin/Logs.h"
#include "libs/json/JsonUtils.h"
#include "scripts/core/Cfg.h"
#include "scripts/firebase/FirebaseManager.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/scheme/SupportConfigData.h"
#include "sdk/firebase/SimulatedFirebase.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestFolder.h"
#include "tests/support/frame/FrameDriver.h"

namespace Game {
namespace {

class FirebaseManagerTest : public ::testing::Test {
protected:
    // The tests below use Profile::settings->data with no null check, so the settings have to be
    // loaded here, and the folder's store is opened before that load.
    FirebaseManagerTest() {
        folder.OpenStore();
        Profile::LoadSettings();
    }

    static Sdk::SimulatedFirebase& Firebase() { return Sdk::SimulatedFirebase::Shared(); }

    // Init, then frames until ready (or the limit).
    bool InitAndWait(int frames = 30) {
        // The handler counts on the fixture itself, so handlerRuns adds up over repeated calls
        // within one test and nothing here sets it back to zero. StepUntil gives false when the
        // frames run out first, which the tests of a stuck chain rely on.
        FirebaseManager::Init([this] { ++handlerRuns; });
        return driver.StepUntil([] { return FirebaseManager::isReady; }, frames);
    }

    TestSupport::FrameDriver driver;
    TestSupport::TestFolder folder;
    int handlerRuns = 0;
};

TEST_F(FirebaseManagerTest, TheChainRunsInOrderAndTheHandlerOnce) {
    TestSupport::LogCapture log;
    ASSERT_TRUE(InitAndWait());
    // Five more frames after readiness give a second run of the handler time to show up in the
    // count.
    driver.StepFrames(5);
    EXPECT_EQ(handlerRuns, 1);
    // The whole list is compared, so an extra, missing or reordered SDK call fails here, not just
    // a wrong first or last one.
    EXPECT_EQ(
        Firebase().Calls().Names(),
        (std::vector<std::string>{"SetAnalyticsUserId", "CheckAndFixDependencies", "GetInstallationToken",
                                  "FetchRemoteConfig", "ActivateRemoteConfig"}));
    EXPECT_EQ(Firebase().Calls().Last("GetInstallationToken")->parameters["forceRefresh"], false);
    std::vector<std::string> firebaseLines;
    // Lines of other modules are dropped first, so the exact comparison below depends on the
    // chain's own messages and their order alone.
    for (const auto& line : log.Lines()) {
        if (line.text.starts_with("[Firebase]"))
            firebaseLines.push_back(line.text);
    }
    EXPECT_EQ(firebaseLines,
              (std::vector<std::string>{"[Firebase] WhenTokenReceived", "[Firebase] WhenFetchResult",
                                        "[Firebase] remote configs activated"}));
    // The dependency check has to run on a thread other than the one that steps the frames.
    EXPECT_NE(Firebase().DependencyCheckThread(), std::this_thread::get_id());
}

TEST_F(FirebaseManagerTest, TheCacheIsBypassedInDebugOnly) {
    for (const bool debug : {false, true}) {
        // Both the simulated SDK and the manager start afresh, so the second pass waits for its
        // own chain and its own recorded fetch. The debug flag is set before Init because the
        // chain reads it on the way to the fetch.
        Firebase().Reset();
        FirebaseManager::Reset();
        Profile::settings->data->debug = debug;
        ASSERT_TRUE(InitAndWait());
        // Outside debug the cache lasts 12 * 3600 = 43200 seconds; in debug the expiration is 0,
        // so a fetch does not settle for cached values.
        EXPECT_EQ(Firebase().Calls().Last("FetchRemoteConfig")->parameters["cacheExpirationSeconds"],
                  debug ? 0.0 : 12 * 3600.0)
            << "debug " << debug;
    }
}

TEST_F(FirebaseManagerTest, AFailedDependencyCheckNeverGetsReady) {
    Sdk::FirebaseScript script;
    script.dependencies = Sdk::DependencyStatus::UnavailableMissing;
    Firebase().SetScript(script);
    // 120 frames is four times the usual limit, which leaves room for a late readiness to be
    // noticed.
    EXPECT_FALSE(InitAndWait(120));
    EXPECT_EQ(handlerRuns, 0);
    // The chain stops at its first step: neither the token nor the fetch is asked for.
    EXPECT_EQ(Firebase().Calls().Count("GetInstallationToken"), 0);
    EXPECT_EQ(Firebase().Calls().Count("FetchRemoteConfig"), 0);
}

TEST_F(FirebaseManagerTest, AFailedTokenRequestKeepsTheStoredTokenAndStillFetches) {
    for (const Sdk::TaskStatus status : {Sdk::TaskStatus::Canceled, Sdk::TaskStatus::Faulted}) {
        Firebase().Reset();
        FirebaseManager::Reset();
        // A known token is stored before the chain starts, so finding "kept" afterwards shows that
        // the failed request wrote nothing over it.
        Profile::settings->SetFirebaseToken(std::string("kept"));
        Sdk::FirebaseScript script;
        script.installationToken = status;
        // The script goes in after Reset and before Init, so that this pass runs with its own
        // token status.
        Firebase().SetScript(script);
        ASSERT_TRUE(InitAndWait());
        EXPECT_EQ(Profile::settings->data->firebaseToken, "kept");
        EXPECT_EQ(Firebase().Calls().Count("FetchRemoteConfig"), 1);
    }
}

TEST_F(FirebaseManagerTest, AFetchThatNeverAnswersNeverGetsReadyAndAFailedOneStillActivates) {
    Sdk::FirebaseScript script;
    script.fetch.reset();  // never answers, so nothing was fetched
    Firebase().SetScript(script);
    EXPECT_FALSE(InitAndWait());
    // The same script object now answers with a failure. It is handed over again after both
    // resets, and readiness is then expected within the usual 30 frames.
    script.fetch = Sdk::TaskStatus::Faulted;
    Firebase().Reset();
    FirebaseManager::Reset();
    Firebase().SetScript(script);
    ASSERT_TRUE(InitAndWait());
    // A failed fetch still leaves fetch information, so the stored values are activated.
    EXPECT_EQ(Firebase().Calls().Count("ActivateRemoteConfig"), 1);
}

TEST_F(FirebaseManagerTest, TokensAreStoredAndNeverLogged) {
    VardixGames::Admin::Logs::Init(true, 100);
    TestSupport::LogCapture log;
    ASSERT_TRUE(InitAndWait());
    // The token is copied because the messaging token later takes its place in the same settings
    // field.
    const std::string installationToken = Profile::settings->data->firebaseToken.value_or("");
    // An empty token would make the search below useless: find("") gives position 0 in any line,
    // so the checks would fail without a leak.
    ASSERT_FALSE(installationToken.empty());
    FirebaseManager::SubscribeFirebaseMessaging();
    driver.StepFrames(3);
    const std::string messagingToken = Profile::settings->data->firebaseToken.value_or("");
    EXPECT_NE(messagingToken, installationToken);
    Firebase().DeliverMessage({"sender-7", "m1", {}});
    driver.StepFrames(2);
    // The messages themselves must be logged, which keeps the search for tokens from passing
    // merely because nothing was written.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Log, "[Firebase] Received Registration Token: "));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Log, "[Firebase] Received a new message from: sender-7"));
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find(installationToken), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(messagingToken), std::string::npos) << line.text;
    }
}

TEST_F(FirebaseManagerTest, ARemoteRecordWithAHigherVersionServes) {
    // The remote values are in place before the chain runs, yet the first read still gets the
    // local address. The second read, after activation, gets the remote record with version 2.
    Firebase().SetRemoteValues(
        {{"support", R"({"emailAddress":"remote@example.com","version":2})"}, {"stats", R"({"version":0})"}});
    using VardixGames::Json::JsonUtils;
    EXPECT_EQ(JsonUtils::FromFirebaseOrConfig<Scheme::SupportConfigData>("support", "Configs")->emailAddress,
              "support@example.com");
    ASSERT_TRUE(InitAndWait());
    EXPECT_EQ(JsonUtils::FromFirebaseOrConfig<Scheme::SupportConfigData>("support", "Configs")->emailAddress,
              "remote@example.com");
}

}  // namespace
}  // namespace Game
