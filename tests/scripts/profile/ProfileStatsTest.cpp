#include <gtest/gtest.h>

#include <cctype>

#include "scripts/profile/ProfileSettings.h"
#include "scripts/profile/ProfileStats.h"
#include "scripts/profile/ProfileTests.h"
#include "tests/scripts/profile/ProfileTest.h"

namespace Game {
namespace {

class FakeTest : public VardixGames::AB::ABTest {
public:
    FakeTest(std::string id, std::int32_t group) : id_(std::move(id)) { abGroup = group; }
    std::string GetId() const override { return id_; }
    bool StartRequirements() override { return false; }
    bool StopRequirements() override { return false; }
    void Start() override {}
    void Activate() override {}
    void Stop() override {}
    VardixGames::Core::WeightList<std::int32_t> GetGroups() override { return {}; }

private:
    std::string id_;
};

TEST_F(ProfileTest, EachLaunchCountsASessionAndTheUniqueIdBecomesThePlayerId) {
    LoadProfile();
    const auto& stats = *Profile::stats->data;
    ASSERT_TRUE(stats.uniqueHash.has_value());
    EXPECT_EQ(stats.uniqueHash->size(), 8u);
    for (char c : *stats.uniqueHash) {
        EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << *stats.uniqueHash;
    }
    EXPECT_EQ(stats.sessionId, 1);
    EXPECT_EQ(stats.installTime, clock.UtcNow());
    EXPECT_EQ(stats.installVersion, "1.2.3");
    EXPECT_EQ(Profile::settings->data->playerId, stats.uniqueHash);

    const std::string hash = *stats.uniqueHash;
    Relaunch();
    EXPECT_EQ(Profile::stats->data->uniqueHash, hash);
    EXPECT_EQ(Profile::stats->data->sessionId, 2);
    Step();
    EXPECT_NE(Stored("settings").find("\"playerId\":\"" + hash + "\""), std::string::npos);
}

TEST_F(ProfileTest, ASessionIsCountedOnlyWhenAskedButAlwaysReported) {
    Profile::stats->IncreaseSession(true);  // before the profile is loaded
    EXPECT_EQ(vardixEvents, std::vector<std::string>{"id_session_increase"});
    LoadProfile();
    Profile::stats->IncreaseSession(false);
    EXPECT_EQ(Profile::stats->data->sessionId, 1);
    Profile::stats->IncreaseSession(true);
    EXPECT_EQ(Profile::stats->data->sessionId, 2);
    EXPECT_EQ(vardixEvents.size(), 3u);
}

TEST_F(ProfileTest, FoundWordsAreCountedByTheirUtf16Length) {
    LoadProfile();
    Step();
    const std::vector<std::optional<std::string>> words{
        std::string("CAT"), std::string("A"),          std::string(),
        std::nullopt,       std::string("ABCDEFGHIJ"), std::string("КОТ")};
    Profile::stats->IncreaseFoundWordsNumber(&words);
    const auto& counts = *Profile::stats->data->numberOfFoundWordsByLength;
    EXPECT_EQ(counts.size(), 1u);
    EXPECT_EQ(counts.at(3), 2);
    EXPECT_EQ(Profile::stats->FoundWordsCount(), 2);

    Step();
    Engine::KeyValueStore::SetString("stats", "sentinel");
    const std::vector<std::optional<std::string>> none{std::string("A")};
    Profile::stats->IncreaseFoundWordsNumber(&none);
    Step();
    EXPECT_EQ(Stored("stats"), "sentinel") << "nothing counted, nothing saved";
}

TEST_F(ProfileTest, TestStatesKeepTheDataOfActiveTestsOnly) {
    LoadProfile();
    ProfileTests& tests = *Profile::tests;
    tests.GetTestData("old").startTime = clock.UtcNow();
    tests.GetTestData("kept");
    const FakeTest kept("kept", 1), done("done", 0);
    tests.SetTestStates({&kept}, {&done});
    EXPECT_EQ(tests.data->activeTests->at("kept"), 1);
    EXPECT_EQ(*tests.data->completedTests, std::vector<std::string>{"done"});
    EXPECT_FALSE(tests.data->testsData->contains("old"));
    EXPECT_TRUE(tests.data->testsData->contains("kept"));

    Step();
    Engine::KeyValueStore::SetString("tests", "sentinel");
    tests.UpdateGroup("done", 3);  // not active
    Step();
    EXPECT_EQ(Stored("tests"), "sentinel");
    tests.UpdateGroup("kept", 2);
    EXPECT_EQ(tests.data->activeTests->at("kept"), 2);
}

}  // namespace
}  // namespace Game
