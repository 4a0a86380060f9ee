#include "engine/storage/KeyValueStore.h"

#include <sqlite3.h>

#include <charconv>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/app/Clock.h"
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

using Values = std::map<std::string, Entry, std::less<>>;

// A row whose type or number text cannot be read: its key and its text.
struct UnreadableRow {
    std::string key;
    std::string text;
};

// The SQLite result code of a failed step and its reason, taken before a later call replaces it.
struct Outcome {
    int code = SQLITE_OK;
    std::string reason;

    bool Ok() const { return code == SQLITE_OK; }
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
    Values values;
    // Keys written since the last commit; an empty optional is a deletion.
    std::map<std::string, std::optional<Entry>, std::less<>> pending;
    bool pendingDeleteAll = false;
    bool lastSaveFailed = false;
};

State& Store() {
    static State& state = *new State;
    return state;
}

bool Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

Outcome Failed(sqlite3* db) {
    if (!db)
        return {SQLITE_NOMEM, "out of memory"};
    return {sqlite3_extended_errcode(db), sqlite3_errmsg(db)};
}

bool IsDamage(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// The check's first finding, or none when the database is sound.
Outcome RunIntegrityCheck(sqlite3* db) {
    SqliteStatement check(db, "PRAGMA integrity_check");
    if (!check.Valid() || check.Step() != SQLITE_ROW)
        return Failed(db);
    if (check.Column(0) == "ok")
        return {};
    return {SQLITE_CORRUPT, "integrity check: " + std::string(check.Column(0))};
}

template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

bool IsReadable(ValueType type, std::string_view text) {
    switch (type) {
        case ValueType::Int:
            return ParseNumber<int>(text).has_value();
        case ValueType::Float:
            return ParseNumber<float>(text).has_value();
        case ValueType::String:
            break;
    }
    return true;
}

// Prepares the schema and reads every row; rows that cannot be read are listed, not loaded.
Outcome Prepare(sqlite3* db, Values& values, std::vector<UnreadableRow>& unreadable) {
    if (!Exec(db, "PRAGMA journal_mode=WAL") || !Exec(db, "PRAGMA synchronous=NORMAL"))
        return Failed(db);
    if (!Exec(db,
              "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL, "
              "type TEXT NOT NULL)")) {
        return Failed(db);
    }
    if (Outcome check = RunIntegrityCheck(db); !check.Ok())
        return check;
    SqliteStatement select(db, "SELECT key, value, type FROM prefs");
    if (!select.Valid())
        return Failed(db);
    int rc;
    while ((rc = select.Step()) == SQLITE_ROW) {
        std::string key(select.Column(0));
        std::string text(select.Column(1));
        auto type = ParseType(select.Column(2));
        if (type && IsReadable(*type, text)) {
            values[std::move(key)] = Entry{*type, std::move(text)};
        } else {
            unreadable.push_back({std::move(key), std::move(text)});
        }
    }
    return rc == SQLITE_DONE ? Outcome{} : Failed(db);
}

// A write transaction that changes nothing: it fails where a save would, on a read-only file or
// folder, without touching the disk.
Outcome ProbeWrite(sqlite3* db) {
    if (!Exec(db, "BEGIN IMMEDIATE"))
        return Failed(db);
    if (!Exec(db, "DELETE FROM prefs WHERE 0") || !Exec(db, "COMMIT")) {
        Outcome failure = Failed(db);
        Exec(db, "ROLLBACK");
        return failure;
    }
    return {};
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

Outcome OpenFile(const std::filesystem::path& file, sqlite3*& db, Values& values,
                 std::vector<UnreadableRow>& unreadable) {
    Outcome outcome;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        outcome = Failed(db);
    } else {
        outcome = Prepare(db, values, unreadable);
    }
    if (!outcome.Ok()) {
        values.clear();
        unreadable.clear();
        return outcome;
    }
    sqlite3_busy_timeout(db, 100);
    return outcome;
}

void CloseDb(State& store) {
    sqlite3_close_v2(store.db);
    store.db = nullptr;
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

Outcome WritePending(State& store) {
    sqlite3* db = store.db;
    if (!Exec(db, "BEGIN IMMEDIATE"))
        return Failed(db);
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
        return {};
    Outcome failure = Failed(db);
    Exec(db, "ROLLBACK");
    return failure;
}

std::string QuarantineKey(const Values& values, std::string_view key) {
    const std::string base = std::string(key) + ".unreadable." + Clock::UtcNow().ToIsoString();
    std::string quarantine = base;
    for (int n = 2; values.contains(quarantine); ++n)
        quarantine = base + "." + std::to_string(n);
    return quarantine;
}

// Moves each unreadable row to a string under a quarantine key of its own; the next commit
// writes the move.
void KeepAside(State& store, const std::filesystem::path& file, std::vector<UnreadableRow>& rows) {
    if (!rows.empty())
        ScheduleCommit();
    for (UnreadableRow& row : rows) {
        std::string quarantine = QuarantineKey(store.values, row.key);
        // The text may hold personal data; only the keys are logged.
        Log::Error("[KeyValueStore] The value of " + row.key + " in " + file.string() +
                   " cannot be read; its text is kept under " + quarantine);
        Entry entry{ValueType::String, std::move(row.text)};
        store.pending.insert_or_assign(quarantine, entry);
        store.values.insert_or_assign(quarantine, std::move(entry));
        store.pending.insert_or_assign(std::move(row.key), std::nullopt);
    }
}

}  // namespace

bool KeyValueStore::Open(const std::filesystem::path& file) {
    Close();
    State& store = Store();
    store.values.clear();
    store.pending.clear();
    store.pendingDeleteAll = false;
    store.lastSaveFailed = false;

    std::error_code error;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), error);

    std::vector<UnreadableRow> unreadable;
    bool plausible = LooksLikeDatabase(file);
    Outcome opened = plausible ? OpenFile(file, store.db, store.values, unreadable)
                               : Outcome{SQLITE_NOTADB, "not a database file"};
    if (!opened.Ok() && IsDamage(opened.code)) {
        CloseDb(store);
        std::filesystem::path aside = MoveAside(file);
        if (aside.empty()) {
            Log::Error("[KeyValueStore] Database " + file.string() + " is damaged (" + opened.reason +
                       ") and could not be moved aside; keeping values in memory only");
            return false;
        }
        Log::Error("[KeyValueStore] Database " + file.string() + " is damaged (" + opened.reason +
                   "); moved it to " + aside.string() + " and created a fresh one");
        opened = OpenFile(file, store.db, store.values, unreadable);
    }
    if (!opened.Ok()) {
        Log::Error("[KeyValueStore] Cannot open " + file.string() + ": " + opened.reason +
                   "; keeping values in memory only");
        CloseDb(store);
        return false;
    }
    KeepAside(store, file, unreadable);
    if (Outcome probe = ProbeWrite(store.db); !probe.Ok()) {
        // Its values are readable, but nothing could be saved: say so now, not at the first loss.
        Log::Error("[KeyValueStore] Database " + file.string() + " cannot be written (" + probe.reason +
                   "); changes stay pending and are retried at each save");
        return false;
    }
    Save();
    return true;
}

void KeyValueStore::Close() {
    State& store = Store();
    if (!store.db)
        return;
    Save();
    if (HasPendingChanges()) {
        Log::Error("[KeyValueStore] Closing " + std::string(sqlite3_db_filename(store.db, "main")) +
                   " with changes that could not be saved; they are lost");
    }
    CloseDb(store);
}

void KeyValueStore::Reset() {
    Close();
    Store() = State{};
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
    if (Outcome saved = WritePending(store); !saved.Ok()) {
        // Kept pending, so the next frame retries; reported once per run of failures.
        if (!store.lastSaveFailed)
            Log::Error("[KeyValueStore] Save failed: " + saved.reason);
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
    return db && RunIntegrityCheck(db).Ok();
}

}  // namespace Engine
