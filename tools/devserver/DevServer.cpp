#include "tools/devserver/DevServer.h"

#include <httplib.h>

#include <chrono>

#include <nlohmann/json.hpp>

#include "tools/devserver/BillingService.h"
#include "tools/devserver/EventLog.h"
#include "tools/devserver/WebStoreService.h"
#include "tools/devserver/WordDefinitions.h"

namespace DevTools {

namespace {

using Json = nlohmann::ordered_json;

void Answer(httplib::Response& response, int status, const Json& body) {
    response.status = status;
    response.set_content(body.dump(), "application/json");
}

}  // namespace

DevServer::DevServer(EventLog& events, std::string country, BillingService* billing,
                     const WordDefinitions* definitions, WebStoreService* webStore)
    : events_(events),
      country_(std::move(country)),
      billing_(billing),
      definitions_(definitions),
      webStore_(webStore),
      server_(std::make_unique<httplib::Server>()) {
    AddRoutes();
}

DevServer::~DevServer() = default;

int DevServer::Bind(int port) {
    return port == 0 ? server_->bind_to_any_port("127.0.0.1")
                     : (server_->bind_to_port("127.0.0.1", port) ? port : -1);
}

void DevServer::Listen() {
    server_->listen_after_bind();
}

void DevServer::Stop() {
    server_->stop();
}

void DevServer::AddRoutes() {
    server_->Post("/event", [this](const httplib::Request& request, httplib::Response& response) {
        const Json event = Json::parse(request.body, nullptr, false);
        if (!event.is_object()) {
            Answer(response, 400, {{"error", "the body is not a JSON object"}});
            return;
        }
        events_.Write(event);
        Answer(response, 200, Json::object());
    });
    server_->Post("/batch", [this](const httplib::Request& request, httplib::Response& response) {
        const Json batch = Json::parse(request.body, nullptr, false);
        if (!batch.is_object() || !batch.contains("data") || !batch["data"].is_array()) {
            Answer(response, 400, {{"error", "the body is not {\"data\":[...]}"}});
            return;
        }
        for (const Json& event : batch["data"]) {
            events_.Write(event);
        }
        Answer(response, 200, Json::object());
    });
    server_->Get("/geo/country", [this](const httplib::Request&, httplib::Response& response) {
        Answer(response, 200, {{"data", {{"country", country_}}}, {"status", 200}});
    });
    if (definitions_) {
        // The path arrives decoded: the word is the whole rest of it, whatever it holds.
        server_->Get(R"(/words/definition/(eng|rus)/(.+))",
                     [this](const httplib::Request& request, httplib::Response& response) {
                         const std::string word = request.matches[2];
                         const auto definition = definitions_->Find(request.matches[1], word);
                         if (!definition) {
                             response.status = 404;
                             return;
                         }
                         const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::system_clock::now().time_since_epoch());
                         Answer(response, 200,
                                {{"data", {{"word", word}, {"definition", *definition}}},
                                 {"status", 200},
                                 {"version", "1"},
                                 {"timestamp", now.count()}});
                     });
    }
    if (billing_)
        billing_->AddRoutes(*server_);
    if (webStore_)
        webStore_->AddRoutes(*server_);
    server_->set_error_handler([](const httplib::Request&, httplib::Response& response) {
        if (response.status == 404 && response.body.empty()) {
            response.set_content("not found", "text/plain");
        }
    });
}

}  // namespace DevTools
