#include "sdk/firebase/SimulatedFirebase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/storage/KeyValueStore.h"
#include "sdk/firebase/FirebaseService.h"
#include "tests/support/TestFolder.h"
#include "tests/support/frame/FrameDriver.h"

namespace {

using Sdk::TaskStatus;
using testing::ElementsAre;
using testing::IsEmpty;
namespace fs = std::filesystem;

class SimulatedFirebaseTest : public testing::Test {
protected:
    SimulatedFirebaseTest() {
        folder_.OpenStore();
        valuesFile = folder_.Path() / "remote.json";
        firebase = std::make_unique<Sdk::SimulatedFirebase>(valuesFile);
    }
    ~SimulatedFirebaseTest() override { firebase.reset(); }

    void WriteValues(const std::string& json) { std::ofstream(valuesFile) << json; }

    // Fetches with that cache time and activates, as start-up does.
    void FetchAndActivate(double cacheSeconds) {
        firebase->FetchRemoteConfig(cacheSeconds, [this](TaskStatus s) { Note("fetch " + Name(s)); });
        frames.StepFrame();
        firebase->ActivateRemoteConfig(
            [this](TaskStatus, bool changed) { Note(changed ? "changed" : "same"); });
        frames.StepFrame();
    }

    static std::string Name(TaskStatus status) { return std::string(Sdk::TaskStatusName(status)); }
    void Note(std::string line) { journal.push_back(std::move(line)); }

    TestSupport::FrameDriver frames;
    TestSupport::TestFolder folder_;
    fs::path valuesFile;
    std::unique_ptr<Sdk::SimulatedFirebase> firebase;
    std::vector<std::string> journal;
};

TEST_F(SimulatedFirebaseTest, TheDependencyCheckEndsOffTheMainThreadAndIsHandedBackOnALaterFrame) {
    struct Case {
        Sdk::DependencyStatus status;
        bool answers;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {Sdk::DependencyStatus::Available, true, {"Available"}},
        {Sdk::DependencyStatus::UnavailableMissing, true, {"UnavailableMissing"}},
        {Sdk::DependencyStatus::Available, false, {}},
    };
    const std::thread::id mainThread = std::this_thread::get_id();
    for (const Case& c : cases) {
        journal.clear();
        firebase->Reset();
        Sdk::FirebaseScript script;
        script.dependencies = c.status;
        script.dependencyCheckAnswers = c.answers;
        firebase->SetScript(script);
        std::thread::id answeredOn;
        firebase->CheckAndFixDependencies([&](Sdk::DependencyStatus status) {
            answeredOn = std::this_thread::get_id();
            Note(std::string(Sdk::DependencyStatusName(status)));
        });
        EXPECT_THAT(journal, IsEmpty());
        frames.StepFrames(30);
        EXPECT_EQ(journal, c.expected);
        if (c.answers) {
            EXPECT_EQ(answeredOn, mainThread);
            EXPECT_NE(firebase->DependencyCheckThread(), mainThread);
        }
    }
}

TEST_F(SimulatedFirebaseTest, AnalyticsEventsKeepTheirParameterTypes) {
    firebase->SetAnalyticsUserId("device-1");
    firebase->LogEvent("app_open");
    firebase->LogEvent("ad_impression", {{"ad_platform", "AppLovin"},
                                         {"level", std::int64_t{10}},
                                         {"value", 0.0123},
                                         {"install_date", 1704067200}});
    firebase->RecordException("boom", "at Level.Load");
    EXPECT_THAT(firebase->Calls().Names(),
                ElementsAre("SetAnalyticsUserId", "LogEvent", "LogEvent", "RecordException"));
    const auto& event = firebase->Calls().Calls()[2].parameters;
    EXPECT_EQ(event["name"], "ad_impression");
    EXPECT_TRUE(event["parameters"]["level"].is_number_integer());
    EXPECT_TRUE(event["parameters"]["value"].is_number_float());
    EXPECT_TRUE(event["parameters"]["install_date"].is_number_integer());
    EXPECT_NE(
        firebase->Calls().JsonLines().find(
            R"("parameters":{"name":"ad_impression","parameters":{"ad_platform":"AppLovin","level":10,)"),
        std::string::npos);
    EXPECT_EQ(firebase->Calls().Last("RecordException")->parameters["stackTrace"], "at Level.Load");
}

TEST_F(SimulatedFirebaseTest, RemoteValuesComeFromTheFileOnlyOnceActivated) {
    EXPECT_EQ(firebase->GetRemoteConfigString("bank"), "");
    EXPECT_FALSE(firebase->RemoteConfigInfo().has_value());
    WriteValues(R"({"bank": "{\"packs\":[]}", "room": 3})");
    firebase->FetchRemoteConfig(43200, [this](TaskStatus s) { Note("fetch " + Name(s)); });
    EXPECT_THAT(journal, IsEmpty());
    frames.StepFrame();
    EXPECT_EQ(firebase->GetRemoteConfigString("bank"), "");  // fetched, not active
    ASSERT_TRUE(firebase->RemoteConfigInfo().has_value());
    EXPECT_EQ(firebase->RemoteConfigInfo()->lastFetchStatus, Sdk::FetchStatus::Success);
    firebase->ActivateRemoteConfig([this](TaskStatus, bool changed) { Note(changed ? "changed" : "same"); });
    frames.StepFrame();
    EXPECT_THAT(journal, ElementsAre("fetch Completed", "changed"));
    EXPECT_EQ(firebase->GetRemoteConfigString("bank"), R"({"packs":[]})");
    EXPECT_EQ(firebase->GetRemoteConfigString("room"), "3");
    EXPECT_EQ(firebase->GetRemoteConfigString("missing"), "");
    EXPECT_EQ(firebase->Calls().Calls()[0].parameters["cacheExpirationSeconds"], 43200.0);
}

TEST_F(SimulatedFirebaseTest, AFetchInsideTheCacheTimeKeepsTheCachedValues) {
    WriteValues(R"({"flags": "old"})");
    FetchAndActivate(43200);
    WriteValues(R"({"flags": "new"})");
    frames.StepSeconds(3600);
    FetchAndActivate(43200);
    EXPECT_EQ(firebase->GetRemoteConfigString("flags"), "old");
    FetchAndActivate(0);  // debug mode: no cache
    EXPECT_EQ(firebase->GetRemoteConfigString("flags"), "new");
    EXPECT_THAT(journal, ElementsAre("fetch Completed", "changed", "fetch Completed", "same",
                                     "fetch Completed", "changed"));
}

TEST_F(SimulatedFirebaseTest, ActivatedValuesAndTheInstallationIdOutliveARestart) {
    WriteValues(R"({"profile": "remote"})");
    FetchAndActivate(43200);
    std::string firstId;
    firebase->GetInstallationId([&](TaskStatus, const std::string& id) { firstId = id; });
    frames.StepFrame();
    ASSERT_EQ(firstId.size(), 22u);

    firebase = std::make_unique<Sdk::SimulatedFirebase>(valuesFile);
    EXPECT_EQ(firebase->GetRemoteConfigString("profile"), "remote");
    std::string secondId;
    firebase->GetInstallationId([&](TaskStatus, const std::string& id) { secondId = id; });
    frames.StepFrame();
    EXPECT_EQ(secondId, firstId);
}

TEST_F(SimulatedFirebaseTest, ScriptedFailuresAndTimeOuts) {
    WriteValues(R"({"flags": "first"})");
    FetchAndActivate(0);
    journal.clear();
    Sdk::FirebaseScript script;
    script.installationToken = TaskStatus::Faulted;
    script.fetch = TaskStatus::Faulted;
    firebase->SetScript(script);
    WriteValues(R"({"flags": "second"})");
    firebase->GetInstallationToken(false, [this](TaskStatus s, const std::string& token) {
        Note("token " + Name(s) + (token.empty() ? " none" : " some"));
    });
    FetchAndActivate(0);
    EXPECT_THAT(journal, ElementsAre("token Faulted none", "fetch Faulted", "same"));
    EXPECT_EQ(firebase->RemoteConfigInfo()->lastFetchStatus, Sdk::FetchStatus::Failure);
    EXPECT_EQ(firebase->GetRemoteConfigString("flags"), "first");

    journal.clear();
    script.installationToken.reset();
    script.fetch.reset();
    firebase->SetScript(script);
    firebase->GetInstallationToken(false, [this](TaskStatus, const std::string&) { Note("token"); });
    firebase->FetchRemoteConfig(0, [this](TaskStatus) { Note("fetch"); });
    frames.StepSeconds(60);
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(SimulatedFirebaseTest, TheMessagingTokenArrivesOnceRegistrationAndAListenerAreSet) {
    std::string token;
    Sdk::MessagingEvents events;
    events.tokenReceived = [&](const std::string& t) {
        token = t;
        Note("token");
    };
    events.messageReceived = [&](const Sdk::RemoteMessage& m) { Note("message from " + m.from); };
    firebase->SetMessagingListener(events);
    frames.StepFrame();
    EXPECT_THAT(journal, IsEmpty());
    firebase->SetTokenRegistrationOnInitEnabled(true);
    EXPECT_THAT(journal, IsEmpty());
    frames.StepFrames(3);
    firebase->DeliverMessage({"sender-7", "m1", {}});
    frames.StepFrame();
    EXPECT_THAT(journal, ElementsAre("token", "message from sender-7"));
    ASSERT_FALSE(token.empty());
    EXPECT_EQ(firebase->Calls().JsonLines().find(token), std::string::npos);
}

TEST_F(SimulatedFirebaseTest, TheGameReachesTheSharedFirebaseUnlessAnotherIsInstalled) {
    EXPECT_EQ(&Sdk::FirebaseService::Current(), &Sdk::SimulatedFirebase::Shared());
    Sdk::FirebaseService::Use(firebase.get());
    EXPECT_EQ(&Sdk::FirebaseService::Current(), firebase.get());
    Sdk::FirebaseService::Use(nullptr);
}

}  // namespace
