#include "engine/net/HttpClient.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <thread>

#include "engine/app/Host.h"
#include "engine/base/Lifetime.h"
#include "tests/engine/net/NetTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/http/HttpTestServer.h"

namespace {

using Engine::HttpClient;
using Engine::HttpRequest;
using Engine::HttpResponse;
using TestSupport::HttpReply;
using TestSupport::HttpTestServer;

class HttpClientTest : public NetTest::HttpFixture {
protected:
    HttpTestServer server_;
};

// A port on loopback where nothing listens.
int ClosedPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

TEST_F(HttpClientTest, GetSendsHeadersAndReturnsTheBody) {
    server_.Route("GET", "/geo/country", HttpReply::Json(R"({"status":200,"data":{"country":"RU"}})"));
    HttpResponse response =
        Exchange(HttpRequest::Get(server_.Url("/geo/country")).SetHeader("X-Client", "wordcards"));
    EXPECT_TRUE(response.completed);
    EXPECT_EQ(response.statusCode, 200);
    EXPECT_EQ(response.body, R"({"status":200,"data":{"country":"RU"}})");
    EXPECT_EQ(response.error, "");
    ASSERT_EQ(server_.Requests().size(), 1u);
    EXPECT_EQ(server_.Requests()[0].Header("X-Client"), "wordcards");
}

TEST_F(HttpClientTest, CyrillicPathArrivesEncoded) {
    server_.Route("GET", "/words/definition/rus/ёлка", HttpReply::Text("found"));
    HttpResponse response = Exchange(HttpRequest::Get(server_.Url("/words/definition/rus/ёлка")));
    EXPECT_EQ(response.body, "found");
}

TEST_F(HttpClientTest, PostsCarryTheirBodiesAndTypes) {
    struct Case {
        const char* name;
        HttpRequest request;
        std::string body;
        std::string contentType;
    };
    const std::string receipt(4096, 'r');  // over 1 KiB, where a 100-continue wait would start
    std::vector<Case> cases;
    cases.push_back(
        {"json", HttpRequest::PostJson(server_.Url("/post"), receipt), receipt, "application/json"});
    cases.push_back({"form", HttpRequest::PostForm(server_.Url("/post"), {{"word", "ёж"}, {"n", "1&2"}}),
                     "word=%D1%91%D0%B6&n=1%262", "application/x-www-form-urlencoded"});
    cases.push_back(
        {"raw", HttpRequest::Post(server_.Url("/post"), std::string("\0\x01\xff", 3), "application/x-bin"),
         std::string("\0\x01\xff", 3), "application/x-bin"});
    server_.Route("POST", "/post", HttpReply::Text("ok"));
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::size_t before = server_.Requests().size();
        HttpResponse response = Exchange(std::move(c.request));
        EXPECT_TRUE(response.completed);
        EXPECT_EQ(response.body, "ok");
        ASSERT_EQ(server_.Requests().size(), before + 1);
        const auto seen = server_.Requests().back();
        EXPECT_EQ(seen.body, c.body);
        EXPECT_EQ(seen.Header("Content-Type"), c.contentType);
        EXPECT_EQ(seen.Header("Expect"), std::nullopt);
    }
}

// Error statuses and unreadable bodies are answers: the body reaches the caller untouched.
TEST_F(HttpClientTest, ErrorStatusesAndMalformedBodiesPassThrough) {
    struct Case {
        int status;
        std::string body;
        std::string error;
    };
    const Case cases[] = {
        {200, "{\"status\": 200, \"data\": ", ""},
        {200, "", ""},
        {400, R"({"status":400})", "HTTP/1.1 400 Bad Request"},
        {404, "<html>nope", "HTTP/1.1 404 Not Found"},
        {500, "\xff\xfe garbage", "HTTP/1.1 500 Internal Server Error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        server_.Route("GET", "/answer", HttpReply::Text(c.body, c.status));
        HttpResponse response = Exchange(HttpRequest::Get(server_.Url("/answer")));
        EXPECT_TRUE(response.completed);
        EXPECT_EQ(response.statusCode, c.status);
        EXPECT_EQ(response.body, c.body);
        EXPECT_EQ(response.error, c.error);
    }
}

// Exchanges that end without a whole answer are failures, whatever status arrived first.
TEST_F(HttpClientTest, BrokenExchangesFail) {
    server_.Route("GET", "/slow", HttpReply::Text("late").Delay(30));
    server_.Route("GET", "/drop", HttpReply::Text(std::string(1000, 'd')).Drop());
    struct Case {
        const char* name;
        std::string url;
        double timeout;
        long status;
        std::string errorText;
    };
    const Case cases[] = {
        {"time-out", server_.Url("/slow"), 0.3, 0, "timed out"},
        {"refused", "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/", 5, 0, "onnect"},
        {"dropped midway", server_.Url("/drop"), 5, 200, "transfer closed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HttpResponse response = Exchange(HttpRequest::Get(c.url).SetTimeout(c.timeout));
        EXPECT_FALSE(response.completed);
        EXPECT_EQ(response.statusCode, c.status);
        EXPECT_NE(response.error.find(c.errorText), std::string::npos) << response.error;
    }
}

// A header that would put further lines on the wire is refused before anything is sent: one
// failed callback and one log line that names the header, never its value.
TEST_F(HttpClientTest, HeadersThatCouldAddLinesAreRefused) {
    server_.Route("GET", "/h", HttpReply::Text("sent"));
    struct Case {
        std::string name;
        std::string value;
        const char* logged;  // how the name shows in the log
    };
    const Case cases[] = {
        {"X-Token\r\nX-Evil", "s3cr3t", "X-Token??X-Evil"},
        {"X-Token", "s3cr3t\r\nX-Evil: 1", "X-Token"},
        {"X-Token", "s3cr3t\nX-Evil: 1", "X-Token"},
        {"X-Token", "s3cr3t\rX-Evil: 1", "X-Token"},
        {"X-Token", std::string("s3cr3t\0X", 8), "X-Token"},
        {"X Token", "s3cr3t", "X?Token"},
        {"X-Token:", "s3cr3t", "X-Token:"},
        {"", "s3cr3t", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        TestSupport::LogCapture log;
        int calls = 0;
        HttpResponse result;
        HttpClient::Send(HttpRequest::Get(server_.Url("/h")).SetHeader(c.name, c.value),
                         [&](const HttpResponse& response) {
                             result = response;
                             ++calls;
                         });
        HttpClient::Pump();
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(result.completed);
        EXPECT_EQ(result.statusCode, 0);
        EXPECT_NE(result.error.find("Invalid header"), std::string::npos) << result.error;
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
        EXPECT_TRUE(
            log.Contains(Engine::LogLevel::Error, std::string("Invalid header \"") + c.logged + "\""));
        for (const auto& line : log.Lines())
            EXPECT_EQ(line.text.find("s3cr3t"), std::string::npos) << line.text;
    }
    EXPECT_TRUE(server_.Requests().empty());

    // Tabs, quotes and any other visible text in a value are fine.
    HttpResponse fine = Exchange(HttpRequest::Get(server_.Url("/h")).SetHeader("X-List", "a,\tb; q=\"c\""));
    EXPECT_EQ(fine.body, "sent");
    ASSERT_EQ(server_.Requests().size(), 1u);
    EXPECT_EQ(server_.Requests()[0].Header("X-List"), "a,\tb; q=\"c\"");
}

// The limit counts the body as it is decoded: a small compressed answer that inflates past it
// fails like a large plain one, and nothing of either reaches the caller.
TEST_F(HttpClientTest, AnswersLargerThanTheirBodyLimitFail) {
    const std::string inflated(1 << 20, 'a');
    server_.Route("GET", "/plain", HttpReply::Bytes(std::string(64 << 10, 'p'), "application/octet-stream"));
    server_.Route("GET", "/bomb", HttpReply::Gzipped(inflated));
    server_.Route("GET", "/exact", HttpReply::Bytes(std::string(16 << 10, 'e'), "application/octet-stream"));
    server_.Route("GET", "/packed", HttpReply::Gzipped(std::string(32 << 10, 'z')));
    struct Case {
        const char* path;
        std::size_t limit;
        std::size_t bodySize;  // 0: the exchange fails
    };
    const Case cases[] = {
        {"/plain", 16 << 10, 0},         {"/bomb", 64 << 10, 0},      {"/exact", 16 << 10, 16 << 10},
        {"/packed", 64 << 10, 32 << 10}, {"/bomb", 2 << 20, 1 << 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + std::to_string(c.limit));
        HttpResponse response = Exchange(HttpRequest::Get(server_.Url(c.path)).SetBodyLimit(c.limit));
        EXPECT_EQ(response.completed, c.bodySize > 0);
        EXPECT_EQ(response.body.size(), c.bodySize);
        if (c.bodySize == 0) {
            EXPECT_EQ(response.error,
                      "The answer is larger than its limit of " + std::to_string(c.limit) + " bytes");
        }
    }
    EXPECT_EQ(HttpRequest::Get("https://example.com/").bodyLimit, 16u << 20);
}

// The time limit covers the whole exchange from the request on: an answer that is only taken in
// after it has passed (the frame loop stalled) is a time-out, not an answer.
TEST_F(HttpClientTest, AnAnswerTakenInAfterItsTimeLimitIsATimeOut) {
    server_.Route("GET", "/x", HttpReply::Text("late"));
    bool done = false;
    HttpResponse result;
    HttpClient::Send(HttpRequest::Get(server_.Url("/x")).SetTimeout(0.1), [&](const HttpResponse& response) {
        result = response;
        done = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ASSERT_TRUE(NetTest::PumpUntil([&] { return done; }));
    EXPECT_FALSE(result.completed);
    EXPECT_EQ(result.body, "");
    EXPECT_NE(result.error.find("timed out"), std::string::npos) << result.error;
}

TEST_F(HttpClientTest, RedirectsAreFollowed) {
    server_.Route("GET", "/a", HttpReply::Redirect("/b", 301));
    server_.Route("GET", "/b", HttpReply::Redirect(server_.Url("/c"), 307));
    server_.Route("GET", "/c", HttpReply::Text("arrived"));
    server_.Route("GET", "/loop", HttpReply::Redirect("/loop"));
    HttpResponse response = Exchange(HttpRequest::Get(server_.Url("/a")));
    EXPECT_TRUE(response.completed);
    EXPECT_EQ(response.statusCode, 200);
    EXPECT_EQ(response.body, "arrived");

    HttpResponse loop = Exchange(HttpRequest::Get(server_.Url("/loop")));
    EXPECT_FALSE(loop.completed);
    EXPECT_NE(loop.error.find("redirect"), std::string::npos) << loop.error;
}

TEST_F(HttpClientTest, InsecureOrUnknownUrlsAreRefusedOnTheNextPump) {
    const char* urls[] = {"http://example.com/geo/country",
                          "http://10.0.0.1/",
                          "ftp://127.0.0.1/",
                          "file:///etc/passwd",
                          "no url at all",
                          "http://127.0.0.1.example.com/"};
    for (const char* url : urls) {
        SCOPED_TRACE(url);
        int calls = 0;
        HttpResponse result;
        HttpClient::Send(HttpRequest::Get(url), [&](const HttpResponse& response) {
            result = response;
            ++calls;
        });
        EXPECT_EQ(calls, 0);
        HttpClient::Pump();
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(result.completed);
        EXPECT_EQ(result.statusCode, 0);
        EXPECT_FALSE(result.error.empty());
    }
}

TEST_F(HttpClientTest, LoopbackVariantsAreAllowedInPlainHttp) {
    server_.Route("GET", "/x", HttpReply::Text("here"));
    for (const char* host : {"127.0.0.1", "localhost"}) {
        SCOPED_TRACE(host);
        std::string url = "http://" + std::string(host) + ":" + std::to_string(server_.Port()) + "/x";
        EXPECT_EQ(Exchange(HttpRequest::Get(url)).body, "here");
    }
}

// A plain-http exchange with loopback may not be redirected off loopback, and a secure one may
// not be downgraded to plain http.
TEST_F(HttpClientTest, RedirectsCannotLeaveTheirSafety) {
    server_.Route("GET", "/away", HttpReply::Redirect("http://192.0.2.1/steal"));
    HttpResponse away = Exchange(HttpRequest::Get(server_.Url("/away")).SetTimeout(10));
    EXPECT_FALSE(away.completed);
    EXPECT_EQ(away.error.find("timed out"), std::string::npos) << away.error;

    HttpTestServer secure(HttpTestServer::Mode::Tls);
    HttpClient::SetCaFile(secure.CaFile());
    server_.Route("GET", "/plain", HttpReply::Text("unencrypted"));
    secure.Route("GET", "/down", HttpReply::Redirect(server_.Url("/plain")));
    HttpResponse down = Exchange(HttpRequest::Get(secure.Url("/down")));
    EXPECT_FALSE(down.completed);
    EXPECT_EQ(down.body.find("unencrypted"), std::string::npos);
    for (const auto& request : server_.Requests())
        EXPECT_NE(request.path, "/plain");
}

TEST_F(HttpClientTest, CertificatesAreCheckedAgainstTheConfiguredAuthority) {
    HttpTestServer secure(HttpTestServer::Mode::Tls);
    secure.Route("GET", "/hello", HttpReply::Text("secret"));

    HttpResponse untrusted = Exchange(HttpRequest::Get(secure.Url("/hello")));
    EXPECT_FALSE(untrusted.completed);
    EXPECT_EQ(untrusted.statusCode, 0);
    EXPECT_EQ(untrusted.body, "");
    EXPECT_NE(untrusted.error.find("certificate"), std::string::npos) << untrusted.error;

    HttpClient::SetCaFile(secure.CaFile());
    for (const std::string host : {"127.0.0.1", "localhost"}) {
        SCOPED_TRACE(host);
        HttpResponse trusted =
            Exchange(HttpRequest::Get("https://" + host + ":" + std::to_string(secure.Port()) + "/hello"));
        EXPECT_TRUE(trusted.completed);
        EXPECT_EQ(trusted.body, "secret");
    }

    // A certificate from the trusted authority, but for another host.
    HttpTestServer impostor(HttpTestServer::Mode::TlsOtherHost);
    impostor.Route("GET", "/hello", HttpReply::Text("secret"));
    HttpClient::SetCaFile(impostor.CaFile());
    HttpResponse wrongHost = Exchange(HttpRequest::Get(impostor.Url("/hello")));
    EXPECT_FALSE(wrongHost.completed);
    EXPECT_EQ(wrongHost.body, "");
    EXPECT_NE(wrongHost.error.find("host name"), std::string::npos) << wrongHost.error;
}

TEST_F(HttpClientTest, CancelledOrOrphanedCallbacksNeverRun) {
    server_.Route("GET", "/slow", HttpReply::Text("late").Delay(0.2));
    int cancelledCalls = 0;
    auto id = HttpClient::Send(HttpRequest::Get(server_.Url("/slow")),
                               [&](const HttpResponse&) { ++cancelledCalls; });
    HttpClient::Pump();
    HttpClient::Cancel(id);
    EXPECT_EQ(HttpClient::InFlight(), 0);

    int orphanCalls = 0;
    auto receiver = std::make_unique<Engine::Lifetime>();
    HttpClient::Send(HttpRequest::Get(server_.Url("/slow")), Engine::HttpCallback([&](const HttpResponse&) {
                                                                 ++orphanCalls;
                                                             }).WatchedBy(receiver->Watch()));
    receiver.reset();

    // A refused request cancelled before its delivery stays silent too.
    auto refused = HttpClient::Send(HttpRequest::Get("http://example.com/"),
                                    [&](const HttpResponse&) { ++cancelledCalls; });
    HttpClient::Cancel(refused);

    int finished = 0;
    HttpClient::Send(HttpRequest::Get(server_.Url("/slow")), [&](const HttpResponse&) { ++finished; });
    ASSERT_TRUE(NetTest::PumpUntil([&] { return finished == 1 && HttpClient::InFlight() == 0; }));
    EXPECT_EQ(cancelledCalls, 0);
    EXPECT_EQ(orphanCalls, 0);
}

TEST_F(HttpClientTest, CallbacksMayStartAndCancelTransfers) {
    server_.Route("GET", "/x", HttpReply::Text("x"));
    std::vector<std::string> order;
    Engine::HttpTransferId second = 0;
    HttpClient::Send(HttpRequest::Get("http://example.com/"), [&](const HttpResponse&) {
        order.push_back("first");
        HttpClient::Cancel(second);
        HttpClient::Send(HttpRequest::Get(server_.Url("/x")),
                         [&](const HttpResponse& r) { order.push_back(r.body); });
    });
    second = HttpClient::Send(HttpRequest::Get("http://example.com/"),
                              [&](const HttpResponse&) { order.push_back("second"); });
    HttpClient::Send(HttpRequest::Get("http://example.com/"),
                     [&](const HttpResponse&) { order.push_back("third"); });
    ASSERT_TRUE(NetTest::PumpUntil([&] { return order.size() == 3; }));
    EXPECT_EQ(order, (std::vector<std::string>{"first", "third", "x"}));
}

TEST_F(HttpClientTest, TheFrameLoopPumpsAndQuitAborts) {
    Engine::Host::Reset();
    server_.Route("GET", "/x", HttpReply::Text("x"));
    std::string body;
    HttpClient::Send(HttpRequest::Get(server_.Url("/x")), [&](const HttpResponse& r) { body = r.body; });
    EXPECT_TRUE(NetTest::PumpUntil([&] { return !body.empty(); }, &Engine::Host::RunFrame));
    EXPECT_EQ(body, "x");

    // Quitting aborts what is still under way.
    server_.Route("GET", "/slow", HttpReply::Text("late").Delay(30));
    HttpClient::Send(HttpRequest::Get(server_.Url("/slow")), [&](const HttpResponse& r) { body = r.body; });
    Engine::Host::RunFrame();
    Engine::Host::Quit();
    EXPECT_EQ(HttpClient::InFlight(), 0);
    Engine::Host::Reset();
}

// Twenty transfers kept in flight across two hundred frames: every answer reaches its own
// caller whole.
TEST_F(HttpClientTest, ManyTransfersInFlightStayApart) {
    server_.Route("GET", "/echo", [](const TestSupport::RecordedRequest& request) {
        return HttpReply::Text("answer to " + request.query + std::string(request.query.size() * 50, '.'));
    });
    std::map<int, std::string> answers;
    int started = 0;
    auto start = [&](auto& self) -> void {
        int n = started++;
        HttpClient::Send(HttpRequest::Get(server_.Url("/echo?" + std::to_string(n))),
                         [&answers, &self, n](const HttpResponse& response) {
                             answers[n] = response.body;
                             self(self);
                         });
    };
    for (int i = 0; i < 20; ++i)
        start(start);
    for (int frame = 0; frame < 200; ++frame) {
        HttpClient::Pump();
        EXPECT_EQ(HttpClient::InFlight(), 20);
        HttpClient::Wait(2);
    }
    HttpClient::Shutdown();
    ASSERT_GT(answers.size(), 20u);
    for (const auto& [n, body] : answers) {
        std::string query = std::to_string(n);
        EXPECT_EQ(body, "answer to " + query + std::string(query.size() * 50, '.'));
    }
}

}  // namespace
