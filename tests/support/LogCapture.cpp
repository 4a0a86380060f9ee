#include "tests/support/LogCapture.h"

#include <algorithm>

namespace TestSupport {

LogCapture::LogCapture()
    : listener_([this](Engine::LogLevel level, std::string_view text) {
          lines_.push_back({level, std::string(text)});
      }) {
    Engine::Log::SetEcho(false);
    Engine::Log::AddListener(listener_);
}

LogCapture::~LogCapture() {
    Engine::Log::RemoveListener(listener_);
    Engine::Log::SetEcho(true);
}

bool LogCapture::Contains(Engine::LogLevel level, const std::string& text) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const Line& line) {
        return line.level == level && line.text.find(text) != std::string::npos;
    });
}

int LogCapture::Count(Engine::LogLevel level) const {
    return static_cast<int>(
        std::count_if(lines_.begin(), lines_.end(), [&](const Line& line) { return line.level == level; }));
}

}  // namespace TestSupport
