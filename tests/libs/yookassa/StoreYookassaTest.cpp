#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <regex>

#include "engine/net/UrlEncoding.h"
#include "libs/iap/IAP.h"
#include "libs/yookassa/YookassaCreatePaymentRequest.h"
#include "libs/yookassa/YookassaGetTransactionInfoRequest.h"
#include "libs/yookassa/YookassaGetTransactionsRequest.h"
#include "tests/libs/yookassa/YookassaWorld.h"

namespace {

using IapTests::CompletePath;
using IapTests::IAP;
using TestSupport::HttpReply;
using YookassaTests::CreatePath;
using YookassaTests::Envelope;
using YookassaTests::Payment;
using YookassaTests::PricesPath;

class StoreYookassaTest : public YookassaTests::YookassaFixture {};

// Sorted: completions travel side by side and may reach the server in any order.
std::vector<std::string> CompletedIds(const TestSupport::HttpTestServer& http) {
    std::vector<std::string> ids;
    for (const auto& request : http.Requests()) {
        if (request.path == CompletePath)
            ids.push_back(nlohmann::json::parse(request.body).at("transactionId").get<std::string>());
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

TEST_F(StoreYookassaTest, ThePriceListPricesRegisteredProductsAndStartsARestore) {
    http.Route("GET", PricesPath,
               HttpReply::Json(Envelope(R"([{"productId":"coins_100","cost":149,"currency":"RUB"},)"
                                        R"({"productId":"elsewhere","cost":5,"currency":"RUB"},)"
                                        R"({"productId":"vip","cost":2.5,"currency":"RUB"}])")));
    StartWebStore();
    EXPECT_EQ(IAP::GetPrice("coins"), "149 RUB");
    EXPECT_EQ(IAP::GetPrice("vip"), "2.5 RUB");
    EXPECT_EQ(IAP::GetPrice("noads"), "");
    EXPECT_EQ(RequestsTo(YookassaTests::DevicePaymentsPath()), 1);
    EXPECT_EQ(http.Requests().back().query, "status=1");
}

TEST_F(StoreYookassaTest, APriceListThatFailsOrIsRefusedLeavesTheStoreClosed) {
    for (const HttpReply& reply : {HttpReply::Json(Envelope("[]", 500)), HttpReply::Text("down", 503)}) {
        YookassaTests::YookassaWorld world;
        world.http.Route("GET", PricesPath, reply);
        Yookassa::StoreYookassa& web = world.StartWebStore(false);
        world.frames.SetFrameTime(1.0);
        world.Settle();
        world.frames.StepFrames(120);
        world.Settle();
        EXPECT_FALSE(web.IsInited());
        web.Buy("coins_100");
        EXPECT_EQ(world.form.shows, 0);
        EXPECT_FALSE(web.IsPurchaseProcessing());
        EXPECT_TRUE(world.heard.empty());
    }
}

TEST_F(StoreYookassaTest, OnePurchaseAtATime) {
    Yookassa::StoreYookassa& web = StartWebStore();
    IAP::Buy("coins");
    IAP::Buy("noads");
    EXPECT_EQ(form.shows, 1);
    EXPECT_EQ(form.shownFor, "coins_100");
    EXPECT_EQ(web.CurrentPurchasing(), "coins_100");
    EXPECT_EQ(heard, (std::vector<std::string>{"failed noads", "ended noads"}));
    web.FailCurrentPurchase();
    EXPECT_FALSE(web.IsPurchaseProcessing());
    IAP::Buy("noads");
    EXPECT_EQ(form.shows, 2);
    EXPECT_EQ(form.shownFor, "no_ads");
}

TEST_F(StoreYookassaTest, APaidPurchaseIsCompletedThenGranted) {
    Yookassa::StoreYookassa& web = StartWebStore();
    IAP::Buy("coins");
    Yookassa::YookassaPaymentData paid;
    paid.transactionId = "t-9";
    paid.status = 1;
    paid.currency = "RUB";
    paid.cost = 149;
    web.CompletePurchase(paid);
    Settle();
    EXPECT_FALSE(web.IsPurchaseProcessing());
    EXPECT_EQ(heard, (std::vector<std::string>{"success coins t-9", "ended coins"}));
    EXPECT_EQ(CompletedIds(http), std::vector<std::string>{"t-9"});
}

TEST_F(StoreYookassaTest, ANewEmailGoesToItsHandler) {
    email = "old@example.com";
    Yookassa::StoreYookassa& web = StartWebStore();
    EXPECT_EQ(web.Email(), "old@example.com");
    web.SetEmail("new@example.com");
    EXPECT_EQ(web.Email(), "new@example.com");
    EXPECT_EQ(storedEmail, "new@example.com");
}

TEST_F(StoreYookassaTest, APurchaseFailsWhenTheFormCannotBeMade) {
    auto made = std::make_unique<Yookassa::StoreYookassa>([] { return nullptr; });
    Yookassa::StoreYookassa& web = *made;
    IAP::InitServer(http.Url("/"), "mirolan", true);
    IAP::Init([] { return std::string("ru"); }, [] { return std::string("{}"); }, std::move(made));
    ASSERT_TRUE(NetworkUntil([] { return IAP::IsStoreInited(); }));
    IAP::Buy("coins");
    EXPECT_FALSE(web.IsPurchaseProcessing());
    EXPECT_EQ(heard, (std::vector<std::string>{"failed coins", "ended coins"}));
}

TEST(StoreYookassaRestoreTest, OnlyPaidWebPaymentsOfSoldProductsAreCompletedAndGranted) {
    struct Case {
        const char* name;
        std::string answer;
        std::vector<std::string> heard;
        std::vector<std::string> completed;
        bool succeeded;
    };
    const Case cases[] = {
        {"no extra", Envelope("[" + Payment("coins_100", "t1", 1, "null") + "]"), {}, {}, true},
        {"no web mark",
         Envelope("[" + Payment("coins_100", "t1", 1, R"({"yookassa":null})") + "]"),
         {},
         {},
         true},
        {"not paid", Envelope("[" + Payment("coins_100", "t1", 0) + "]"), {}, {}, true},
        {"two paid",
         Envelope("[" + Payment("coins_100", "t1") + "," + Payment("no_ads", "t2") + "]"),
         {"success coins t1", "ended coins", "success noads t2", "ended noads"},
         {"t1", "t2"},
         true},
        {"not sold in this run", Envelope("[" + Payment("gone", "t3") + "]"), {}, {}, true},
        {"no list", Envelope("null"), {}, {}, false},
        {"refused", Envelope("[" + Payment("coins_100", "t1") + "]", 500), {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        YookassaTests::YookassaWorld world;
        Yookassa::StoreYookassa& web = world.StartWebStore();
        world.PayOnDevice("[]");
        world.http.Route("GET", YookassaTests::DevicePaymentsPath(), HttpReply::Json(c.answer));
        int successes = 0;
        int completes = 0;
        web.RestorePurchases([&] { ++successes; }, [&] { ++completes; });
        world.Settle();
        EXPECT_EQ(world.heard, c.heard);
        EXPECT_EQ(CompletedIds(world.http), c.completed);
        EXPECT_EQ(successes, c.succeeded ? 1 : 0);
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(StoreYookassaTest, ARestoreAfterAFailedCompletionGrantsOnce) {
    http.Route("POST", CompletePath, HttpReply::Text("down", 503));
    PayOnDevice("[" + Payment("coins_100", "t1") + "]");
    Yookassa::StoreYookassa& web = StartWebStore();
    frames.SetFrameTime(1.0);
    Settle();
    frames.StepFrames(60);
    Settle();
    web.RestorePurchases({}, {});
    Settle();
    EXPECT_EQ(heard, (std::vector<std::string>{"success coins t1", "ended coins"}));
    EXPECT_GE(RequestsTo(CompletePath), 2);
}

TEST_F(StoreYookassaTest, APaymentPaidAfterTheFormClosedIsGrantedOnceAtTheNextStarts) {
    StartWebStore();
    EXPECT_TRUE(heard.empty());
    PayOnDevice("[" + Payment("coins_100", "t1") + "]");
    for (int start = 0; start < 2; ++start) {
        IAP::store.reset();
        StartWebStore();
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"success coins t1", "ended coins"}));
    EXPECT_EQ(CompletedIds(http), (std::vector<std::string>{"t1", "t1"}));
}

TEST_F(StoreYookassaTest, EachPaymentCreationCarriesItsOwnReceipt) {
    StartWebStore();
    http.Route("POST", CreatePath, HttpReply::Json(Envelope("null")));
    for (int i = 0; i < 2; ++i) {
        auto request =
            std::make_shared<Yookassa::YookassaCreatePaymentRequest>("buyer+1@example.com", "coins_100");
        request->UseServer(VardixGames::IAP::IAPServer::server);
        request->Process();
    }
    Settle();
    std::vector<std::string> guids;
    const std::string deviceId = VardixGames::Core::PlatformUtils::GetDeviceId();
    for (const auto& request : http.Requests()) {
        if (request.path != CreatePath)
            continue;
        EXPECT_EQ(request.Header("Content-Type").value_or("").rfind("application/json", 0), 0u);
        const auto body = nlohmann::json::parse(request.body);
        EXPECT_EQ(body.at("playerId"), deviceId);
        EXPECT_EQ(body.at("deviceId"), deviceId);
        EXPECT_EQ(body.at("productId"), "coins_100");
        EXPECT_EQ(body.at("country"), "ru");
        EXPECT_EQ(body.at("stat").at("project"), R"({"uuid":"u"})");
        EXPECT_TRUE(body.at("stat").at("singular").is_object());
        const std::string receiptText = body.at("receipt").get<std::string>();
        EXPECT_EQ(receiptText.find(R"({"TransactionID":")"), 0u);
        const auto receipt = nlohmann::json::parse(receiptText);
        EXPECT_EQ(receipt.at("Payload"), nlohmann::json::parse(R"({"email":"buyer+1@example.com"})"));
        guids.push_back(receipt.at("TransactionID").get<std::string>());
        EXPECT_TRUE(std::regex_match(
            guids.back(), std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
            << guids.back();
    }
    ASSERT_EQ(guids.size(), 2u);
    EXPECT_NE(guids[0], guids[1]);
}

TEST_F(StoreYookassaTest, PathPiecesFromDataAreEscapedAndTheDeviceIsMaskedInLogs) {
    IAP::InitServer(http.Url("/"), "mirolan", true);
    EXPECT_EQ(Yookassa::YookassaGetTransactionInfoRequest("a/b?c d#e").Url(),
              "transaction/mirolan/google/a%2Fb%3Fc%20d%23e");
    const Yookassa::YookassaGetTransactionsRequest devicePayments;
    const std::string deviceId = VardixGames::Core::PlatformUtils::GetDeviceId();
    EXPECT_EQ(devicePayments.Url(), "transaction/mirolan/google/device/" +
                                        Engine::UrlEncoding::PercentEncodeSegment(deviceId) + "?status=1");
    EXPECT_EQ(devicePayments.LogUrl().find(deviceId), std::string::npos);
}

}  // namespace
