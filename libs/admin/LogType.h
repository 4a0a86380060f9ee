#pragma once
// The kinds of line the log keeper tells apart, with the engine's values for them.

namespace VardixGames::Admin {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

}  // namespace VardixGames::Admin
