#pragma once
// The kinds of line the log keeper tells apart, with the engine's values for them.

#include "engine/base/Log.h"

namespace VardixGames::Admin {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

inline LogType TypeOf(Engine::LogLevel level) {
    switch (level) {
        case Engine::LogLevel::Log:
            return LogType::Log;
        case Engine::LogLevel::Warning:
            return LogType::Warning;
        case Engine::LogLevel::Error:
            return LogType::Error;
        case Engine::LogLevel::Exception:
            return LogType::Exception;
    }
    return LogType::Error;
}

}  // namespace VardixGames::Admin
