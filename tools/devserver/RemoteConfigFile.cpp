#include "tools/devserver/RemoteConfigFile.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace DevTools {

std::string RemoteConfigFile::Write(const std::filesystem::path& file,
                                    const std::filesystem::path& shippedStats, const std::string& serverUrl,
                                    const std::filesystem::path& shippedBank) {
    std::ifstream in(shippedStats);
    if (!in) {
        throw std::runtime_error("cannot read " + shippedStats.string());
    }
    nlohmann::ordered_json stats = nlohmann::ordered_json::parse(in);
    stats["enabled"] = true;
    stats["url"] = serverUrl;
    stats["debugUrl"] = serverUrl;
    stats["version"] = stats.value("version", 0) + 1;
    nlohmann::ordered_json values;
    values["stats"] = stats;
    if (!shippedBank.empty()) {
        std::ifstream bankIn(shippedBank);
        if (!bankIn)
            throw std::runtime_error("cannot read " + shippedBank.string());
        nlohmann::ordered_json bank = nlohmann::ordered_json::parse(bankIn);
        bank["enableYookassa"] = true;
        bank["version"] = bank.value("version", 0) + 1;
        values["bank"] = bank;
    }

    const std::string text = values.dump(2) + "\n";
    std::ofstream out(file, std::ios::trunc);
    out << text;
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
    return text;
}

}  // namespace DevTools
