/*
 * Sends each log line to standard error and then to the registered listeners. The other logging
 * calls all end in Write, the overloads that take an exception first turning it into text. The
 * listener list is shared between threads under one mutex, while the echo switch is a separate
 * atomic.
 */
#include "engine/base/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace Engine {
namespace {

std::mutex& ListenerMutex() {
    static std::mutex mutex;
    return mutex;
}

// The vector is never destroyed, so code that logs during static destruction still finds a valid
// list.
std::vector<Log::Listener>& Listeners() {
    static std::vector<Log::Listener>& listeners = *new std::vector<Log::Listener>;
    return listeners;
}

std::atomic<bool> echo{true};

// The error must hold an exception, since rethrowing a null pointer is undefined.
std::string WithMessage(std::string_view text, const std::exception_ptr& error) {
    std::string line(text);
    line.append(": ");
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        line.append(exception.what());
    } catch (...) {
        line.append("unknown exception");
    }
    return line;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    if (echo.load(std::memory_order_relaxed)) {
        std::string line;
        // Twelve extra bytes fit the longest prefix, "Exception: ", and the newline.
        line.reserve(text.size() + 12);
        if (level != LogLevel::Log) {
            line.append(LevelName(level)).append(": ");
        }
        line.append(text).push_back('\n');
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    std::vector<Listener> listeners;
    {
        std::lock_guard lock(ListenerMutex());
        // Listeners run from a copy, after the lock is released, so one may log, add or remove
        // listeners without deadlock. One removed meanwhile can still get this line.
        listeners = Listeners();
    }
    for (const Listener& listener : listeners) {
        if (listener.IsAlive())
            listener(level, text);
    }
}

void Log::Error(std::string_view text, const std::exception_ptr& error) {
    Write(LogLevel::Error, WithMessage(text, error));
}

void Log::Exception(std::string_view text, const std::exception_ptr& error) {
    Write(LogLevel::Exception, WithMessage(text, error));
}

void Log::AddListener(const Listener& listener) {
    std::lock_guard lock(ListenerMutex());
    auto& listeners = Listeners();
    // Adding a listener twice keeps one entry, so it gets each line once.
    if (std::find(listeners.begin(), listeners.end(), listener) == listeners.end()) {
        listeners.push_back(listener);
    }
}

void Log::RemoveListener(const Listener& listener) {
    std::lock_guard lock(ListenerMutex());
    auto& listeners = Listeners();
    listeners.erase(std::remove(listeners.begin(), listeners.end(), listener), listeners.end());
}

void Log::SetEcho(bool on) {
    echo.store(on, std::memory_order_relaxed);
}

std::string_view Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Log:
            return "Log";
        case LogLevel::Warning:
            return "Warning";
        case LogLevel::Error:
            return "Error";
        case LogLevel::Exception:
            return "Exception";
    }
    return "Log";
}

}  // namespace Engine
