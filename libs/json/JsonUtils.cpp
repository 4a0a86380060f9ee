#include "libs/json/JsonUtils.h"

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "libs/json/JsonPretty.h"

namespace VardixGames::Json {

namespace {

constexpr char kHex[] = "0123456789abcdef";

void AppendUnit(std::string& out, unsigned unit) {
    switch (unit) {
        case '\b':
            out += "\\b";
            return;
        case '\t':
            out += "\\t";
            return;
        case '\n':
            out += "\\n";
            return;
        case '\f':
            out += "\\f";
            return;
        case '\r':
            out += "\\r";
            return;
        case '"':
            out += "\\\"";
            return;
        case '\\':
            out += "\\\\";
            return;
    }
    if (unit >= 32 && unit <= 126) {
        out += static_cast<char>(unit);
        return;
    }
    out += "\\u";
    out += kHex[(unit >> 12) & 0xF];
    out += kHex[(unit >> 8) & 0xF];
    out += kHex[(unit >> 4) & 0xF];
    out += kHex[unit & 0xF];
}

}  // namespace

std::string JsonUtils::SerializeString(std::string_view str) {
    std::string out;
    out.reserve(str.size() + 4);
    out += '"';
    for (std::size_t i = 0; i < str.size();) {
        char32_t code = Engine::Utf8::DecodeNext(str, i);
        if (code >= 0x10000) {
            AppendUnit(out, 0xD800 + ((code - 0x10000) >> 10));
            AppendUnit(out, 0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            AppendUnit(out, code);
        }
    }
    out += '"';
    return out;
}

void JsonUtils::LogVersions(std::string_view configName, std::int32_t remote, std::int32_t shipped) {
    Engine::Log::Message("## Config " + std::string(configName) + ": firebase " + std::to_string(remote) +
                         ", build " + std::to_string(shipped));
}

void JsonUtils::LogUnreadableRemote(std::string_view configName, const JsonError& error) {
    Engine::Log::Error("## Config " + std::string(configName) +
                       ": the remote copy cannot be read, the shipped copy is used: " + error.what());
}

void JsonUtils::LogUnusableRemote(std::string_view configName, const std::string& member) {
    Engine::Log::Error("## Config " + std::string(configName) +
                       ": the remote copy is refused, the shipped copy is used: " + member);
}

std::string JsonUtils::Pretty(std::string_view json) {
    return JsonPretty::Print(json);
}

}  // namespace VardixGames::Json
