#include "libs/net/BaseRequest.h"

#include <gtest/gtest.h>

#include "engine/net/UrlEncoding.h"
#include "scripts/net/GeoInfoRequest.h"
#include "scripts/scheme/GlossaryResponse.h"
#include "tests/libs/net/NetFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using Engine::LogLevel;
using TestSupport::HttpReply;
using VardixGames::Net::BaseRequest;
using VardixGames::Net::GeoInfoRequest;
using VardixGames::Net::HttpMethod;
using VardixGames::Net::InternetChecker;
using VardixGames::Net::Server;

// A billing-style request with a receipt and an e-mail in its body.
class ReceiptRequest : public BaseRequest<Scheme::BaseResponse> {
public:
    HttpMethod Method() const override { return HttpMethod::PostJson; }
    std::string Url() const override { return "payment/mirolan/google"; }
    std::optional<std::string> PrepareJson() const override {
        return R"({"receipt":"TOKEN-1234567890","email":"player@example.org","sum":5})";
    }
};

// A word-definition lookup; the word is data and goes into the path.
class DefinitionRequest : public BaseRequest<Scheme::GlossaryResponse> {
public:
    explicit DefinitionRequest(std::string word) : word_(std::move(word)) {}
    std::string Url() const override {
        return "words/definition/rus/" + Engine::UrlEncoding::PercentEncodeSegment(word_);
    }

private:
    std::string word_;
};

// Which callbacks ran, and with what.
template <typename T>
struct Outcome {
    int handled = 0, failed = 0, errors = 0;
    std::optional<T> answer;

    typename BaseRequest<T>::Handler Handler() {
        return [this](const T& response) {
            ++handled;
            answer = response;
        };
    }
    Engine::Action Fail() {
        return [this] { ++failed; };
    }
    Engine::Action Error() {
        return [this] { ++errors; };
    }
    int Total() const { return handled + failed + errors; }
};

class BaseRequestTest : public NetTests::NetFixture {
protected:
    template <typename R>
    Outcome<typename R::Response> Run(std::shared_ptr<R> request, std::uint32_t retries = 0,
                                      std::uint32_t timeout = 30) {
        Outcome<typename R::Response> outcome;
        request->Process(outcome.Handler(), outcome.Fail(), outcome.Error(), retries, false, timeout);
        return outcome;
    }

    static std::string Envelope(int status, std::int64_t timestamp, const std::string& data = {}) {
        return "{" + (data.empty() ? std::string() : "\"data\":" + data + ",") +
               "\"status\":" + std::to_string(status) +
               ",\"version\":\"1\",\"timestamp\":" + std::to_string(timestamp) + "}";
    }

    // 2024-01-01 00:00 UTC, where the virtual clock starts, in milliseconds since 1970.
    static constexpr std::int64_t ClockStartMs = 1704067200000;
};

TEST_F(BaseRequestTest, FailedAttemptsRepeatAfterGrowingPauses) {
    struct Case {
        std::uint32_t retries;
        std::vector<double> pauses;
    };
    const Case cases[] = {{0, {}}, {4, {2, 4, 6, 8}}, {10, {2, 4, 6, 8, 10, 10, 10, 10, 10, 10}}};
    http.Route("GET", "/geo/country", HttpReply::Text("busy", 500));
    for (const Case& c : cases) {
        TestSupport::LogCapture log;
        int failed = 0;
        auto request = std::make_shared<GeoInfoRequest>();
        request->Process(
            {}, [&] { ++failed; }, {}, c.retries);
        EXPECT_EQ(Engine::HttpClient::InFlight(), 1);  // sent inside Process
        std::vector<double> pauses;
        for (;;) {
            AwaitAnswer();
            if (failed > 0)
                break;
            const double pause = SecondsUntilNextAttempt();
            ASSERT_GE(pause, 0.0) << "retries " << c.retries;
            pauses.push_back(pause);
        }
        EXPECT_EQ(pauses, c.pauses) << "retries " << c.retries;
        EXPECT_EQ(request->currentTry, c.retries + 1);
        EXPECT_EQ(failed, 1);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "[Server] Error while sending request! Url: geo/country"));
        EXPECT_EQ(SecondsUntilNextAttempt(12.0), -1.0);
    }
}

TEST_F(BaseRequestTest, CountryLookupReadsTheAnswerAndTheServerClock) {
    // The server's clock runs 90.5 s ahead of the device's.
    http.Route("GET", "/geo/country",
               HttpReply::Json(Envelope(200, ClockStartMs + 90500, R"({"country":"RU"})")));
    TestSupport::LogCapture log;
    auto outcome = Run(std::make_shared<GeoInfoRequest>());
    AwaitAnswer();
    ASSERT_EQ(outcome.handled, 1);
    EXPECT_EQ(outcome.Total(), 1);
    EXPECT_EQ(*outcome.answer->data->country, "RU");
    EXPECT_EQ(gameServer.diff, Engine::TimeSpan::FromMilliseconds(90500));
    EXPECT_EQ(gameServer.GetTimestamp(), ClockStartMs / 1000 + 90);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Log, "[Server] >> geo/country"));
    EXPECT_TRUE(log.Contains(LogLevel::Log, "[Server] << geo/country (HTTP 200)"));
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.text.find("127.0.0.1"), std::string::npos) << line.text;
}

TEST_F(BaseRequestTest, AnsweredErrorsOfTheBillingServerAreNotRepeated) {
    Server billing(http.Url("/"));
    billing.SetSuccessCodes({200, 400, 500});
    http.Route("POST", "/payment/mirolan/google", HttpReply::Json(Envelope(400, ClockStartMs - 2000), 400));
    auto request = std::make_shared<ReceiptRequest>();
    request->UseServer(&billing);
    TestSupport::LogCapture log;
    auto outcome = Run(request, 4);
    AwaitAnswer();
    EXPECT_EQ(outcome.errors, 1);
    EXPECT_EQ(outcome.Total(), 1);
    EXPECT_EQ(http.Requests().size(), 1u);
    EXPECT_EQ(billing.diff, Engine::TimeSpan::FromSeconds(-2));
    EXPECT_EQ(gameServer.diff, Engine::TimeSpan::Zero);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "[Server] Error response from server! Url: payment/mirolan/google"));
    EXPECT_EQ(SecondsUntilNextAttempt(12.0), -1.0);
}

TEST_F(BaseRequestTest, AnAnswerThatCannotBeReadFailsOnce) {
    const char* bodies[] = {"<html>oops</html>", "", "null", R"({"status":"200"})",
                            // A successful country answer without a country.
                            R"({"status":200,"timestamp":1})"};
    for (const char* body : bodies) {
        http.Route("GET", "/geo/country", HttpReply::Json(body));
        TestSupport::LogCapture log;
        auto outcome = Run(std::make_shared<GeoInfoRequest>(), 3);
        AwaitAnswer();
        EXPECT_EQ(outcome.failed, 1) << body;
        EXPECT_EQ(outcome.Total(), 1) << body;
        EXPECT_EQ(gameServer.diff, Engine::TimeSpan::Zero) << body;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "[Server] Unreadable answer from server! Url: geo/country"))
            << body;
        // A success code is never repeated, whatever its body.
        EXPECT_EQ(SecondsUntilNextAttempt(4.0), -1.0) << body;
    }
    EXPECT_EQ(http.Requests().size(), std::size(bodies));
}

TEST_F(BaseRequestTest, AnExchangeCutShortIsAFailure) {
    http.Route("GET", "/geo/country",
               HttpReply::Json(Envelope(200, ClockStartMs,
                                        R"({"country":"RU","padding":")" + std::string(4000, 'x') + "\"}"))
                   .Drop());
    auto outcome = Run(std::make_shared<GeoInfoRequest>());
    AwaitAnswer();
    EXPECT_EQ(outcome.failed, 1);
    EXPECT_EQ(outcome.Total(), 1);
}

TEST_F(BaseRequestTest, AnAttemptEndsAtItsTimeLimit) {
    http.Route("GET", "/geo/country",
               HttpReply::Json(Envelope(200, ClockStartMs, R"({"country":"RU"})")).Delay(5));
    TestSupport::LogCapture log;
    auto outcome = Run(std::make_shared<GeoInfoRequest>(), 0, 1);
    AwaitAnswer();
    EXPECT_EQ(outcome.failed, 1);
    EXPECT_EQ(outcome.Total(), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Error while sending request! Url: geo/country Error: "));
}

TEST_F(BaseRequestTest, ARetryWaitsUntilTheDeviceIsOnline) {
    http.Route("GET", "/geo/country", HttpReply::Text("busy", 503));
    InternetChecker::debugDisconnect = true;
    int failed = 0;
    auto request = std::make_shared<GeoInfoRequest>();
    request->Process(
        {}, [&] { ++failed; }, {}, 1, true);
    AwaitAnswer();
    // The pause of 2 s, then a check at once and one every second, for as long as it takes.
    for (int i = 0; i < 40; ++i)
        Frame(0.25);
    EXPECT_EQ(Engine::HttpClient::InFlight(), 0);
    InternetChecker::debugDisconnect = false;
    for (int i = 0; i < 3; ++i)
        Frame(0.25);  // up to 10.75 s after the answer: no check is due
    EXPECT_EQ(Engine::HttpClient::InFlight(), 0);
    Frame(0.25);  // 11 s: the check finds the device online and sends
    EXPECT_EQ(Engine::HttpClient::InFlight(), 1);
    AwaitAnswer();
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(http.Requests().size(), 2u);
}

TEST_F(BaseRequestTest, PathPiecesFromDataArePercentEncoded) {
    const std::string word = "ёж/?#";
    http.Route(
        "GET", "/words/definition/rus/" + word,
        HttpReply::Json(Envelope(200, ClockStartMs, R"({"word":"ёж","definition":"колючий зверёк"})")));
    auto outcome = Run(std::make_shared<DefinitionRequest>(word));
    AwaitAnswer();
    ASSERT_EQ(outcome.handled, 1);
    EXPECT_EQ(*outcome.answer->data->word, "ёж");
    EXPECT_EQ(*outcome.answer->data->definition, "колючий зверёк");
    EXPECT_EQ(http.Requests().at(0).query, "");
}

TEST_F(BaseRequestTest, BodiesReachTheLogOnlyMaskedAndOnlyInDebug) {
    Server billing(http.Url("/"));
    billing.SetSuccessCodes({200, 400, 500});
    http.Route("POST", "/payment/mirolan/google",
               HttpReply::Json(R"({"data":{"email":"player@example.org"},"status":200,"timestamp":1})"));
    for (bool debug : {false, true}) {
        billing.logBodies = debug;
        TestSupport::LogCapture log;
        auto request = std::make_shared<ReceiptRequest>();
        request->UseServer(&billing);
        auto outcome = Run(request);
        AwaitAnswer();
        EXPECT_EQ(outcome.handled, 1);
        EXPECT_TRUE(log.Contains(LogLevel::Log, "[Server] >> payment/mirolan/google"));
        EXPECT_TRUE(log.Contains(LogLevel::Log, "[Server] << payment/mirolan/google (HTTP 200)"));
        EXPECT_EQ(log.Contains(LogLevel::Log, "\"sum\":5"), debug);
        for (const auto& line : log.Lines()) {
            EXPECT_EQ(line.text.find("TOKEN-1234567890"), std::string::npos) << line.text;
            EXPECT_EQ(line.text.find("player@example.org"), std::string::npos) << line.text;
        }
    }
    const auto sent = http.Requests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].Header("Content-Type"), "application/json");
    EXPECT_NE(sent[0].body.find("TOKEN-1234567890"), std::string::npos);  // the server gets it whole
}

}  // namespace
