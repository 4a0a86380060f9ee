// The game's A/B tests on a loaded profile: the rule tables, remote activation, what a group
// changes in the configuration, and the start-ups that restore, start and stop tests.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/res/Resources.h"
#include "libs/ab/AB.h"
#include "libs/json/JsonUtils.h"
#include "libs/json/RemoteConfigSource.h"
#include "scripts/ab/AbTest.h"
#include "scripts/ab/ExampleGameTest.h"
#include "scripts/ab/StartBalanceTest.h"
#include "scripts/core/Application.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/profile/ProfileTests.h"
#include "scripts/scheme/ActiveAbTestsData.h"
#include "scripts/scheme/LevelReplacementData.h"
#include "scripts/stats/TestStartedEvent.h"
#include "scripts/stats/TestStoppedEvent.h"
#include "tests/scripts/profile/ProfileTest.h"
#include "tests/support/LogCapture.h"

namespace Game {
namespace {

using VardixGames::AB::AB;
using VardixGames::Json::JsonUtils;

// Plays start-ups of the A/B registry and checks which tests end up active or completed, and in
// which group. JSON snippets become test records and remote switch lists. StartUp hands the
// records and the state saved in the profile to a reset registry, then writes the outcome back, so
// Relaunch followed by another StartUp stands for the next process. The registry, Cfg and Profile
// are static, so a case that depends on the remote list sets it before StartUp and sets it again
// after Relaunch. Delayed events reach the logs only when Step moves time on.
Scheme::AbTestData TestRecord(const std::string& json) {
    return *JsonUtils::FromJsonString<Scheme::AbTestData>(json);
}

// The parse result is dereferenced unchecked, so the text passed in has to be a valid record.
Scheme::ActiveAbTestsData ActiveRecord(const std::string& json) {
    return *JsonUtils::FromJsonString<Scheme::ActiveAbTestsData>(json);
}

class AbTestsTest : public ProfileTest {
protected:
    AbTestsTest() {
        Cfg::activeAbTests.emplace();
        VardixGames::Json::RemoteConfigSource::Set(
            VardixGames::Json::RemoteConfigSource::Getter([this](std::string_view key) {
                // The map is searched when the getter is called, so a case can change a value
                // after construction. An unknown key reads as an empty string.
                auto it = remote.find(std::string(key));
                return it != remote.end() ? it->second : std::string();
            }));
        LoadProfile();
        // Both handlers write kind, id and group into one string, so a single comparison of the
        // log checks the events and their order.
        VardixGames::Core::Stats::Add<TestStartedEvent>(
            Engine::Delegate<void(const TestStartedEvent&)>([this](const TestStartedEvent& e) {
                busEvents.push_back("started " + e.id + ":" + std::to_string(e.abGroup));
            }));
        VardixGames::Core::Stats::Add<TestStoppedEvent>(
            Engine::Delegate<void(const TestStoppedEvent&)>([this](const TestStoppedEvent& e) {
                busEvents.push_back("stopped " + e.id + ":" + std::to_string(e.abGroup));
            }));
    }

    // Replaces the whole record, so a force-stop list set earlier is dropped and the active list
    // is worked out afresh.
    static void SwitchOn(const std::string& listJson) {
        Cfg::activeAbTests = ActiveRecord(R"({"list":)" + listJson + R"(,"version":1})");
    }

    // One start-up of the tests as the preloader runs it, on a fresh registry (a new process).
    void StartUp(const std::vector<std::string>& records, bool balanceTest = false) {
        // Embedding comes between Reset and Init: Reset clears the tests of the last run, and Init
        // decides over those registered by then. The order of the records matters, since
        // NotActiveTest sees the tests started before its own.
        AB::Reset();
        for (const std::string& json : records)
            AB::EmbedTest(TestRecord(json).GetTest());
        if (balanceTest)
            AB::EmbedTest(std::make_unique<StartBalanceTest>());
        // This is a reference into the live profile, the same data SetTestStates updates below.
        // Init therefore has to read the saved lists before the new states are written over them.
        const Scheme::ProfileTestsData& saved = *Profile::tests->data;
        AB::Init(*saved.activeTests, *saved.completedTests, &*Cfg::activeAbTests->forceStopped);
        Profile::tests->SetTestStates(AB::GetActiveTests(), AB::GetCompletedTests());
    }

    static std::string Saved() {
        Profile::tests->SaveLocal();
        return Stored("tests");
    }

    std::map<std::string, std::string> remote;
    std::vector<std::string> busEvents;
};

// Asks StartRequirements directly on a test built for the row, without a start-up. All rules of a
// list must hold: at level 3 IsLevelOrMore 2 passes, but the language rule for ru does not, so the
// row expects false. An unknown rule name counts as not met.
TEST_F(AbTestsTest, StartRules) {
    struct Case {
        const char* rules;
        std::int32_t level;
        bool firstSession;
        bool expected;
    };
    SwitchOn(R"([{"name":"t"}])");
    AB::EmbedTest(TestRecord(R"({"id":"running"})").GetTest());
    // Marked active by hand because Init is not called here. It makes NotActiveTest fail for
    // "running", while "other" is not registered and passes.
    AB::GetTest("running")->isActive = true;
    // The level rows sit on the boundary: with value 5, IsLevelOrMore accepts 5 and refuses 4, and
    // IsLevelLessThan does the reverse.
    const Case cases[] = {
        {"[]", 1, false, true},
        {R"([{"rule":"IsFirstSession"}])", 1, true, true},
        {R"([{"rule":"IsFirstSession"}])", 1, false, false},
        {R"([{"rule":"IsRemoteActive"}])", 1, false, true},
        {R"([{"rule":"IsLevelOrMore","value":5}])", 5, false, true},
        {R"([{"rule":"IsLevelOrMore","value":5}])", 4, false, false},
        {R"([{"rule":"IsLevelLessThan","value":5}])", 4, false, true},
        {R"([{"rule":"IsLevelLessThan","value":5}])", 5, false, false},
        {R"([{"rule":"NotActiveTest","id":"running"}])", 1, false, false},
        {R"([{"rule":"NotActiveTest","id":"other"}])", 1, false, true},
        {R"([{"rule":"IsLanguage","id":"en"}])", 1, false, true},
        {R"([{"rule":"IsLanguage","id":"ru"}])", 1, false, false},
        {R"([{"rule":"IsSomethingElse"}])", 1, false, false},
        {R"([{"rule":"IsLevelOrMore","value":2},{"rule":"IsLanguage","id":"ru"}])", 3, false, false},
    };
    for (const Case& c : cases) {
        Profile::levels->data->currentLevel = c.level;
        Application::isFirstSession = c.firstSession;
        AbTest test(TestRecord(std::string(R"({"id":"t","start":)") + c.rules + "}"));
        EXPECT_EQ(test.StartRequirements(), c.expected) << c.rules << " at level " << c.level;
    }
    Application::isFirstSession = false;
    // The record has no start rules, which alone would let it start, so the refusal comes from
    // minVersion. The version is checked apart from the rule list.
    EXPECT_FALSE(AbTest(TestRecord(R"({"id":"t","minVersion":2})")).StartRequirements());
}

// All stop rules must hold too: after 4 days the elapsed rule for 3 days passes, but the test is
// still remotely active, so it goes on. Unlike in the start table, an unknown rule counts as met.
// An empty list also means stop.
TEST_F(AbTestsTest, StopRules) {
    struct Case {
        const char* rules;
        bool remoteActive;
        double daysSinceStart;
        bool expected;
    };
    // The elapsed time must be greater than the value: exactly 3 days is not enough for value 3,
    // and 3.001 is.
    const Case cases[] = {
        {"[]", false, 0, true},
        {R"([{"rule":"!IsRemoteActive"}])", true, 0, false},
        {R"([{"rule":"!IsRemoteActive"}])", false, 0, true},
        {R"([{"rule":"IsTimeFromStartElapsed","value":3}])", false, 3, false},
        {R"([{"rule":"IsTimeFromStartElapsed","value":3}])", false, 3.001, true},
        {R"([{"rule":"IsSomethingElse"}])", false, 0, true},
        {R"([{"rule":"IsTimeFromStartElapsed","value":3},{"rule":"!IsRemoteActive"}])", true, 4, false},
    };
    // Taken once, before the rows move the clock. Each row sets the clock from this moment, so the
    // days do not add up from row to row.
    const Engine::DateTime start = Engine::Clock::UtcNow();
    for (const Case& c : cases) {
        SwitchOn(c.remoteActive ? R"([{"name":"t"}])" : "[]");
        Profile::tests->GetTestData("t").startTime = start;
        clock.SetUtcNow(start + Engine::TimeSpan::FromDays(c.daysSinceStart));
        AbTest test(TestRecord(std::string(R"({"id":"t","stop":)") + c.rules + "}"));
        EXPECT_EQ(test.StopRequirements(), c.expected) << c.rules << " after " << c.daysSinceStart << " days";
    }
}

// A missing rooms or platforms key leaves an entry open, while null or an empty string matches
// nothing. Rooms "12" lets in room 1 but not room 3.
TEST_F(AbTestsTest, RemoteActivationByRoomAndPlatform) {
    struct Case {
        const char* list;
        std::int32_t room;
        const char* firebaseRoom;
        std::vector<std::string> expected;
    };
    // Room -1 makes the record use the remote "room" value: "7" matches rooms "7" and "8" does
    // not. In the last row "a" qualifies twice but is listed once, and "b" drops out because it
    // wants room 5.
    const Case cases[] = {
        {R"([{"name":"a"}])", 1, "", {"a"}},
        {R"([{"name":"a","rooms":"12"}])", 1, "", {"a"}},
        {R"([{"name":"a","rooms":"12"}])", 3, "", {}},
        {R"([{"name":"a","rooms":""}])", 1, "", {}},
        {R"([{"name":"a","rooms":null}])", 1, "", {}},
        {R"([{"name":"a","platforms":null}])", 1, "", {}},
        {R"([{"name":"a","platforms":""}])", 1, "", {}},
        {R"([{"name":"a","platforms":"ios,android"}])", 1, "", {"a"}},
        {R"([{"name":"a","platforms":"ios"}])", 1, "", {}},
        {R"([{"name":"a","rooms":"7"}])", -1, "7", {"a"}},
        {R"([{"name":"a","rooms":"7"}])", -1, "8", {}},
        {R"([{"name":"a"},{"name":"b","rooms":"5"},{"name":"a","rooms":"1"}])", 1, "", {"a"}},
    };
    for (const Case& c : cases) {
        remote["room"] = c.firebaseRoom;
        // A new record for each row, since a record keeps the active list it first worked out.
        const Scheme::ActiveAbTestsData record = ActiveRecord(std::string(R"({"list":)") + c.list + "}");
        EXPECT_EQ(record.GetActiveTests(c.room), c.expected) << c.list << " for room " << c.room;
    }
}

TEST_F(AbTestsTest, TheActiveListIsWorkedOutOncePerRecord) {
    remote["room"] = "7";
    const Scheme::ActiveAbTestsData record = ActiveRecord(R"({"list":[{"name":"a","rooms":"7"}]})");
    EXPECT_TRUE(record.IsTestActivatedRemotely("a", -1));
    // The room no longer matches, yet the same record still answers from the list it made for room
    // 7. Only the new record below, parsed from the same text, sees room 8.
    remote["room"] = "8";
    EXPECT_TRUE(record.IsTestActivatedRemotely("a", -1));
    EXPECT_FALSE(ActiveRecord(R"({"list":[{"name":"a","rooms":"7"}]})").IsTestActivatedRemotely("a", -1));
}

// Keeps the order of the registry's list, so comparisons with the result check order as well as
// membership.
std::vector<std::string> Ids(const std::vector<const VardixGames::AB::ABTest*>& tests) {
    std::vector<std::string> ids;
    for (const auto* test : tests)
        ids.push_back(test->GetId());
    return ids;
}

// Three start-ups in a row: the first starts the test, the second completes it because an empty
// stop list is already met, and the third leaves it completed. Weights 0 and 100 make group 1
// certain.
TEST_F(AbTestsTest, AnEmptyStopListRunsForOneStartUpAndACompletedTestNeverRestarts) {
    const std::string once = R"({"id":"once","groups":[{"weight":0},{"weight":100}]})";
    StartUp({once});
    EXPECT_EQ(Ids(AB::GetActiveTests()), std::vector<std::string>{"once"});
    Relaunch();
    StartUp({once});
    EXPECT_EQ(Ids(AB::GetCompletedTests()), std::vector<std::string>{"once"});
    Step(1.0);
    // The first run was relaunched before its second had passed, so no start event is in the log,
    // only the stop.
    EXPECT_EQ(busEvents, (std::vector<std::string>{"stopped once:1"}));
    Relaunch();
    StartUp({once});
    EXPECT_TRUE(AB::GetActiveTests().empty());
    EXPECT_EQ(*Profile::tests->data->completedTests, std::vector<std::string>{"once"});
    // A completed test keeps its id in the completed list, but its own data entry is gone.
    EXPECT_TRUE(Profile::tests->data->testsData->empty());
}

// With equal weights the group is a draw, so the case compares with the group of the first run
// instead of a fixed number. If each restart drew again, three runs would still agree by chance
// one time in eight.
TEST_F(AbTestsTest, GroupsHoldAcrossRestartsUntilTheRemoteSwitchIsOff) {
    const std::string remoteTest =
        R"({"id":"r","start":[{"rule":"IsRemoteActive"}],"stop":[{"rule":"!IsRemoteActive"}],)"
        R"("groups":[{"weight":50},{"weight":50}]})";
    SwitchOn(R"([{"name":"r"}])");
    StartUp({remoteTest});
    const std::int32_t group = AB::GetTest("r")->abGroup;
    for (int run = 0; run < 3; ++run) {
        Relaunch();
        SwitchOn(R"([{"name":"r"}])");
        StartUp({remoteTest});
        // Has to stop the case on failure, because the next line dereferences the test.
        ASSERT_EQ(Ids(AB::GetActiveTests()), std::vector<std::string>{"r"});
        EXPECT_EQ(AB::GetTest("r")->abGroup, group);
    }
    Relaunch();
    SwitchOn("[]");
    // With the list empty, !IsRemoteActive holds and the running test completes.
    StartUp({remoteTest});
    EXPECT_EQ(Ids(AB::GetCompletedTests()), std::vector<std::string>{"r"});
}

// The entry's abGroup 2 beats both the weights, which give everything to group 0, and rooms and
// platforms that match nothing.
TEST_F(AbTestsTest, AForcedGroupWinsWhateverTheEntrysRoomsAndAForceStopIsForGood) {
    const std::string forced = R"({"id":"f","stop":[{"rule":"IsTimeFromStartElapsed","value":9}],)"
                               R"("groups":[{"weight":100},{"weight":0},{"weight":0}]})";
    SwitchOn(R"([{"name":"f","rooms":"none","platforms":"none","abGroup":2}])");
    StartUp({forced});
    EXPECT_EQ(AB::GetTest("f")->abGroup, 2);
    Relaunch();
    // The nine days have not passed, so the stop rule does not hold and only the force-stop list
    // can end the test here.
    Cfg::activeAbTests = ActiveRecord(R"({"forceStopped":["f"]})");
    StartUp({forced});
    EXPECT_EQ(Ids(AB::GetCompletedTests()), std::vector<std::string>{"f"});
    Relaunch();
    // The force-stop list is gone again, but the completed state saved in the profile still keeps
    // the test from starting.
    Cfg::activeAbTests.emplace();
    StartUp({forced});
    EXPECT_TRUE(AB::GetActiveTests().empty());
}

// "first" is embedded and started before "second" is judged, so the rule of "second" already fails
// in this very start-up.
TEST_F(AbTestsTest, NotActiveTestSeesTestsStartedEarlierInTheSameStartUp) {
    StartUp({R"({"id":"first"})", R"({"id":"second","start":[{"rule":"NotActiveTest","id":"first"}]})"});
    EXPECT_EQ(Ids(AB::GetActiveTests()), std::vector<std::string>{"first"});
}

TEST_F(AbTestsTest, EventsFollowASecondLater) {
    StartUp({R"({"id":"e","groups":[{"weight":0},{"weight":100}]})"});
    // Nothing may arrive during the start-up itself; both logs fill only once the second has
    // passed.
    EXPECT_TRUE(busEvents.empty());
    EXPECT_TRUE(vardixEvents.empty());
    Step(1.0);
    EXPECT_EQ(busEvents, (std::vector<std::string>{"started e:1"}));
    EXPECT_EQ(vardixEvents, (std::vector<std::string>{"ab_test_start", "ab_test_going"}));
}

TEST_F(AbTestsTest, TheGroupSwapsTheConfigurationRecordItNames) {
    const auto shipped = JsonUtils::LoadResource<Scheme::ProfileData>("Configs/profile_start_balance_new");
    // Without this check a resource that failed to load would equal the emptied Cfg::profile, and
    // the row that expects a swap would pass for nothing.
    ASSERT_TRUE(shipped);
    struct Case {
        std::int32_t group;
        bool swapped;
    };
    // Only group 1 names a configuration that loads. Group 0 names one that does not exist, 2 is
    // past the end of the two groups, and -1 is no group; these three must leave the record alone.
    for (const Case& c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
        // Emptied for each row, so a swap made by an earlier row cannot be taken for this one's.
        Cfg::profile.reset();
        AbTest test(TestRecord(R"({"id":"p","cfg":"profile","groups":[{"cfg":"nothing_here"},)"
                               R"({"cfg":"profile_start_balance_new"}]})"));
        test.abGroup = c.group;
        test.Activate();
        EXPECT_EQ(Cfg::profile == shipped, c.swapped) << "group " << c.group;
    }
}

TEST_F(AbTestsTest, TheBalanceTestGivesANewPlayerItsStockOnlyInTheRunItStarts) {
    const auto shipped = JsonUtils::LoadResource<Scheme::ProfileData>("Configs/profile_start_balance_new");
    SwitchOn(R"([{"name":"start_balance_new","abGroup":1}])");
    StartUp({}, true);
    ASSERT_EQ(Cfg::profile, shipped);
    EXPECT_EQ(Profile::items->GetCount(ProfileItems::Coins), shipped->startCoins);

    // Moves the balance away from the starting stock, so a second grant, or a reset to that stock,
    // would show after the relaunch.
    Profile::items->AccrueItem(ProfileItems::Coins, 500, BalanceChangeSource{});
    const std::int32_t coins = Profile::items->GetCount(ProfileItems::Coins);
    Relaunch();
    SwitchOn(R"([{"name":"start_balance_new","abGroup":1}])");
    StartUp({}, true);
    EXPECT_EQ(Profile::items->GetCount(ProfileItems::Coins), coins);
    // The configuration is swapped again in the later run; only the gift of coins is limited to
    // the first.
    EXPECT_EQ(Cfg::profile, shipped);
}

TEST_F(AbTestsTest, TheBalanceTestKeepsTheProfileRecordWhenItsGroupLoadsNothing) {
    SwitchOn(R"([{"name":"start_balance_new","abGroup":1}])");
    // A copy of the value, taken before the start-up, because Cfg::profile is the very record a
    // group may replace.
    const Scheme::ProfileData before = *Cfg::profile;
    Engine::Resources::SetAssetsRoot(folder.Path());  // nothing ships there
    StartUp({}, true);
    // Shows that the test did start, so the unchanged record below is due to the failed load and
    // not to a test that never ran.
    ASSERT_EQ(Ids(AB::GetActiveTests()), std::vector<std::string>{"start_balance_new"});
    ASSERT_TRUE(Cfg::profile);
    EXPECT_EQ(*Cfg::profile, before);
}

TEST_F(AbTestsTest, ALanguageChangeKeepsTheGroupsConfigurationWithoutNewEvents) {
    Cfg::Init(false);
    SwitchOn(R"([{"name":"p"}])");
    const auto shipped = JsonUtils::LoadResource<Scheme::ProfileData>("Configs/profile_start_balance_new");
    StartUp(
        {R"({"id":"p","cfg":"profile","groups":[{"weight":0},{"weight":100,"cfg":"profile_start_balance_new"}]})"});
    // The hook has to be set before the language change, since it puts the active group's
    // configuration back without starting the test again.
    ProfileSettings::reapplyTests = &GameTest::ReapplyActiveConfigs;
    ASSERT_EQ(Cfg::profile, shipped);
    Step(1.0);
    // Copied after the first second, when the start-up's own events are already in. The two
    // seconds stepped later outlast the delay, so a repeated event would be seen.
    const auto events = vardixEvents;

    Profile::settings->ChangeLanguage("ru");
    EXPECT_EQ(Cfg::profile, shipped);
    Step(2.0);
    EXPECT_EQ(vardixEvents, events);
}

TEST_F(AbTestsTest, TheExampleTestSwapsTheLevelReplacementsAndReloadsTheLevels) {
    SwitchOn(R"([{"name":"id","abGroup":1}])");
    Profile::levels->data->currentLevel = 20;
    int reloads = 0;
    ProfileSettings::reloadLevels = [&reloads] { ++reloads; };
    AB::EmbedTest(std::make_unique<ExampleGameTest>());
    // Called directly because StartUp has no way to embed this test. There is no saved state, and
    // null stands for no force-stop list.
    AB::Init({}, {}, nullptr);
    ASSERT_EQ(Ids(AB::GetActiveTests()), std::vector<std::string>{"id"});
    EXPECT_EQ(Cfg::replacements,
              JsonUtils::LoadResource<Scheme::LevelReplacementData>("Configs/replacements_lock_card"));
    EXPECT_EQ(reloads, 1);
}

}  // namespace
}  // namespace Game
