#include "engine/storage/KeyValueStore.h"

#include <sqlite3.h>

#include <charconv>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <optional>
#include <system_error>

#include "engine/app/Host.h"
#include "engine/base/Log.h"
#include "engine/storage/SqliteStatement.h"

namespace Engine {
namespace {

enum class ValueType { String, Int, Float };

struct Entry {
    ValueType type;
    std::string text;
};

std::string_view TypeName(ValueType type) {
    switch (type) {
        case ValueType::Int:
            return "int";
        case ValueType::Float:
            return "float";
        case ValueType::String:
            break;
    }
    return "string";
}

std::optional<ValueType> ParseType(std::string_view name) {
    if (name == "string")
        return ValueType::String;
    if (name == "int")
        return ValueType::Int;
    if (name == "float")
        return ValueType::Float;
    return std::nullopt;
}

struct State {
    sqlite3* db = nullptr;
    std::map<std::string, Entry, std::less<>> values;
    // Keys written since the last commit; an empty optional is a deletion.
    std::map<std::string, std::optional<Entry>, std::less<>> pending;
    bool pendingDeleteAll = false;
    bool lastSaveFailed = false;
};

State& Store() {
    static State state;
    return state;
}

bool Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string ErrorText(sqlite3* db) {
    return db ? sqlite3_errmsg(db) : "out of memory";
}

bool IsDamage(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

bool RunIntegrityCheck(sqlite3* db) {
    SqliteStatement check(db, "PRAGMA integrity_check");
    if (!check.Valid() || check.Step() != SQLITE_ROW)
        return false;
    return check.Column(0) == "ok";
}

// Prepares the schema and reads every row. Returns the SQLite result code of the first failure.
int Prepare(sqlite3* db, std::map<std::string, Entry, std::less<>>& values) {
    if (!Exec(db, "PRAGMA journal_mode=WAL") || !Exec(db, "PRAGMA synchronous=NORMAL")) {
        return sqlite3_extended_errcode(db);
    }
    if (!Exec(db,
              "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL, "
              "type TEXT NOT NULL)")) {
        return sqlite3_extended_errcode(db);
    }
    if (!RunIntegrityCheck(db))
        return SQLITE_CORRUPT;
    SqliteStatement select(db, "SELECT key, value, type FROM prefs");
    if (!select.Valid())
        return sqlite3_extended_errcode(db);
    int rc;
    while ((rc = select.Step()) == SQLITE_ROW) {
        auto type = ParseType(select.Column(2));
        if (!type)
            continue;
        values[std::string(select.Column(0))] = Entry{*type, std::string(select.Column(1))};
    }
    return rc == SQLITE_DONE ? SQLITE_OK : sqlite3_extended_errcode(db);
}

std::string TimestampSuffix() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, ".damaged-%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// Renames the file and its journal files out of the way; never deletes anything.
std::filesystem::path MoveAside(const std::filesystem::path& file) {
    std::string suffix = TimestampSuffix();
    std::filesystem::path target = file.string() + suffix;
    for (int n = 2; std::filesystem::exists(target); ++n) {
        target = file.string() + suffix + "-" + std::to_string(n);
    }
    std::error_code error;
    std::filesystem::rename(file, target, error);
    if (error)
        return {};
    // The journals belong to the damaged file and go with it.
    for (const char* journal : {"-wal", "-shm"}) {
        std::filesystem::path from = file.string() + journal;
        if (std::filesystem::exists(from, error))
            std::filesystem::rename(from, target.string() + journal, error);
    }
    return target;
}

// SQLite tidies up the journals of whatever it opens, so a file that is plainly no database is
// recognised before SQLite touches it or its journals.
bool LooksLikeDatabase(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    char header[16] = {};
    in.read(header, sizeof header);
    if (in.gcount() == 0)
        return true;  // missing or empty: SQLite makes a new database
    return in.gcount() == sizeof header && std::memcmp(header, "SQLite format 3", sizeof header) == 0;
}

int OpenFile(const std::filesystem::path& file, sqlite3*& db,
             std::map<std::string, Entry, std::less<>>& values) {
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK)
        rc = Prepare(db, values);
    if (rc != SQLITE_OK) {
        values.clear();
        return rc;
    }
    sqlite3_busy_timeout(db, 100);
    return SQLITE_OK;
}

void CloseDb(State& store) {
    sqlite3_close_v2(store.db);
    store.db = nullptr;
}

template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

template <typename T>
std::string FormatNumber(T value) {
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

const Entry* Find(std::string_view key) {
    auto& values = Store().values;
    auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

void SaveOnPause(bool paused) {
    if (paused)
        KeyValueStore::Save();
}

// Pending writes reach the disk at the end of the frame, and at once on pause and on quit.
// Registering again is a no-op, and survives a host reset between tests.
void ScheduleCommit() {
    Host::AddPhaseHandler(FramePhase::Render, Action(&KeyValueStore::Save));
    Host::AddPauseListener(Host::PauseListener(&SaveOnPause));
    Host::AddQuitListener(Action(&KeyValueStore::Save));
}

void Put(std::string_view key, ValueType type, std::string text) {
    ScheduleCommit();
    State& store = Store();
    Entry entry{type, std::move(text)};
    store.pending.insert_or_assign(std::string(key), entry);
    store.values.insert_or_assign(std::string(key), std::move(entry));
}

bool WritePending(State& store) {
    sqlite3* db = store.db;
    if (!Exec(db, "BEGIN IMMEDIATE"))
        return false;
    bool ok = true;
    if (store.pendingDeleteAll)
        ok = Exec(db, "DELETE FROM prefs");
    SqliteStatement upsert(db,
                           "INSERT INTO prefs(key, value, type) VALUES(?1, ?2, ?3) "
                           "ON CONFLICT(key) DO UPDATE SET value = excluded.value, type = excluded.type");
    SqliteStatement remove(db, "DELETE FROM prefs WHERE key = ?1");
    ok = ok && upsert.Valid() && remove.Valid();
    for (auto it = store.pending.begin(); ok && it != store.pending.end(); ++it) {
        const auto& [key, entry] = *it;
        SqliteStatement& statement = entry ? upsert : remove;
        statement.Bind(1, key);
        if (entry) {
            statement.Bind(2, entry->text);
            statement.Bind(3, TypeName(entry->type));
        }
        ok = statement.Step() == SQLITE_DONE;
        statement.Reset();
    }
    if (ok && Exec(db, "COMMIT"))
        return true;
    Exec(db, "ROLLBACK");
    return false;
}

}  // namespace

bool KeyValueStore::Open(const std::filesystem::path& file) {
    Close();
    State& store = Store();
    store.values.clear();
    store.pending.clear();
    store.pendingDeleteAll = false;

    std::error_code error;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), error);

    bool plausible = LooksLikeDatabase(file);
    int rc = plausible ? OpenFile(file, store.db, store.values) : SQLITE_NOTADB;
    if (rc != SQLITE_OK && IsDamage(rc)) {
        std::string reason = plausible ? ErrorText(store.db) : "not a database file";
        CloseDb(store);
        std::filesystem::path aside = MoveAside(file);
        if (aside.empty()) {
            Log::Error("[KeyValueStore] Database " + file.string() + " is damaged (" + reason +
                       ") and could not be moved aside; keeping values in memory only");
            return false;
        }
        Log::Error("[KeyValueStore] Database " + file.string() + " is damaged (" + reason +
                   "); moved it to " + aside.string() + " and created a fresh one");
        rc = OpenFile(file, store.db, store.values);
    }
    if (rc != SQLITE_OK) {
        Log::Error("[KeyValueStore] Cannot open " + file.string() + ": " + ErrorText(store.db) +
                   "; keeping values in memory only");
        CloseDb(store);
        return false;
    }
    return true;
}

void KeyValueStore::Close() {
    State& store = Store();
    if (!store.db)
        return;
    Save();
    CloseDb(store);
}

bool KeyValueStore::IsOpen() {
    return Store().db != nullptr;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) {
    const Entry* entry = Find(key);
    if (!entry || entry->type != ValueType::String)
        return std::string(defaultValue);
    return entry->text;
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) {
    const Entry* entry = Find(key);
    if (!entry || entry->type != ValueType::Int)
        return defaultValue;
    return ParseNumber<int>(entry->text).value_or(defaultValue);
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) {
    const Entry* entry = Find(key);
    if (!entry || entry->type != ValueType::Float)
        return defaultValue;
    return ParseNumber<float>(entry->text).value_or(defaultValue);
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    Put(key, ValueType::String, std::string(value));
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    Put(key, ValueType::Int, FormatNumber(value));
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
    Put(key, ValueType::Float, FormatNumber(value));
}

bool KeyValueStore::HasKey(std::string_view key) {
    return Find(key) != nullptr;
}

void KeyValueStore::DeleteKey(std::string_view key) {
    State& store = Store();
    auto found = store.values.find(key);
    if (found == store.values.end())
        return;
    store.values.erase(found);
    store.pending.insert_or_assign(std::string(key), std::nullopt);
    ScheduleCommit();
}

void KeyValueStore::DeleteAll() {
    State& store = Store();
    store.values.clear();
    store.pending.clear();
    store.pendingDeleteAll = true;
    ScheduleCommit();
}

void KeyValueStore::Save() {
    State& store = Store();
    if (!HasPendingChanges())
        return;
    if (!store.db) {
        // Nothing to write to: the values stay in memory.
        store.pending.clear();
        store.pendingDeleteAll = false;
        return;
    }
    if (!WritePending(store)) {
        // Kept pending, so the next frame retries; reported once per run of failures.
        if (!store.lastSaveFailed)
            Log::Error("[KeyValueStore] Save failed: " + ErrorText(store.db));
        store.lastSaveFailed = true;
        return;
    }
    store.lastSaveFailed = false;
    store.pending.clear();
    store.pendingDeleteAll = false;
}

bool KeyValueStore::HasPendingChanges() {
    const State& store = Store();
    return store.pendingDeleteAll || !store.pending.empty();
}

bool KeyValueStore::CheckIntegrity() {
    sqlite3* db = Store().db;
    return db && RunIntegrityCheck(db);
}

}  // namespace Engine
