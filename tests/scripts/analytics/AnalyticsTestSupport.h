#pragma once
// What the analytics bridges sent, as short readable lines: the call, the event's name when it
// has one, then its other parameters as JSON.

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "sdk/common/CallLog.h"
#include "sdk/devtodev/SimulatedDevToDev.h"

namespace Game::Testing {

inline std::vector<std::string> Lines(const Sdk::CallLog& log) {
    std::vector<std::string> lines;
    for (const Sdk::CallRecord& call : log.Calls()) {
        nlohmann::ordered_json rest = call.parameters;
        std::string line = call.name;
        if (rest.contains("name") && rest["name"].is_string()) {
            line += " " + rest["name"].get<std::string>();
            rest.erase("name");
        }
        if (rest.contains("parameters")) {
            line += " " + rest["parameters"].dump();
            rest.erase("parameters");
        }
        if (!rest.empty())
            line += " " + rest.dump();
        lines.push_back(line);
    }
    return lines;
}

// DevToDev whose payments and custom events fail, as a broken SDK's would.
class ThrowingDevToDev : public Sdk::SimulatedDevToDev {
public:
    void RealCurrencyPayment(const std::string&, double, const std::string&, const std::string&) override {
        throw std::runtime_error("payment refused");
    }
    void CustomEvent(const std::string&, const Sdk::Parameters&) override {
        throw std::runtime_error("event refused");
    }
};

// An environment variable set for the life of a test.
class ScopedSetting {
public:
    ScopedSetting(const char* name, const std::string& value) : name_(name) {
        setenv(name, value.c_str(), 1);
    }
    ~ScopedSetting() { unsetenv(name_); }
    ScopedSetting(const ScopedSetting&) = delete;
    ScopedSetting& operator=(const ScopedSetting&) = delete;

private:
    const char* name_;
};

}  // namespace Game::Testing
