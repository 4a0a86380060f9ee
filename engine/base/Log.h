#pragma once
// The engine's log: leveled lines to standard error, and listeners (the admin log keeper, tests)
// that receive every line. Messages carry their own bracketed tags, e.g. "[Server] >> ".

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "engine/base/Delegate.h"

namespace Engine {

enum class LogLevel { Log, Warning, Error, Exception };

class Log {
public:
    using Listener = Delegate<void(LogLevel, std::string_view)>;

    static void Message(std::string_view text) { Write(LogLevel::Log, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    // "<text>: <the exception's message>" as an error, for an exception that was caught and
    // handled; one not derived from std::exception reads "unknown exception".
    static void Error(std::string_view text, const std::exception_ptr& error);
    static void Exception(std::string_view text) { Write(LogLevel::Exception, text); }
    // "<text>: <the exception's message>" as an exception, for one caught where it would have
    // escaped.
    static void Exception(std::string_view text, const std::exception_ptr& error);
    static void Write(LogLevel level, std::string_view text);

    // Listeners are called on the thread that logs, outside the log's lock.
    static void AddListener(const Listener& listener);
    static void RemoveListener(const Listener& listener);

    // Standard error output can be silenced (tests that expect errors keep their output short).
    static void SetEcho(bool echo);

    static std::string_view LevelName(LogLevel level);
};

}  // namespace Engine
