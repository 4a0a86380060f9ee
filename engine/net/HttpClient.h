#pragma once
// The HTTP client: transfers run on libcurl's multi interface, advanced once per frame by Pump()
// without ever blocking; each completion callback runs from Pump() on the main thread.
// Certificates and host names are always checked. Plain http is refused except to loopback.

#include <cstdint>
#include <filesystem>

#include "engine/base/Delegate.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace Engine {

using HttpTransferId = std::uint64_t;
using HttpCallback = Delegate<void(const HttpResponse&)>;

class HttpClient {
public:
    // Starts a transfer. The callback always runs from a later Pump(), also for a request that is
    // refused at once, and never after Cancel(). A callback whose receiver is gone is skipped.
    static HttpTransferId Send(HttpRequest request, HttpCallback onComplete);
    // Stops the transfer; its callback will not run.
    static void Cancel(HttpTransferId id);
    // Advances every transfer and delivers the finished ones.
    static void Pump();
    static int InFlight();

    // Blocks up to maxMilliseconds until some transfer has work to do. For headless drivers and
    // tools that wait for the network between frames; the frame loop never calls it.
    static void Wait(int maxMilliseconds);

    // Trusts the certificates of this PEM file instead of the system's (tests, own servers);
    // an empty path goes back to the system's.
    static void SetCaFile(const std::filesystem::path& file);

    // Aborts all transfers without callbacks and releases libcurl's state; runs when the host quits.
    static void Shutdown();
};

}  // namespace Engine
