#pragma once
// The ordered record of every call into one stand-in, so tests assert what the game sent and a
// person can read it as JSON lines. Keys and secrets never enter it: only whether one was given.
// With WC_SDK_CALL_LOG naming a file, every call is also appended there as it is made.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/common/CallRecord.h"

namespace Sdk {

class CallLog {
public:
    explicit CallLog(std::string sdkName);

    void Add(std::string_view name, nlohmann::ordered_json parameters = nlohmann::ordered_json::object());
    void Clear() { calls_.clear(); }

    const std::vector<CallRecord>& Calls() const { return calls_; }
    std::vector<std::string> Names() const;
    int Count(std::string_view name) const;
    // The latest call of that name, if any.
    std::optional<CallRecord> Last(std::string_view name) const;

    // One JSON object per line: {"sdk", "call", "frame", "parameters"}.
    std::string JsonLines() const;
    bool WriteJsonLines(const std::filesystem::path& file) const;

    // What a log keeps in place of a key or secret.
    static std::string_view Presence(std::string_view secret) { return secret.empty() ? "empty" : "given"; }

private:
    std::string LineOf(const CallRecord& call) const;

    std::string sdkName_;
    std::vector<CallRecord> calls_;
};

}  // namespace Sdk
