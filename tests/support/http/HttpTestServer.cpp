#include "tests/support/http/HttpTestServer.h"

#include <httplib.h>
#include <strings.h>
#include <zlib.h>

#include <chrono>
#include <stdexcept>

#include "tests/support/http/TestCertificates.h"

namespace TestSupport {

std::optional<std::string> RecordedRequest::Header(const std::string& name) const {
    for (const auto& [key, value] : headers) {
        if (strcasecmp(key.c_str(), name.c_str()) == 0)
            return value;
    }
    return std::nullopt;
}

HttpReply HttpReply::Text(std::string body, int status) {
    HttpReply reply;
    reply.status = status;
    reply.body = std::move(body);
    return reply;
}

HttpReply HttpReply::Json(std::string body, int status) {
    HttpReply reply = Text(std::move(body), status);
    reply.contentType = "application/json";
    return reply;
}

HttpReply HttpReply::Bytes(std::string body, std::string contentType) {
    HttpReply reply = Text(std::move(body));
    reply.contentType = std::move(contentType);
    return reply;
}

HttpReply HttpReply::Gzipped(const std::string& body) {
    z_stream stream{};
    // 16 above the window bits asks for the gzip wrapper.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    std::string packed(deflateBound(&stream, body.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body.data()));
    stream.avail_in = static_cast<uInt>(body.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    // A type the server does not compress again on its own.
    HttpReply reply = Bytes(std::move(packed), "application/octet-stream");
    reply.headers.emplace_back("Content-Encoding", "gzip");
    return reply;
}

HttpReply HttpReply::Redirect(std::string location, int status) {
    HttpReply reply = Text("", status);
    reply.headers.emplace_back("Location", std::move(location));
    return reply;
}

HttpReply& HttpReply::Delay(double seconds) {
    delaySeconds = seconds;
    return *this;
}

HttpReply& HttpReply::Drop() {
    dropMidway = true;
    return *this;
}

HttpTestServer::HttpTestServer(Mode mode) : tls_(mode != Mode::Plain) {
    if (tls_) {
        certificates_ = mode == Mode::Tls ? std::make_unique<TestCertificates>()
                                          : std::make_unique<TestCertificates>("DNS:other.example");
        server_ = std::make_unique<httplib::SSLServer>(certificates_->ServerCertificate(),
                                                       certificates_->ServerKey());
    } else {
        server_ = std::make_unique<httplib::Server>();
    }
    // Enough workers for every connection a test keeps open at once.
    server_->new_task_queue = [] { return new httplib::ThreadPool(48); };
    // One request per connection: no idle keep-alive connection can hold up the shutdown.
    server_->set_keep_alive_max_count(1);
    auto dispatch = [this](const httplib::Request& in, httplib::Response& out) {
        RecordedRequest request;
        request.method = in.method;
        request.path = in.path;
        request.target = in.target;
        auto question = in.target.find('?');
        if (question != std::string::npos)
            request.query = in.target.substr(question + 1);
        request.body = in.body;
        for (const auto& [name, value] : in.headers)
            request.headers.emplace_back(name, value);
        Handler handler;
        {
            std::lock_guard lock(mutex_);
            requests_.push_back(request);
            auto found = routes_.find({request.method, request.path});
            if (found != routes_.end())
                handler = found->second;
        }
        Answer(handler ? handler(request) : HttpReply::Text("no route", 404), out);
    };
    server_->Get(".*", dispatch);
    server_->Post(".*", dispatch);
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0)
        throw std::runtime_error("HttpTestServer: cannot bind 127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() is ignored until the loop runs, so a server torn down at once would never end.
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!server_->is_running() && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

HttpTestServer::~HttpTestServer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stopped_.notify_all();
    server_->stop();
    thread_.join();
}

void HttpTestServer::Answer(const HttpReply& reply, httplib::Response& out) {
    if (reply.delaySeconds > 0) {
        std::unique_lock lock(mutex_);
        stopped_.wait_for(lock, std::chrono::duration<double>(reply.delaySeconds),
                          [this] { return stopping_; });
    }
    out.status = reply.status;
    for (const auto& [name, value] : reply.headers)
        out.set_header(name, value);
    if (!reply.dropMidway) {
        out.set_content(reply.body, reply.contentType.c_str());
        return;
    }
    std::string body = reply.body.empty() ? std::string(64, '#') : reply.body;
    out.set_content_provider(body.size(), reply.contentType.c_str(),
                             [body](size_t offset, size_t, httplib::DataSink& sink) {
                                 if (offset == 0)
                                     sink.write(body.data(), body.size() / 2);
                                 return false;
                             });
}

void HttpTestServer::Route(const std::string& method, const std::string& path, Handler handler) {
    std::lock_guard lock(mutex_);
    routes_[{method, path}] = std::move(handler);
}

void HttpTestServer::Route(const std::string& method, const std::string& path, HttpReply reply) {
    Route(method, path, [reply](const RecordedRequest&) { return reply; });
}

std::string HttpTestServer::Url(const std::string& path) const {
    return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + path;
}

std::string HttpTestServer::CaFile() const {
    return certificates_ ? certificates_->CaFile().string() : "";
}

std::vector<RecordedRequest> HttpTestServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

}  // namespace TestSupport
