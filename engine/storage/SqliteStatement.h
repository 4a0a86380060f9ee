#pragma once
// A prepared SQLite statement that finalizes itself. Values only ever reach SQLite through bound
// parameters, never through the SQL text.

#include <sqlite3.h>

#include <string_view>

namespace Engine {

class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, const char* sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool Valid() const { return stmt_ != nullptr; }
    void Bind(int index, std::string_view text);
    int Step();
    // Ready to run again, with no bindings.
    void Reset();
    std::string_view Column(int index);

private:
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace Engine
