#include "engine/storage/KeyValueStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <climits>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/app/Host.h"
#include "tests/support/LogCapture.h"

namespace {

using Engine::KeyValueStore;
using Engine::LogLevel;
namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class KeyValueStoreTest : public testing::Test {
protected:
    void SetUp() override {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() / ("wc-store-" + std::to_string(getpid()) + "-" + info->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        file_ = dir_ / "prefs.db";
    }
    void TearDown() override {
        KeyValueStore::Close();
        Engine::Host::Reset();
        fs::remove_all(dir_);
    }
    void Reopen() {
        KeyValueStore::Close();
        ASSERT_TRUE(KeyValueStore::Open(file_));
    }
    std::vector<fs::path> MovedAside() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            std::string name = entry.path().filename().string();
            if (name.starts_with("prefs.db.damaged-") && !name.ends_with("-wal") && !name.ends_with("-shm")) {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    fs::path dir_;
    fs::path file_;
};

TEST_F(KeyValueStoreTest, ValuesSurviveReopenExactly) {
    ASSERT_TRUE(KeyValueStore::Open(file_));
    const std::vector<std::pair<std::string, std::string>> strings = {
        {"settings", R"({"lang":"ru","music":true})"},
        {"кириллица", "слово с пробелом"},
        {"quote'); DROP TABLE prefs;--", "value'); DELETE FROM prefs;--"},
        {"empty", ""},
        {std::string("nul\0key", 7), std::string("a\0b", 3)},
    };
    const std::vector<std::pair<std::string, int>> ints = {{"min", INT_MIN}, {"max", INT_MAX}, {"zero", 0}};
    const std::vector<std::pair<std::string, float>> floats = {
        {"tenth", 0.1f}, {"big", FLT_MAX}, {"tiny", FLT_TRUE_MIN}, {"negative", -2.5f}};
    for (const auto& [key, value] : strings)
        KeyValueStore::SetString(key, value);
    for (const auto& [key, value] : ints)
        KeyValueStore::SetInt(key, value);
    for (const auto& [key, value] : floats)
        KeyValueStore::SetFloat(key, value);
    KeyValueStore::Save();

    Reopen();
    for (const auto& [key, value] : strings)
        EXPECT_EQ(KeyValueStore::GetString(key, "missing"), value) << key;
    for (const auto& [key, value] : ints)
        EXPECT_EQ(KeyValueStore::GetInt(key, 7), value) << key;
    for (const auto& [key, value] : floats)
        EXPECT_EQ(KeyValueStore::GetFloat(key, 7.0f), value) << key;
    EXPECT_TRUE(KeyValueStore::CheckIntegrity());
}

TEST_F(KeyValueStoreTest, ReadsSeePendingWritesAndTypesDoNotMix) {
    ASSERT_TRUE(KeyValueStore::Open(file_));
    KeyValueStore::SetString("name", "12");
    KeyValueStore::SetInt("count", 3);
    EXPECT_TRUE(KeyValueStore::HasPendingChanges());
    EXPECT_TRUE(KeyValueStore::HasKey("name"));
    EXPECT_EQ(KeyValueStore::GetString("name"), "12");
    // A key holds one type; asking for another gives the default, as the original store does.
    EXPECT_EQ(KeyValueStore::GetInt("name", -1), -1);
    EXPECT_EQ(KeyValueStore::GetString("count", "none"), "none");
    EXPECT_EQ(KeyValueStore::GetFloat("count", 1.5f), 1.5f);
    KeyValueStore::SetFloat("count", 0.5f);
    EXPECT_EQ(KeyValueStore::GetInt("count", -1), -1);
    EXPECT_EQ(KeyValueStore::GetFloat("count"), 0.5f);
    KeyValueStore::Save();
    EXPECT_FALSE(KeyValueStore::HasPendingChanges());
}

TEST_F(KeyValueStoreTest, DeletionsReachTheDisk) {
    ASSERT_TRUE(KeyValueStore::Open(file_));
    KeyValueStore::SetString("a", "1");
    KeyValueStore::SetString("b", "2");
    KeyValueStore::Save();
    KeyValueStore::DeleteKey("a");
    EXPECT_FALSE(KeyValueStore::HasKey("a"));
    Reopen();
    EXPECT_FALSE(KeyValueStore::HasKey("a"));
    EXPECT_EQ(KeyValueStore::GetString("b"), "2");

    // Keys set after DeleteAll in the same frame are kept; everything older is gone.
    KeyValueStore::DeleteAll();
    KeyValueStore::SetString("c", "3");
    EXPECT_FALSE(KeyValueStore::HasKey("b"));
    Reopen();
    EXPECT_FALSE(KeyValueStore::HasKey("b"));
    EXPECT_EQ(KeyValueStore::GetString("c"), "3");
}

// Writes made during a frame are committed when it ends, or at once when the game is paused or
// quits; a reopen stands in for a crash right after.
TEST_F(KeyValueStoreTest, TheHostCommitsAtFrameEndPauseAndQuit) {
    struct Case {
        const char* name;
        void (*trigger)();
    };
    const Case cases[] = {
        {"frame", [] { Engine::Host::RunFrame(); }},
        {"pause", [] { Engine::Host::SetPaused(true); }},
        {"quit", [] { Engine::Host::Quit(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Host::Reset();
        ASSERT_TRUE(KeyValueStore::Open(file_));
        KeyValueStore::SetString("trigger", c.name);
        EXPECT_TRUE(KeyValueStore::HasPendingChanges());
        c.trigger();
        EXPECT_FALSE(KeyValueStore::HasPendingChanges());
    }
}

TEST_F(KeyValueStoreTest, CloseWritesPendingChanges) {
    ASSERT_TRUE(KeyValueStore::Open(file_));
    KeyValueStore::SetInt("level", 42);
    Reopen();
    EXPECT_EQ(KeyValueStore::GetInt("level"), 42);
}

// A damaged file is never overwritten: it is renamed aside, kept byte for byte, and the game
// starts with an empty store.
TEST_F(KeyValueStoreTest, DamagedFileIsMovedAsideAndReplaced) {
    struct Case {
        const char* name;
        bool fromDatabase;  // damage a real database, else write a file that is none
    };
    for (const Case& c : {Case{"not a database", false}, Case{"corrupted pages", true}}) {
        SCOPED_TRACE(c.name);
        KeyValueStore::Close();
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        if (c.fromDatabase) {
            ASSERT_TRUE(KeyValueStore::Open(file_));
            for (int i = 0; i < 200; ++i)
                KeyValueStore::SetString("key" + std::to_string(i), std::string(500, 'x'));
            KeyValueStore::Close();
            std::fstream data(file_, std::ios::in | std::ios::out | std::ios::binary);
            // Overwrite the headers of a run of pages so the tree structure no longer holds.
            for (int page = 1; page < 40; ++page) {
                data.seekp(page * 4096);
                data << std::string(16, '\x5a');
            }
        } else {
            std::ofstream(file_) << "{\"coins\": 100}\n";
            std::ofstream(file_.string() + "-wal") << "left over";
        }
        const std::string damaged = ReadAll(file_);

        TestSupport::LogCapture log;
        ASSERT_TRUE(KeyValueStore::Open(file_));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "is damaged"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "moved it to"));
        auto aside = MovedAside();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadAll(aside[0]), damaged);
        if (!c.fromDatabase) {
            EXPECT_EQ(ReadAll(aside[0].string() + "-wal"), "left over");
        }

        EXPECT_FALSE(KeyValueStore::HasKey("key1"));
        KeyValueStore::SetString("fresh", "yes");
        Reopen();
        EXPECT_EQ(KeyValueStore::GetString("fresh"), "yes");
        EXPECT_TRUE(KeyValueStore::CheckIntegrity());
    }
}

TEST_F(KeyValueStoreTest, UnopenableFileKeepsValuesInMemory) {
    std::ofstream(dir_ / "plain") << "x";
    TestSupport::LogCapture log;
    EXPECT_FALSE(KeyValueStore::Open(dir_ / "plain" / "prefs.db"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot open"));
    KeyValueStore::SetString("k", "v");
    KeyValueStore::Save();
    EXPECT_EQ(KeyValueStore::GetString("k"), "v");
    EXPECT_FALSE(KeyValueStore::IsOpen());
}

// A writer process saves frame after frame and is killed without warning: every save it reported
// is on disk afterwards, and the database passes the integrity check.
TEST_F(KeyValueStoreTest, SavedWritesSurviveSigkill) {
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(report[0]);
        if (!KeyValueStore::Open(file_))
            _exit(2);
        const std::string payload(2048, 'p');
        for (int frame = 0;; ++frame) {
            for (int record = 0; record < 14; ++record) {
                KeyValueStore::SetString("record" + std::to_string(record), payload + std::to_string(frame));
            }
            KeyValueStore::SetInt("frame", frame);
            KeyValueStore::Save();
            if (write(report[1], &frame, sizeof frame) != sizeof frame)
                _exit(3);
            // Written but never saved: allowed to be lost.
            KeyValueStore::SetInt("unsaved", frame);
        }
    }
    close(report[1]);
    int lastSaved = -1;
    int frame;
    while (lastSaved < 300 && read(report[0], &frame, sizeof frame) == sizeof frame)
        lastSaved = frame;
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(report[0]);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_GE(lastSaved, 300);

    TestSupport::LogCapture log;
    ASSERT_TRUE(KeyValueStore::Open(file_));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_TRUE(KeyValueStore::CheckIntegrity());
    int frameOnDisk = KeyValueStore::GetInt("frame", -1);
    EXPECT_GE(frameOnDisk, lastSaved);
    for (int record = 0; record < 14; ++record) {
        EXPECT_EQ(KeyValueStore::GetString("record" + std::to_string(record)),
                  std::string(2048, 'p') + std::to_string(frameOnDisk));
    }
}

}  // namespace
