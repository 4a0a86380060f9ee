#pragma once
// What came back from one HTTP exchange.

#include <string>

namespace Engine {

struct HttpResponse {
    // The last HTTP status received; 0 when no response arrived.
    long statusCode = 0;
    std::string body;
    // True when the exchange ran to its end (any status); false on a time-out, refused or broken
    // connection, certificate failure or a request the client refused to send.
    bool completed = false;
    // Why the exchange failed, or the status line of an HTTP error (400 and up); empty otherwise.
    std::string error;
};

}  // namespace Engine
