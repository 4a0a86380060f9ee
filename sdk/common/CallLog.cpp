#include "sdk/common/CallLog.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "engine/app/Clock.h"
#include "engine/base/Log.h"

namespace Sdk {

CallLog::CallLog(std::string sdkName) : sdkName_(std::move(sdkName)) {}

namespace {

// The development aid: every stand-in appends its calls to the file this setting names.
constexpr const char* CallLogSetting = "WC_SDK_CALL_LOG";

void AppendToSharedLog(const std::string& line) {
    const char* file = std::getenv(CallLogSetting);
    if (!file || !*file)
        return;
    std::ofstream out(file, std::ios::binary | std::ios::app);
    out << line;
    static bool warned = false;  // once, not at every call
    if (!out.flush() && !warned) {
        warned = true;
        Engine::Log::Warning(std::string("[") + CallLogSetting + "] Could not append to " + file);
    }
}

}  // namespace

void CallLog::Add(std::string_view name, nlohmann::ordered_json parameters) {
    calls_.push_back({std::string(name), std::move(parameters), Engine::Clock::FrameCount()});
    AppendToSharedLog(LineOf(calls_.back()));
}

std::string CallLog::LineOf(const CallRecord& call) const {
    nlohmann::ordered_json line = {
        {"sdk", sdkName_}, {"call", call.name}, {"frame", call.frame}, {"parameters", call.parameters}};
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
}

std::vector<std::string> CallLog::Names() const {
    std::vector<std::string> names;
    names.reserve(calls_.size());
    for (const CallRecord& call : calls_)
        names.push_back(call.name);
    return names;
}

int CallLog::Count(std::string_view name) const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(),
                                          [&](const CallRecord& call) { return call.name == name; }));
}

std::optional<CallRecord> CallLog::Last(std::string_view name) const {
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it) {
        if (it->name == name)
            return *it;
    }
    return std::nullopt;
}

std::string CallLog::JsonLines() const {
    std::string text;
    for (const CallRecord& call : calls_)
        text += LineOf(call);
    return text;
}

bool CallLog::WriteJsonLines(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << JsonLines();
    out.flush();
    if (!out) {
        Engine::Log::Error("[" + sdkName_ + "] Could not write the call log to " + file.string());
        return false;
    }
    return true;
}

}  // namespace Sdk
