#include "scripts/stats/WarningReceiver.h"

#include "engine/base/Log.h"
#include "engine/base/NumberFormat.h"
#include "scripts/core/DevTools.h"
#include "scripts/stats/VardixStats.h"

namespace Game {

using Engine::NumberFormat;

void WarningReceiver::Add(std::string_view name, bool value) {
    AddToWarn(name, NumberFormat::ToText(value));
}

void WarningReceiver::Add(std::string_view name, std::int32_t value) {
    AddToWarn(name, NumberFormat::ToText(value));
}

void WarningReceiver::Add(std::string_view name, std::int64_t value) {
    AddToWarn(name, NumberFormat::ToText(value));
}

void WarningReceiver::Add(std::string_view name, float value) {
    AddToWarn(name, NumberFormat::ToText(value));
}

void WarningReceiver::Add(std::string_view name, double value) {
    AddToWarn(name, NumberFormat::ToText(value));
}

void WarningReceiver::Add(std::string_view name, Engine::DateTime value) {
    AddToWarn(name, value.ToString());
}

void WarningReceiver::Add(std::string_view name, std::string_view value) {
    AddToWarn(name, value);
}

void WarningReceiver::AddToWarn(std::string_view name, std::string_view value) {
    if (!VardixStats::addCommonFieldsToWarning && VardixStats::IsCommonField(name)) {
        return;
    }
    text_ += '/';
    text_ += name;
    text_ += ':';
    text_ += value;
}

void WarningReceiver::Log() const {
    Engine::Log::Warning(text_);
    DevTools::ShowLogPopup(text_, Engine::LogLevel::Warning);
}

}  // namespace Game
