#include "libs/json/JsonUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/res/Resources.h"
#include "engine/storage/KeyValueStore.h"
#include "libs/json/JsonRecord.h"
#include "libs/json/RemoteConfigSource.h"
#include "tests/support/FreshGame.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestFolder.h"

namespace {

using VardixGames::Json::JsonError;
using VardixGames::Json::JsonUtils;
using VardixGames::Json::RemoteConfigSource;

struct TestConfig : Scheme::VersionedConfig {
    std::int32_t value = 0;
    VARDIX_JSON_RECORD(TestConfig, value, version)
};

// A private assets folder with a "Configs" folder, and a remote-config source the test fills.
class JsonUtilsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::FreshGame::Reset();
        std::filesystem::create_directories(folder_.Path() / "Configs");
        Engine::Resources::SetAssetsRoot(folder_.Path());
        RemoteConfigSource::Set([this](std::string_view key) {
            auto it = remote_.find(std::string(key));
            return it == remote_.end() ? std::string() : it->second;
        });
    }
    void TearDown() override { TestSupport::FreshGame::Reset(); }
    void Ship(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((folder_.Path() / path).parent_path());
        std::ofstream(folder_.Path() / (path + ".json")) << text;
    }

    TestSupport::TestFolder folder_;
    std::map<std::string, std::string> remote_;
};

TEST_F(JsonUtilsFixture, RemoteCopyWinsOnlyWithAHigherVersion) {
    struct Case {
        const char* remote;  // nullptr: no remote value
        bool shipped;
        std::optional<std::int32_t> value;
        const char* logged;  // nullptr: nothing logged
    };
    const std::vector<Case> cases = {
        {R"({"value":2,"version":3})", true, 1, "## Config deck: firebase 3, build 3"},
        {R"({"value":2,"version":4})", true, 2, "## Config deck: firebase 4, build 3"},
        {R"({"value":2,"version":2})", true, 1, "## Config deck: firebase 2, build 3"},
        {"", true, 1, nullptr},
        {nullptr, true, 1, nullptr},
        {R"({"value":2,"version":1})", false, 2, nullptr},
        {nullptr, false, std::nullopt, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remote ? c.remote : "(none)");
        remote_.clear();
        std::filesystem::remove(folder_.Path() / "Configs" / "deck.json");
        if (c.remote) {
            remote_["deck"] = c.remote;
        }
        if (c.shipped) {
            Ship("Configs/deck", R"({"value":1,"version":3})");
        }
        TestSupport::LogCapture log;
        std::optional<TestConfig> config = JsonUtils::FromFirebaseOrConfig<TestConfig>("deck", "Configs");
        EXPECT_EQ(config ? std::optional(config->value) : std::nullopt, c.value);
        if (c.logged) {
            EXPECT_TRUE(log.Contains(Engine::LogLevel::Log, c.logged));
        } else {
            EXPECT_TRUE(log.Lines().empty());
        }
    }
}

TEST_F(JsonUtilsFixture, UnreadableRemoteCopyFallsBackToTheShippedOne) {
    Ship("Configs/deck", R"({"value":1,"version":3})");
    for (const char* remote : {R"({"value":true,"version":9})", "{\"value\":", "[1,2]"}) {
        SCOPED_TRACE(remote);
        remote_["deck"] = remote;
        TestSupport::LogCapture log;
        std::optional<TestConfig> config = JsonUtils::FromFirebaseOrConfig<TestConfig>("deck", "Configs");
        ASSERT_TRUE(config.has_value());
        EXPECT_EQ(config->value, 1);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "## Config deck: the remote copy cannot be read"));
    }
    Ship("Configs/deck", R"({"value":"broken"})");
    remote_.clear();
    EXPECT_THROW(JsonUtils::FromFirebaseOrConfig<TestConfig>("deck", "Configs"), JsonError);
}

TEST_F(JsonUtilsFixture, ResourcesLoadByPathAndByFolder) {
    Ship("Levels/En/chapter_2", R"({"value":2})");
    Ship("Levels/En/chapter_1", R"({"value":1})");
    EXPECT_EQ(JsonUtils::LoadResource<TestConfig>("Levels/En/chapter_2")->value, 2);
    EXPECT_FALSE(JsonUtils::LoadResource<TestConfig>("Levels/En/missing").has_value());
    std::vector<TestConfig> all = JsonUtils::LoadResources<TestConfig>("Levels/En");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].value, 1);
    EXPECT_EQ(all[1].value, 2);
    EXPECT_TRUE(JsonUtils::LoadResources<TestConfig>("Levels/Ru").empty());
}

TEST_F(JsonUtilsFixture, PrefsHoldTheCompactText) {
    EXPECT_FALSE(JsonUtils::LoadPref<TestConfig>("settings").has_value());
    TestConfig config;
    config.value = 5;
    JsonUtils::SavePref("settings", config);
    EXPECT_EQ(Engine::KeyValueStore::GetString("settings"), R"({"value":5,"version":0})");
    EXPECT_EQ(JsonUtils::LoadPref<TestConfig>("settings")->value, 5);

    remote_["flags"] = R"({"value":8,"version":1})";
    EXPECT_EQ(JsonUtils::FromFirebaseOrPrefs<TestConfig>("flags")->value, 8);
    remote_.clear();
    EXPECT_EQ(JsonUtils::FromFirebaseOrPrefs<TestConfig>("flags")->value, 8);  // stored when it came
}

TEST(JsonUtils, BytesCarryNoByteOrderMark) {
    std::vector<std::uint8_t> bytes = JsonUtils::GetJsonBytes(std::string("Ж"));
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{'"', 0xD0, 0x96, '"'}));
}

}  // namespace
