#include "scripts/stats/PackageReceiver.h"

#include "engine/base/NumberFormat.h"
#include "libs/core/TimeExtensions.h"
#include "libs/json/JsonUtils.h"

namespace Game {

using Engine::NumberFormat;

void PackageReceiver::Add(std::string_view name, bool value) {
    AddItem(name, value ? "true" : "false", false);
}

void PackageReceiver::Add(std::string_view name, std::int32_t value) {
    AddItem(name, NumberFormat::ToText(value), false);
}

void PackageReceiver::Add(std::string_view name, std::int64_t value) {
    AddItem(name, NumberFormat::ToText(value), true);
}

void PackageReceiver::Add(std::string_view name, float value) {
    AddItem(name, NumberFormat::ToText(value), true);
}

void PackageReceiver::Add(std::string_view name, double value) {
    AddItem(name, NumberFormat::ToText(value), true);
}

void PackageReceiver::Add(std::string_view name, Engine::DateTime value) {
    AddItem(name, NumberFormat::ToText(VardixGames::Core::TimeExtensions::ToUnixMilliseconds(value)), false);
}

void PackageReceiver::Add(std::string_view name, std::string_view value) {
    AddItem(name, value, true);
}

void PackageReceiver::AddItem(std::string_view name, std::string_view value, bool asString) {
    text_ += text_.empty() ? '{' : ',';
    text_ += '"';
    text_ += name;
    text_ += "\":";
    if (asString) {
        text_ += VardixGames::Json::JsonUtils::SerializeString(value);
    } else {
        text_ += value;
    }
}

std::string PackageReceiver::GetString() const {
    return text_.empty() ? "{}" : text_ + "}";
}

}  // namespace Game
