// The A/B engine on scripted tests: restoring, stopping, starting with a drawn group and
// activating, in the order the start-up relies on.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "libs/ab/AB.h"
#include "libs/core/IRNG.h"
#include "tests/support/FreshGame.h"
#include "tests/support/LogCapture.h"

namespace VardixGames::AB {
namespace {

// Every call lands in one shared journal, so the order across tests shows.
class ScriptedTest : public ABTest {
public:
    ScriptedTest(std::string id, std::vector<std::string>& journal) : id_(std::move(id)), journal_(journal) {}

    std::string GetId() const override { return id_; }
    bool StartRequirements() override { return canStart; }
    bool StopRequirements() override { return mustStop; }
    void Start() override { journal_.push_back("start " + id_ + ":" + std::to_string(abGroup)); }
    void Activate() override { journal_.push_back("activate " + id_ + ":" + std::to_string(abGroup)); }
    void Stop() override { journal_.push_back("stop " + id_ + ":" + std::to_string(abGroup)); }
    Core::WeightList<std::int32_t> GetGroups() override {
        Core::WeightList<std::int32_t> groups;
        for (std::size_t i = 0; i < weights.size(); ++i)
            groups.Add(static_cast<std::int32_t>(i), weights[i]);
        return groups;
    }

    bool canStart = true;
    bool mustStop = false;
    std::vector<std::int32_t> weights{50, 50};

private:
    std::string id_;
    std::vector<std::string>& journal_;
};

// Answers the draws it is given, in order.
class ListedRng : public Core::IRNG {
public:
    explicit ListedRng(std::vector<std::int32_t> draws) : draws_(std::move(draws)) {}
    std::int32_t IntRange(std::int32_t min, std::int32_t maxInclude) override {
        ranges.push_back({min, maxInclude});
        return draws_.at(next_++);
    }
    float FloatRange(float min, float) override { return min; }
    float FloatRandom() override { return 0; }
    void SetSeed(std::int32_t) override {}
    void SetSeed(std::string_view) override {}
    std::int32_t RefreshSeed() override { return 0; }

    std::vector<std::pair<std::int32_t, std::int32_t>> ranges;

private:
    std::vector<std::int32_t> draws_;
    std::size_t next_ = 0;
};

using Saved = Engine::OrderedMap<std::string, std::int32_t>;

Saved SavedGroups(const std::vector<std::pair<std::string, std::int32_t>>& entries) {
    Saved saved;
    for (const auto& [id, group] : entries)
        saved.set(id, group);
    return saved;
}

class ABEngineTest : public ::testing::Test {
protected:
    ABEngineTest() { TestSupport::FreshGame::Reset(); }
    ~ABEngineTest() override { TestSupport::FreshGame::Reset(); }

    ScriptedTest& Embed(const std::string& id) {
        auto test = std::make_unique<ScriptedTest>(id, journal);
        ScriptedTest& embedded = *test;
        AB::EmbedTest(std::move(test));
        return embedded;
    }

    static std::vector<std::string> Ids(const std::vector<const ABTest*>& tests) {
        std::vector<std::string> ids;
        for (const ABTest* test : tests)
            ids.push_back(test->GetId());
        return ids;
    }

    std::vector<std::string> journal;
};

TEST_F(ABEngineTest, SavedTestsAreRestoredStoppedOrKeptThenNewOnesStartAndAllActiveActivate) {
    ScriptedTest& kept = Embed("kept");
    ScriptedTest& over = Embed("over");
    over.mustStop = true;
    ScriptedTest& forced = Embed("forced");
    ScriptedTest& done = Embed("done");
    Embed("fresh");
    ScriptedTest& blocked = Embed("blocked");
    blocked.canStart = false;
    const std::vector<std::string> forceStopped{"forced"};
    ListedRng rng({60});

    AB::Init(SavedGroups({{"forced", 1}, {"gone", 0}, {"over", 1}, {"kept", 0}}), {"done"}, &forceStopped,
             &rng);

    EXPECT_EQ(journal, (std::vector<std::string>{"stop forced:1", "stop over:1", "start fresh:1",
                                                 "activate kept:0", "activate fresh:1"}));
    EXPECT_EQ(Ids(AB::GetActiveTests()), (std::vector<std::string>{"kept", "fresh"}));
    EXPECT_EQ(Ids(AB::GetCompletedTests()), (std::vector<std::string>{"over", "forced", "done"}));
    EXPECT_TRUE(kept.isActive);
    EXPECT_TRUE(done.isCompleted);
    EXPECT_FALSE(blocked.isActive || blocked.isCompleted);
    EXPECT_EQ(rng.ranges, (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 100}}));
    EXPECT_EQ(forced.abGroup, 1);
}

TEST_F(ABEngineTest, NoForceStopListStopsNothingByForce) {
    Embed("a");
    AB::Init(SavedGroups({{"a", 1}}), {}, nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"activate a:1"}));
}

TEST_F(ABEngineTest, TheGroupIsDrawnByWeight) {
    struct Case {
        std::vector<std::int32_t> weights;
        std::int32_t draw;
        std::int32_t group;
    };
    for (const Case& c : {Case{{0, 100}, 1, 1}, Case{{0, 100}, 100, 1}, Case{{30, 70}, 30, 0},
                          Case{{30, 70}, 31, 1}, Case{{100, 0}, 100, 0}}) {
        AB::Reset();
        ScriptedTest& test = Embed("t");
        test.weights = c.weights;
        ListedRng rng({c.draw});
        AB::Init({}, {}, nullptr, &rng);
        EXPECT_EQ(test.abGroup, c.group) << c.weights[0] << "/" << c.weights[1] << " draw " << c.draw;
    }
}

TEST_F(ABEngineTest, AnIdEmbeddedTwiceKeepsTheFirstTestAndDrawsOnce) {
    ScriptedTest& first = Embed("twice");
    ListedRng rng({100});
    AB::Init({}, {}, nullptr, &rng);
    ASSERT_EQ(first.abGroup, 1);

    TestSupport::LogCapture log;
    AB::EmbedTest(std::make_unique<ScriptedTest>("twice", journal));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Log, "twice is embedded already"));
    AB::Init({}, {}, nullptr, &rng);  // a second draw would run out of listed answers
    ASSERT_EQ(AB::EmbeddedTests().size(), 1u);
    EXPECT_EQ(AB::GetTest("twice"), &first);
    EXPECT_EQ(journal, (std::vector<std::string>{"start twice:1", "activate twice:1", "activate twice:1"}));
}

}  // namespace
}  // namespace VardixGames::AB
