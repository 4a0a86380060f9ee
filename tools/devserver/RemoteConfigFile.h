#pragma once
// The remote-configuration file that points a development run of the game at the development
// server: a "stats" record, one version above the shipped one, with statistics switched on.

#include <filesystem>
#include <string>

namespace DevTools {

class RemoteConfigFile {
public:
    // Reads the shipped record from `shippedStats`, writes the file and returns its text. With a
    // shipped bank record, also a "bank" record one version above it with web payments on.
    static std::string Write(const std::filesystem::path& file, const std::filesystem::path& shippedStats,
                             const std::string& serverUrl, const std::filesystem::path& shippedBank = {});
};

}  // namespace DevTools
