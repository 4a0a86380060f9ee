#include "tools/devserver/EventLog.h"

#include <ostream>
#include <stdexcept>

namespace DevTools {

EventLog::EventLog(const std::filesystem::path& file, std::ostream& echo)
    : file_(file, std::ios::app), echo_(echo) {
    if (!file_) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

void EventLog::Write(const nlohmann::ordered_json& event) {
    // ASCII escapes, as the game writes them, so a line never holds a raw line break.
    const std::string line = event.dump(-1, ' ', true);
    std::lock_guard lock(mutex_);
    file_ << line << '\n' << std::flush;
    echo_ << line << '\n' << std::flush;
}

}  // namespace DevTools
