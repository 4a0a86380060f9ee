#pragma once
// Where the development server puts the statistics events it receives: one JSON line per event,
// appended to a file and printed. Safe to use from the server's threads.

#include <filesystem>
#include <fstream>
#include <iosfwd>
#include <mutex>

#include <nlohmann/json.hpp>

namespace DevTools {

class EventLog {
public:
    EventLog(const std::filesystem::path& file, std::ostream& echo);

    void Write(const nlohmann::ordered_json& event);

private:
    std::mutex mutex_;
    std::ofstream file_;
    std::ostream& echo_;
};

}  // namespace DevTools
