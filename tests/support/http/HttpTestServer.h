#pragma once
// A scripted HTTP server on 127.0.0.1 at a free port, for tests of everything that talks to a
// server. Routes answer with fixed or computed replies; replies can be delayed, cut off in the
// middle, carry any status or a malformed body. In TLS mode the certificate comes from a CA
// made at run time, whose PEM file the client must be told to trust.

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
struct Response;
}  // namespace httplib

namespace TestSupport {

class TestCertificates;

struct RecordedRequest {
    std::string method;
    std::string path;    // decoded
    std::string target;  // the path and query as sent, still encoded
    std::string query;   // raw, without "?"
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;

    // The first header of that name (any case), or none.
    std::optional<std::string> Header(const std::string& name) const;
};

struct HttpReply {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
    std::vector<std::pair<std::string, std::string>> headers;
    double delaySeconds = 0;
    // Sends the headers and half the body, then closes the connection.
    bool dropMidway = false;

    static HttpReply Text(std::string body, int status = 200);
    static HttpReply Json(std::string body, int status = 200);
    static HttpReply Bytes(std::string body, std::string contentType);
    // The body gzip-compressed, sent with "Content-Encoding: gzip" for the client to inflate.
    static HttpReply Gzipped(const std::string& body);
    static HttpReply Redirect(std::string location, int status = 302);
    HttpReply& Delay(double seconds);
    HttpReply& Drop();
};

class HttpTestServer {
public:
    // TlsOtherHost: a valid certificate from the test CA, but for a host name other than ours.
    enum class Mode { Plain, Tls, TlsOtherHost };
    using Handler = std::function<HttpReply(const RecordedRequest&)>;

    explicit HttpTestServer(Mode mode = Mode::Plain);
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    // A route for an exact method ("GET", "POST") and path; later routes replace earlier ones.
    // Unrouted requests get 404. Handlers run on the server's threads.
    void Route(const std::string& method, const std::string& path, Handler handler);
    void Route(const std::string& method, const std::string& path, HttpReply reply);

    int Port() const { return port_; }
    // "http://127.0.0.1:<port>" + path, or https in TLS mode.
    std::string Url(const std::string& path) const;
    // Empty in plain mode.
    std::string CaFile() const;
    std::vector<RecordedRequest> Requests() const;

private:
    void Answer(const HttpReply& reply, httplib::Response& out);

    std::unique_ptr<TestCertificates> certificates_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    bool tls_ = false;

    mutable std::mutex mutex_;
    std::condition_variable stopped_;
    bool stopping_ = false;
    std::map<std::pair<std::string, std::string>, Handler> routes_;
    std::vector<RecordedRequest> requests_;
};

}  // namespace TestSupport
