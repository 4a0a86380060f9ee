#pragma once
// The persistent key-value store: typed values under string keys in one SQLite file. Writes go to
// memory at once (reads see them) and reach the disk in one transaction per frame, on Save, on
// pause and on quit.

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

class KeyValueStore {
public:
    // Opens (or creates) the database file. A file that is damaged or not a database is moved
    // aside with a timestamp suffix and a fresh one is created; a row that cannot be read is
    // moved to the string key "<key>.unreadable.<UTC time>". Returns false when no database
    // could be opened (values then live in memory only) or when it cannot be written (its values
    // are read, and changes stay pending and are retried at each save).
    static bool Open(const std::filesystem::path& file);
    // Writes what is pending and closes the file; changes that could not be written are logged as
    // lost. Values stay readable in memory until Open.
    static void Close();
    static bool IsOpen();
    // Closes the file, writing what is pending, and forgets every value (tests).
    static void Reset();

    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes every pending change in one transaction now.
    static void Save();
    static bool HasPendingChanges();
    // Runs SQLite's full integrity check on the open database.
    static bool CheckIntegrity();
};

}  // namespace Engine
