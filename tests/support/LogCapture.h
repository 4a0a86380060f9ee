#pragma once
// Collects the log lines written while it lives, for tests that assert what was logged.

#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace TestSupport {

class LogCapture {
public:
    struct Line {
        Engine::LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return lines_; }
    // True when some line of the level contains the text.
    bool Contains(Engine::LogLevel level, const std::string& text) const;
    int Count(Engine::LogLevel level) const;

private:
    Engine::Log::Listener listener_;
    std::vector<Line> lines_;
};

}  // namespace TestSupport
