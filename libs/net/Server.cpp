#include "libs/net/Server.h"

#include <algorithm>

#include "engine/app/Clock.h"
#include "engine/net/UrlEncoding.h"

namespace VardixGames::Net {
namespace {

const Engine::DateTime UnixEpoch(1970, 1, 1, 0, 0, 0, 0, Engine::DateTimeKind::Utc);

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string PercentDecode(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
                   HexDigit(text[i + 2]) >= 0) {
            out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

Server* Server::instance = nullptr;

bool Server::IsSuccessCode(long httpCode) const {
    return std::find(successCodes.begin(), successCodes.end(), static_cast<std::int64_t>(httpCode)) !=
           successCodes.end();
}

void Server::SetServerTime(std::int64_t serverTime) {
    SetServerTime(UnixEpoch.AddMilliseconds(static_cast<double>(serverTime)));
}

void Server::SetServerTime(Engine::DateTime serverTime) {
    diff = serverTime - Engine::Clock::UtcNow();
}

Engine::DateTime Server::GetTime() const {
    return Engine::Clock::UtcNow() + diff;
}

std::int64_t Server::GetTimestamp() const {
    return (GetTime() - UnixEpoch).Ticks() / Engine::TimeSpan::TicksPerSecond;
}

void Server::AddHeaders(Engine::HttpRequest& request) const {
    if (headersFactory.IsAlive())
        headersFactory(request);
}

std::string Server::DecodeForm(const Form& form) {
    return PercentDecode(Engine::UrlEncoding::EncodeForm(form));
}

}  // namespace VardixGames::Net
