// The flag set: the shipped states, the protection switch, loading from configuration and the
// debug tools' stored set.

#include "libs/ab/FlagsData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/res/Resources.h"
#include "engine/storage/KeyValueStore.h"
#include "tests/support/FreshGame.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestFolder.h"

namespace {

namespace fs = std::filesystem;
using VardixGames::AB::FlagsData;
using Names = std::vector<std::string>;

// A private assets folder with settings files the tests write.
class FlagsDataFixture : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::FreshGame::Reset();
        fs::create_directories(folder_.Path() / "Configs");
        Engine::Resources::SetAssetsRoot(folder_.Path());
    }
    void TearDown() override { TestSupport::FreshGame::Reset(); }
    void Ship(const std::string& name, const std::string& text) {
        std::ofstream(folder_.Path() / "Configs" / (name + ".json")) << text;
    }
    FlagsData Settings(bool protect) {
        Ship("Flags", std::string(R"({"flags":[{"name":"a","isSet":true},{"name":"b","isSet":false},)") +
                          R"({"name":"c","isSet":true}],"protectFromChanges":)" +
                          (protect ? "true" : "false") + "}");
        return FlagsData("Configs/Flags");
    }

    TestSupport::TestFolder folder_;
};

TEST_F(FlagsDataFixture, StartsFromTheShippedSetFlags) {
    FlagsData data = Settings(false);
    EXPECT_EQ(data.flags, (Names{"a", "c"}));
    EXPECT_EQ(data.GetAvailableFlags(), (Names{"a", "b", "c"}));
    EXPECT_TRUE(data.HasFlag("a"));
    EXPECT_FALSE(data.HasFlag("b"));
    EXPECT_FALSE(data.protectFromChanges);
}

TEST_F(FlagsDataFixture, LoadReplacesTheSetUnlessProtected) {
    struct Case {
        const char* name;
        bool protect;
        VardixGames::Json::List<std::string> configured;
        Names expected;
    };
    const std::vector<Case> cases = {
        {"unknown names are added", false, Names{"b", "zzz"}, Names{"b", "zzz"}},
        {"a name listed twice is stored once", false, Names{"b", "b", "a", "b"}, Names{"b", "a"}},
        {"an empty list clears every flag", false, Names{}, Names{}},
        {"a null list counts as empty", false, std::nullopt, Names{}},
        {"protected: the shipped set stays", true, Names{"b"}, Names{"a", "c"}},
        {"protected: a null list changes nothing", true, std::nullopt, Names{"a", "c"}},
    };
    for (const Case& c : cases) {
        FlagsData data = Settings(c.protect);
        data.Load(c.configured);
        EXPECT_EQ(data.flags, c.expected) << c.name;
    }
}

TEST_F(FlagsDataFixture, ChangesAreRefusedWhileProtectedButRemoveAllIsNot) {
    FlagsData data = Settings(true);
    data.Add("b");
    data.Remove("a");
    data.Set("c", false);
    data.Toggle("a");
    EXPECT_EQ(data.flags, (Names{"a", "c"}));
    data.RemoveAll();
    EXPECT_TRUE(data.flags.empty());

    FlagsData open = Settings(false);
    open.Toggle("a");
    open.Toggle("b");
    open.Set("c", false);
    open.Add(Names{"d", "b"});
    EXPECT_EQ(open.flags, (Names{"b", "d"}));
}

TEST_F(FlagsDataFixture, TheDebugSetIsStoredUnderTheSettingsPath) {
    FlagsData data = Settings(false);
    data.LoadDebugFlags();  // nothing stored yet
    EXPECT_EQ(data.flags, (Names{"a", "c"}));
    data.Load(Names{"b"});
    data.SaveState();
    EXPECT_EQ(Engine::KeyValueStore::GetString("Configs/Flags"), R"(["b"])");

    FlagsData later = Settings(true);
    later.LoadDebugFlags();  // not guarded by the protection
    EXPECT_EQ(later.flags, (Names{"b"}));
    later.ClearState();
    EXPECT_FALSE(Engine::KeyValueStore::HasKey("Configs/Flags"));

    Engine::KeyValueStore::SetString("Configs/Flags", "[1,");
    TestSupport::LogCapture log;
    FlagsData damaged = Settings(false);
    damaged.LoadDebugFlags();
    EXPECT_EQ(damaged.flags, (Names{"a", "c"}));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "[Flags]"));
}

TEST_F(FlagsDataFixture, NullFlagListsAndNamesAreEmpty) {
    Ship("Flags", R"({"flags":null,"protectFromChanges":false})");
    FlagsData data("Configs/Flags");
    EXPECT_TRUE(data.flags.empty());
    EXPECT_TRUE(data.GetAvailableFlags().empty());
    Ship("Flags", R"({"flags":[{"name":null,"isSet":true},{"name":"x","isSet":true}]})");
    EXPECT_EQ(FlagsData("Configs/Flags").flags, (Names{"x"}));
}

TEST_F(FlagsDataFixture, MissingOrBrokenSettingsNameTheFile) {
    struct Case {
        const char* text;  // nullptr: no file
        const char* named;
    };
    for (const Case& c :
         std::vector<Case>{{nullptr, "Configs/Flags not found"},
                           {R"({"protectFromChanges":1})", "FlagsSettings.protectFromChanges"}}) {
        fs::remove(folder_.Path() / "Configs/Flags.json");
        if (c.text) {
            Ship("Flags", c.text);
        }
        try {
            FlagsData data("Configs/Flags");
            ADD_FAILURE() << "no error for " << c.named;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
        }
    }
}

}  // namespace
