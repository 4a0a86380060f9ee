#pragma once
// One remote endpoint of the game: its base URL, which HTTP codes carry a readable answer,
// whether its exchanges are logged, and the offset of its clock from the device's.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Delegate.h"
#include "engine/base/TimeSpan.h"
#include "engine/net/HttpRequest.h"

namespace VardixGames::Net {

class Server {
public:
    using HeadersFactory = Engine::Delegate<void(Engine::HttpRequest&)>;
    using Form = Engine::HttpRequest::Fields;

    // The server of requests that name none; servers live for the whole run.
    static Server* instance;
    static void SetDefault(Server* server) { instance = server; }

    // Paths and HTTP codes of the exchanges go to the log.
    bool logEnabled = true;
    // The debug setting: bodies go to the log too, with personal and payment data masked.
    bool logBodies = false;
    // Ends with "/"; a request's path is appended unchanged.
    std::string baseUrl;
    HeadersFactory headersFactory;
    std::vector<std::int64_t> successCodes{200};
    // The server's clock minus the device's UTC clock, from the last answer read.
    Engine::TimeSpan diff;

    Server() = default;
    explicit Server(std::string baseUrl) : baseUrl(std::move(baseUrl)) {}

    void SetSuccessCodes(std::vector<std::int64_t> codes) { successCodes = std::move(codes); }
    bool IsSuccessCode(long httpCode) const;

    // Milliseconds since 1970-01-01 UTC.
    void SetServerTime(std::int64_t serverTime);
    void SetServerTime(Engine::DateTime serverTime);
    Engine::DateTime GetTime() const;
    // GetTime in whole seconds since 1970-01-01 UTC.
    std::int64_t GetTimestamp() const;

    void AddHeaders(Engine::HttpRequest& request) const;

    // The form's encoded body with the URL escapes undone, for a log line.
    static std::string DecodeForm(const Form& form);
};

}  // namespace VardixGames::Net
