/*
 * Runs KeyValueStore against a real SQLite file and checks what survives reopening, damage,
 * unreadable rows, a read-only file, a foreign lock and a killed process. A set or delete is first
 * a pending change that reads already see; Save, the host's frame end, pause or quit, or closing
 * the store then commits it. The store is one static instance, so the fixture resets the game
 * around each test, and Reopen makes later reads come from the file. RawDatabase reaches the same
 * file from outside, and LogCapture lets tests match errors by text and count.
 */
#include "engine/storage/KeyValueStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <climits>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/app/Clock.h"
#include "engine/app/Host.h"
#include "tests/support/ActingAsNobody.h"
#include "tests/support/FreshGame.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestFolder.h"

namespace {

using Engine::KeyValueStore;
using Engine::LogLevel;
using TestSupport::ActingAsNobody;
namespace fs = std::filesystem;

// A second connection to the store's file, for rows the store itself would never write and for
// locks held by another process.
class RawDatabase {
public:
    explicit RawDatabase(const fs::path& file) { sqlite3_open(file.c_str(), &db_); }
    ~RawDatabase() { sqlite3_close(db_); }
    // A copy would close the same connection twice.
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    // True only for SQLITE_OK, so a test can assert that it really got a lock.
    bool Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    // Binds with explicit lengths, so a nul inside a value, such as the type "strin\0", is passed
    // on instead of ending the text early.
    void InsertRow(const std::string& key, const std::string& value, const std::string& type) {
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db_, "INSERT INTO prefs(key, value, type) VALUES(?1, ?2, ?3)", -1, &insert,
                           nullptr);
        sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 3, type.data(), static_cast<int>(type.size()), SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
        // Must come before the connection closes: sqlite3_close refuses while a statement is still
        // unfinalized.
        sqlite3_finalize(insert);
    }

private:
    sqlite3* db_ = nullptr;
};

// Binary mode keeps each byte as it is, so two results can be compared for equality. A file that
// cannot be opened reads as an empty string.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class KeyValueStoreTest : public testing::Test {
protected:
    void SetUp() override { TestSupport::FreshGame::Reset(); }
    void TearDown() override { TestSupport::FreshGame::Reset(); }
    // A failed assertion here leaves only this helper; the calling test is marked as failed and
    // goes on.
    void Reopen() { ASSERT_TRUE(folder_.ReopenStore()); }
    // Lists the databases set aside, one entry for each. The -wal and -shm files beside them carry
    // the same prefix and would otherwise be counted as further databases.
    std::vector<fs::path> MovedAside() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder_.Path())) {
            std::string name = entry.path().filename().string();
            if (name.starts_with("prefs.db.damaged-") && !name.ends_with("-wal") && !name.ends_with("-shm")) {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    TestSupport::TestFolder folder_;
};

TEST_F(KeyValueStoreTest, ValuesSurviveReopenExactly) {
    ASSERT_TRUE(KeyValueStore::Open(folder_.StoreFile()));
    // Keys and values that would break SQL built by joining strings, or be cut at a nul. The last
    // pair gives its lengths, 7 and 3, because a plain literal would end at the nul.
    const std::vector<std::pair<std::string, std::string>> strings = {
        {"settings", R"({"lang":"ru","music":true})"},
        {"кириллица", "слово с пробелом"},
        {"quote'); DROP TABLE prefs;--", "value'); DELETE FROM prefs;--"},
        {"empty", ""},
        {std::string("nul\0key", 7), std::string("a\0b", 3)},
    };
    const std::vector<std::pair<std::string, int>> ints = {{"min", INT_MIN}, {"max", INT_MAX}, {"zero", 0}};
    // Compared for equality, not nearness: the largest float, the smallest denormal and 0.1f,
    // which has no exact binary form, must all come back bit for bit.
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
    // The defaults "missing", 7 and 7.0f occur in none of the lists, so a lost key cannot pass for
    // a stored one, not even the empty string or zero.
    for (const auto& [key, value] : strings)
        EXPECT_EQ(KeyValueStore::GetString(key, "missing"), value) << key;
    for (const auto& [key, value] : ints)
        EXPECT_EQ(KeyValueStore::GetInt(key, 7), value) << key;
    for (const auto& [key, value] : floats)
        EXPECT_EQ(KeyValueStore::GetFloat(key, 7.0f), value) << key;
    EXPECT_TRUE(KeyValueStore::CheckIntegrity());
}

TEST_F(KeyValueStoreTest, ReadsSeePendingWritesAndTypesDoNotMix) {
    ASSERT_TRUE(KeyValueStore::Open(folder_.StoreFile()));
    // Looks like a number, yet GetInt below still gives its default: values are not converted
    // between types.
    KeyValueStore::SetString("name", "12");
    KeyValueStore::SetInt("count", 3);
    EXPECT_TRUE(KeyValueStore::HasPendingChanges());
    EXPECT_TRUE(KeyValueStore::HasKey("name"));
    EXPECT_EQ(KeyValueStore::GetString("name"), "12");
    // A key holds one type; asking for another gives the default, as the original store does.
    EXPECT_EQ(KeyValueStore::GetInt("name", -1), -1);
    EXPECT_EQ(KeyValueStore::GetString("count", "none"), "none");
    EXPECT_EQ(KeyValueStore::GetFloat("count", 1.5f), 1.5f);
    // Replaces the type along with the value, so the int 3 can no longer be read.
    KeyValueStore::SetFloat("count", 0.5f);
    EXPECT_EQ(KeyValueStore::GetInt("count", -1), -1);
    EXPECT_EQ(KeyValueStore::GetFloat("count"), 0.5f);
    KeyValueStore::Save();
    EXPECT_FALSE(KeyValueStore::HasPendingChanges());
}

TEST_F(KeyValueStoreTest, DeletionsReachTheDisk) {
    ASSERT_TRUE(KeyValueStore::Open(folder_.StoreFile()));
    KeyValueStore::SetString("a", "1");
    KeyValueStore::SetString("b", "2");
    KeyValueStore::Save();
    // The deletion is itself a pending change: the row is still in the file from the Save above,
    // HasKey already answers false, and Reopen has to carry the removal to disk.
    KeyValueStore::DeleteKey("a");
    EXPECT_FALSE(KeyValueStore::HasKey("a"));
    Reopen();
    EXPECT_FALSE(KeyValueStore::HasKey("a"));
    EXPECT_EQ(KeyValueStore::GetString("b"), "2");

    // Keys set after DeleteAll in the same frame are kept; everything older is gone.
    KeyValueStore::DeleteAll();
    KeyValueStore::SetString("c", "3");
    EXPECT_FALSE(KeyValueStore::HasKey("b"));
    // One commit now holds both the wipe and the new key. The wipe has to be applied first, or c
    // would go with the rest.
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
        // Starts each case from a fresh host, so a pause or quit does not carry over into the next
        // one.
        Engine::Host::Reset();
        ASSERT_TRUE(KeyValueStore::Open(folder_.StoreFile()));
        KeyValueStore::SetString("trigger", c.name);
        // Checked on both sides of the trigger, so the commit can only have come from it.
        EXPECT_TRUE(KeyValueStore::HasPendingChanges());
        c.trigger();
        EXPECT_FALSE(KeyValueStore::HasPendingChanges());
    }
}

TEST_F(KeyValueStoreTest, CloseWritesPendingChanges) {
    ASSERT_TRUE(KeyValueStore::Open(folder_.StoreFile()));
    KeyValueStore::SetInt("level", 42);
    // Neither Save nor a frame has run, so closing the store is the only chance to write the
    // value.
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
        // Lets go of the previous case's file before its folder is deleted. The folder is emptied
        // so that exactly one file set aside is expected below.
        KeyValueStore::Close();
        fs::remove_all(folder_.Path());
        fs::create_directories(folder_.Path());
        if (c.fromDatabase) {
            ASSERT_TRUE(KeyValueStore::Open(folder_.StoreFile()));
            // 200 values of 500 bytes make about 100,000 bytes, or more than 24 blocks of 4096, so
            // the overwriting below reaches real data.
            for (int i = 0; i < 200; ++i)
                KeyValueStore::SetString("key" + std::to_string(i), std::string(500, 'x'));
            KeyValueStore::Close();
            std::fstream data(folder_.StoreFile(), std::ios::in | std::ios::out | std::ios::binary);
            // Overwrite the headers of a run of pages so the tree structure no longer holds.
            for (int page = 1; page < 40; ++page) {
                // Counting from 1 spares the first 4096 bytes with the SQLite file header, so the
                // file still looks like a database and the damage lies deeper.
                data.seekp(page * 4096);
                data << std::string(16, '\x5a');
            }
        } else {
            std::ofstream(folder_.StoreFile()) << "{\"coins\": 100}\n";
            // A leftover log beside the file belongs to it and has to be moved along with it, as
            // checked below.
            std::ofstream(folder_.StoreFile().string() + "-wal") << "left over";
        }
        // Taken before Open, which renames the file.
        const std::string damaged = ReadAll(folder_.StoreFile());

        TestSupport::LogCapture log;
        ASSERT_TRUE(KeyValueStore::Open(folder_.StoreFile()));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "is damaged"));
        // "not an error" is SQLite's text for a successful result; finding it here would mean the
        // message was read after the real error code had been replaced.
        EXPECT_FALSE(log.Contains(LogLevel::Error, "not an error"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "moved it to"));
        auto aside = MovedAside();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadAll(aside[0]), damaged);
        if (!c.fromDatabase) {
            EXPECT_EQ(ReadAll(aside[0].string() + "-wal"), "left over");
        }

        // In the corrupted case key1 was stored before, so this shows that the new store starts
        // empty.
        EXPECT_FALSE(KeyValueStore::HasKey("key1"));
        KeyValueStore::SetString("fresh", "yes");
        Reopen();
        EXPECT_EQ(KeyValueStore::GetString("fresh"), "yes");
        EXPECT_TRUE(KeyValueStore::CheckIntegrity());
    }
}

// A row whose type or number the store cannot read is moved to a string under a quarantine key
// at open, named in the log and written at once; nothing is dropped.
TEST_F(KeyValueStoreTest, UnreadableRowsAreKeptAsideUnderAQuarantineKey) {
    struct Case {
        const char* key;
        // A std::string, unlike the other two fields, because the first case needs a nul as its
        // sixth character.
        std::string type;
        const char* text;
    };
    const Case cases[] = {
        {"cut type", std::string("strin\0", 6), R"({"coins":100})"},
        {"unknown type", "blob", "x"},
        {"int text", "int", "12x"},
        {"float text", "float", "one"},
    };
    Engine::VirtualClock clock;
    // The quarantine key contains the time of opening. With a virtual clock the test can read the
    // same moment after Open and rebuild the key.
    Engine::Clock::SetSource(&clock);
    ASSERT_TRUE(KeyValueStore::Open(folder_.StoreFile()));
    KeyValueStore::SetString("good", "kept");
    // The store has created the table by now and is closed before rows are added from outside.
    KeyValueStore::Close();
    {
        RawDatabase raw(folder_.StoreFile());
        for (const Case& c : cases)
            raw.InsertRow(c.key, c.text, c.type);
    }

    TestSupport::LogCapture log;
    ASSERT_TRUE(KeyValueStore::Open(folder_.StoreFile()));
    const std::string moment = Engine::Clock::UtcNow().ToIsoString();
    // The second pass runs after a reopen and must find the same keys, now read as ordinary
    // strings.
    for (int reopened = 0; reopened < 2; ++reopened) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.key);
            const std::string quarantine = std::string(c.key) + ".unreadable." + moment;
            EXPECT_FALSE(KeyValueStore::HasKey(c.key));
            EXPECT_EQ(KeyValueStore::GetString(quarantine), c.text);
            EXPECT_TRUE(log.Contains(LogLevel::Error, "The value of " + std::string(c.key)));
            EXPECT_TRUE(log.Contains(LogLevel::Error, quarantine));
        }
        EXPECT_EQ(KeyValueStore::GetString("good"), "kept");
        EXPECT_FALSE(KeyValueStore::HasPendingChanges());
        Reopen();
    }
    // The file is opened three times during the capture, but the four bad rows give four errors in
    // total, since quarantined rows are readable from then on.
    EXPECT_EQ(log.Count(LogLevel::Error), 4) << "each row is set aside once";
    EXPECT_TRUE(KeyValueStore::CheckIntegrity());
    // The clock is a local of this test, so the source has to be cleared before it goes out of
    // scope.
    Engine::Clock::SetSource(nullptr);
}

// A file cut short by one byte still passes the integrity check; every key is then either read
// whole or kept aside, never lost.
TEST_F(KeyValueStoreTest, AFileCutShortLosesNoKey) {
    ASSERT_TRUE(KeyValueStore::Open(folder_.StoreFile()));
    for (int i = 0; i < 200; ++i)
        KeyValueStore::SetString("key" + std::to_string(i), "value" + std::to_string(i));
    KeyValueStore::Close();
    // Removes just the last byte of the closed file, so whatever is stored there is cut while the
    // rest stays whole.
    fs::resize_file(folder_.StoreFile(), fs::file_size(folder_.StoreFile()) - 1);

    TestSupport::LogCapture log;
    ASSERT_TRUE(KeyValueStore::Open(folder_.StoreFile()));
    int setAside = 0;
    for (int i = 0; i < 200; ++i) {
        const std::string key = "key" + std::to_string(i);
        if (KeyValueStore::HasKey(key)) {
            EXPECT_EQ(KeyValueStore::GetString(key), "value" + std::to_string(i));
        } else {
            ++setAside;
            EXPECT_TRUE(log.Contains(LogLevel::Error, "The value of " + key + " in ")) << key;
        }
    }
    // The number of keys set aside is left open and may be zero, but each one accounts for exactly
    // one error and no other error may appear.
    EXPECT_EQ(log.Count(LogLevel::Error), setAside);
}

// A file that cannot be written is reported at open; its changes, a row set aside at open among
// them, then stay pending and readable, each frame's commit retries them, the first failure of a
// run is logged with its real reason, and a close says they are lost.
TEST_F(KeyValueStoreTest, AReadOnlyFileIsReportedAndItsChangesAreNeverTakenForSaved) {
    ASSERT_TRUE(KeyValueStore::Open(folder_.StoreFile()));
    KeyValueStore::SetString("level", "3");
    KeyValueStore::Close();
    // The temporary closes its connection at the end of this statement, before the permissions
    // change. The type "strin" is unreadable, so the next Open has a row to set aside and thus
    // something to write.
    RawDatabase(folder_.StoreFile()).InsertRow("cut", "text", "strin");
    // The folder stays open to everyone, so only the file's own mode stands in the way of writing.
    fs::permissions(folder_.Path(), fs::perms::all);
    fs::permissions(folder_.StoreFile(),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    {
        // Permission bits do not hold back root, so the block runs under another identity.
        ActingAsNobody nobody;
        Engine::Host::Reset();  // a fresh run: nothing has been written yet
        TestSupport::LogCapture log;
        // False means here that the file cannot be written; its values are loaded all the same, as
        // the next read shows.
        EXPECT_FALSE(KeyValueStore::Open(folder_.StoreFile()));
        EXPECT_TRUE(
            log.Contains(LogLevel::Error, "cannot be written (attempt to write a readonly database)"));
        EXPECT_EQ(KeyValueStore::GetString("level"), "3");
        // Nothing has been set yet, but the row put aside at open is pending, so this frame
        // already attempts a save and logs its failure.
        Engine::Host::RunFrame();
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Save failed: attempt to write a readonly database"));

        // Three more failing frames belong to the same run of failures and add no further error.
        KeyValueStore::SetString("level", "4");
        for (int frame = 0; frame < 3; ++frame)
            Engine::Host::RunFrame();
        EXPECT_TRUE(KeyValueStore::HasPendingChanges());
        EXPECT_EQ(KeyValueStore::GetString("level"), "4");
        // SQLite reports "cannot rollback" when no transaction is active. That text must not
        // appear in place of the real reason.
        EXPECT_FALSE(log.Contains(LogLevel::Error, "cannot rollback"));
        EXPECT_EQ(log.Count(LogLevel::Error), 3) << "the row set aside, the open and one failed save";

        KeyValueStore::Close();
        EXPECT_TRUE(log.Contains(LogLevel::Error, "changes that could not be saved; they are lost"));
    }
    fs::permissions(folder_.StoreFile(), fs::perms::owner_read | fs::perms::owner_write);
    Reopen();
    // The "4" existed only in memory and went with the close; the file still holds the value saved
    // at the start.
    EXPECT_EQ(KeyValueStore::GetString("level"), "3");
}

// Saves that fail while another process holds the write lock are retried at each frame's commit
// and logged once per run of failures.
TEST_F(KeyValueStoreTest, FailedSavesAreRetriedAndLoggedOncePerRunOfFailures) {
    ASSERT_TRUE(KeyValueStore::Open(folder_.StoreFile()));
    RawDatabase other(folder_.StoreFile());
    TestSupport::LogCapture log;
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        // BEGIN IMMEDIATE takes SQLite's write lock at once, without changing a row, so the
        // store's commits fail until the COMMIT below.
        ASSERT_TRUE(other.Exec("BEGIN IMMEDIATE"));
        KeyValueStore::SetInt("run", run);
        Engine::Host::RunFrame();
        Engine::Host::RunFrame();
        EXPECT_TRUE(KeyValueStore::HasPendingChanges());
        // Two failed frames per run but one error: 1 after the first run, 2 after the second.
        EXPECT_EQ(log.Count(LogLevel::Error), run);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Save failed: database is locked"));
        ASSERT_TRUE(other.Exec("COMMIT"));
        // The lock is free, so the kept change goes through. This success ends the run, and the
        // next failure is logged again.
        Engine::Host::RunFrame();
        EXPECT_FALSE(KeyValueStore::HasPendingChanges());
    }
    Reopen();
    EXPECT_EQ(KeyValueStore::GetInt("run"), 2);
}

TEST_F(KeyValueStoreTest, UnopenableFileKeepsValuesInMemory) {
    std::ofstream(folder_.Path() / "plain") << "x";
    TestSupport::LogCapture log;
    // "plain" is a regular file, so no path below it can exist and opening fails whatever the
    // user's rights are.
    EXPECT_FALSE(KeyValueStore::Open(folder_.Path() / "plain" / "prefs.db"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot open"));
    KeyValueStore::SetString("k", "v");
    // With no database open, Save has nowhere to write and must not drop the value.
    KeyValueStore::Save();
    EXPECT_EQ(KeyValueStore::GetString("k"), "v");
    EXPECT_FALSE(KeyValueStore::IsOpen());
}

// A writer process saves frame after frame and is killed without warning: every save it reported
// is on disk afterwards, and the database passes the integrity check.
TEST_F(KeyValueStoreTest, SavedWritesSurviveSigkill) {
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    // Forks before this test opens the store, since an SQLite connection must not be carried
    // across a fork.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(report[0]);
        // _exit skips the exit handlers inherited from the test process. It also ends the child
        // without a signal, which the WIFSIGNALED check tells apart from the kill.
        if (!KeyValueStore::Open(folder_.StoreFile()))
            _exit(2);
        const std::string payload(2048, 'p');
        for (int frame = 0;; ++frame) {
            // The 14 records and the frame number go into one save and share the same frame, so a
            // half-applied save would show up as a mix of numbers.
            for (int record = 0; record < 14; ++record) {
                KeyValueStore::SetString("record" + std::to_string(record), payload + std::to_string(frame));
            }
            KeyValueStore::SetInt("frame", frame);
            KeyValueStore::Save();
            // Reported only after Save has returned, so each number in the pipe stands for a
            // finished save.
            if (write(report[1], &frame, sizeof frame) != sizeof frame)
                _exit(3);
            // Written but never saved: allowed to be lost.
            KeyValueStore::SetInt("unsaved", frame);
        }
    }
    // While the parent held its own copy of the write end, read would not see the end of the pipe
    // if the child died early.
    close(report[1]);
    int lastSaved = -1;
    int frame;
    // Stops once frame 300 is reported, or when the pipe closes because the child has ended.
    while (lastSaved < 300 && read(report[0], &frame, sizeof frame) == sizeof frame)
        lastSaved = frame;
    // SIGKILL cannot be caught, so the child may be stopped in the middle of a save.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(report[0]);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_GE(lastSaved, 300);

    TestSupport::LogCapture log;
    ASSERT_TRUE(KeyValueStore::Open(folder_.StoreFile()));
    // Opening after the kill must not treat the file as damaged.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_TRUE(KeyValueStore::CheckIntegrity());
    int frameOnDisk = KeyValueStore::GetInt("frame", -1);
    // The child may have saved further frames before it died. If 300 was read last and the file
    // says 304, the records must all end in 304.
    EXPECT_GE(frameOnDisk, lastSaved);
    for (int record = 0; record < 14; ++record) {
        EXPECT_EQ(KeyValueStore::GetString("record" + std::to_string(record)),
                  std::string(2048, 'p') + std::to_string(frameOnDisk));
    }
}

}  // namespace
