#pragma once
// The log lines of the request layer. They name the path below the base URL, never the base URL;
// bodies appear only while the server's debug setting is on, and then with personal and payment
// data (receipts, e-mail, device and advertising ids) masked.

#include <string>
#include <string_view>

#include "engine/net/HttpResponse.h"
#include "libs/net/HttpMethod.h"
#include "libs/net/Server.h"

namespace VardixGames::Net {

class RequestLog {
public:
    static void Outgoing(const Server& server, HttpMethod method, std::string_view url, std::string_view json,
                         const Server::Form& form);
    static void Incoming(const Server& server, std::string_view url, const Engine::HttpResponse& response);
    static void SendFailed(std::string_view url, const Engine::HttpResponse& response);
    static void ErrorResponse(std::string_view url, const Engine::HttpResponse& response);
    static void UnreadableAnswer(std::string_view url, std::string_view reason);
    static void ImpossibleTimestamp(std::string_view url);
};

}  // namespace VardixGames::Net
