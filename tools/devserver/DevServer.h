#pragma once
// The game's server for development, on 127.0.0.1 only: the statistics endpoints "/event" and
// "/batch", whose events go to the event log, "geo/country", which answers a fixed country,
// "words/definition/<eng|rus>/<word>" from a definitions file when one is given, and the billing
// routes when a billing service is given, and the web payment routes with their payment pages
// when a web store is given. Every other request gets 404.

#include <memory>
#include <string>

namespace httplib {
class Server;
}  // namespace httplib

namespace DevTools {

class BillingService;
class EventLog;
class WebStoreService;
class WordDefinitions;

class DevServer {
public:
    // The billing service and the definitions are not owned; null: no such routes.
    DevServer(EventLog& events, std::string country, BillingService* billing = nullptr,
              const WordDefinitions* definitions = nullptr, WebStoreService* webStore = nullptr);
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Binds to the port on 127.0.0.1 (0: a free one); the bound port, or -1.
    int Bind(int port);
    // Serves until Stop; call after Bind.
    void Listen();
    void Stop();

private:
    void AddRoutes();

    EventLog& events_;
    std::string country_;
    BillingService* billing_;
    const WordDefinitions* definitions_;
    WebStoreService* webStore_;
    std::unique_ptr<httplib::Server> server_;
};

}  // namespace DevTools
