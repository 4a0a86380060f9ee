#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>

#include "engine/net/HttpClient.h"
#include "libs/devices/DeviceInfo.h"
#include "libs/devices/PlatformUtils.h"
#include "libs/iap/StoreAndroid.h"
#include "libs/iap/StoreFake.h"
#include "libs/iap/StoreIOS.h"
#include "tests/libs/iap/IapFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using IapTests::CompletePath;
using IapTests::IAP;
using IapTests::ValidatePath;
using IapTests::Verdict;
using Sdk::TransactionState;
using TestSupport::HttpReply;

class StoreVerdictTest : public IapTests::IapFixture {};

TEST(StoreVerdictTableTest, TheVerdictDecidesConfirmationCompletionAndGrant) {
    struct Case {
        const char* alias;
        int httpCode;
        int envelope;
        int verdict;
        TransactionState after;
        bool completed;
    };
    const Case cases[] = {
        {"coins", 200, 200, 1, TransactionState::Consumed, true},
        {"coins", 500, 200, 1, TransactionState::Consumed, true},
        {"coins", 400, 200, 1, TransactionState::Consumed, true},
        {"coins", 200, 200, 2, TransactionState::Unconfirmed, false},
        {"coins", 200, 200, 0, TransactionState::Unconfirmed, false},
        {"coins", 200, 200, -1, TransactionState::Unconfirmed, false},
        {"coins", 200, 200, 3, TransactionState::Unconfirmed, false},
        {"coins", 500, 500, 1, TransactionState::Unconfirmed, false},
        {"noads", 200, 200, 1, TransactionState::Owned, true},
        {"noads", 200, 200, 2, TransactionState::Owned, false},
        {"noads", 200, 200, 3, TransactionState::Unconfirmed, false},
        {"vip", 200, 200, 1, TransactionState::Owned, true},
        {"vip", 200, 200, 2, TransactionState::Owned, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.alias) + " HTTP " + std::to_string(c.httpCode) + " status " +
                     std::to_string(c.envelope) + " verdict " + std::to_string(c.verdict));
        IapTests::IapWorld fixture;
        fixture.http.Route("POST", ValidatePath,
                           HttpReply::Json(Verdict(c.verdict, "srv-7", c.envelope), c.httpCode));
        fixture.StartStore();
        IAP::Buy(c.alias);
        fixture.Settle();
        fixture.Settle();
        const bool grants = c.after != TransactionState::Unconfirmed;
        EXPECT_EQ(fixture.LastState(), c.after);
        EXPECT_EQ(fixture.RequestsTo(ValidatePath), 1);
        EXPECT_EQ(fixture.RequestsTo(CompletePath), c.completed ? 1 : 0);
        if (c.completed) {
            EXPECT_EQ(fixture.http.Requests().back().body, R"({"transactionId":"srv-7"})");
        }
        const std::vector<std::string> granted = {std::string("success ") + c.alias + " srv-7",
                                                  std::string("ended ") + c.alias};
        EXPECT_EQ(fixture.heard, grants ? granted : std::vector<std::string>{});
    }
}

TEST(StoreVerdictTableTest, AnAnswerThatIsNoVerdictChangesNothing) {
    const std::string cases[] = {
        "not json",
        R"({"error":null,"data":null,"status":200,"version":"1","timestamp":0})",
        R"({"error":null,"data":{"status":1},"status":200,"version":"1","timestamp":0})",
        Verdict(1, ""),
        Verdict(7),
    };
    for (const std::string& body : cases) {
        SCOPED_TRACE(body);
        IapTests::IapWorld fixture;
        fixture.http.Route("POST", ValidatePath, HttpReply::Json(body));
        fixture.StartStore();
        IAP::Buy("coins");
        fixture.Settle();
        EXPECT_EQ(fixture.LastState(), TransactionState::Unconfirmed);
        EXPECT_EQ(fixture.RequestsTo(CompletePath), 0);
        EXPECT_TRUE(fixture.heard.empty());
    }
}

TEST(StoreVerdictTableTest, AnExchangeThatFailsIsRetriedUnlessTheServerAnsweredAndNothingIsGranted) {
    struct Case {
        const char* name;
        HttpReply reply;
        int attempts;
    };
    const Case cases[] = {
        {"bad gateway", HttpReply::Text("busy", 502), 5},
        {"dropped connection", HttpReply::Json(Verdict(1)).Drop(), 5},
        {"error envelope", HttpReply::Json(Verdict(1, "srv-1", 400), 400), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IapTests::IapWorld fixture;
        fixture.http.Route("POST", ValidatePath, c.reply);
        fixture.StartStore();
        IAP::Buy("coins");
        for (int pause = 0; pause < 6; ++pause) {
            fixture.Settle();
            fixture.frames.StepSeconds(10);
        }
        EXPECT_EQ(fixture.RequestsTo(ValidatePath), c.attempts);
        EXPECT_EQ(fixture.RequestsTo(CompletePath), 0);
        EXPECT_EQ(fixture.LastState(), TransactionState::Unconfirmed);
        EXPECT_TRUE(fixture.heard.empty());
    }
}

TEST_F(StoreVerdictTest, AFailingValidationIsTriedFiveTimesThenLeftPendingUntilTheNextStart) {
    http.Route("POST", ValidatePath, HttpReply::Text("busy", 503));
    StartStore();
    IAP::Buy("coins");
    ASSERT_TRUE(NetworkUntil([] { return Engine::HttpClient::InFlight() > 0; }));
    for (double pause : {2.0, 4.0, 6.0, 8.0}) {
        // The attempt is answered with no game time passing; then the pause runs in game time.
        ASSERT_TRUE(NetworkUntil([] { return Engine::HttpClient::InFlight() == 0; }));
        frames.SetFrameTime(0.25);
        double waited = 0.0;
        while (Engine::HttpClient::InFlight() == 0 && waited < 30.0) {
            frames.StepFrame();
            waited += 0.25;
        }
        EXPECT_NEAR(waited, pause, 0.26);
    }
    ASSERT_TRUE(NetworkUntil([] { return Engine::HttpClient::InFlight() == 0; }));
    frames.StepSeconds(12);
    Settle();
    EXPECT_EQ(RequestsTo(ValidatePath), 5);
    EXPECT_EQ(LastState(), TransactionState::Unconfirmed);
    EXPECT_TRUE(heard.empty());

    http.Route("POST", ValidatePath, HttpReply::Json(Verdict(1)));
    Restart();
    Settle();
    Settle();
    EXPECT_EQ(LastState(), TransactionState::Consumed);
    EXPECT_EQ(heard, (std::vector<std::string>{"success coins srv-1", "ended coins"}));
}

TEST_F(StoreVerdictTest, AConsumableGrantedBeforeIsConfirmedWithoutASecondGrant) {
    // The confirmation of an earlier run was lost: the server says Completed, the history has it.
    http.Route("POST", ValidatePath, HttpReply::Json(Verdict(2)));
    granted.insert("srv-1");
    StartStore();
    IAP::Buy("coins");
    Settle();
    EXPECT_EQ(LastState(), TransactionState::Consumed);
    EXPECT_EQ(RequestsTo(CompletePath), 0);
    EXPECT_TRUE(heard.empty());
}

TEST_F(StoreVerdictTest, ARepeatDeliveryDuringAValidationSendsNothingAndIsGrantedOnce) {
    http.Route("POST", ValidatePath, HttpReply::Json(Verdict(1)).Delay(0.3));
    StartStore();
    IAP::Buy("coins");
    ASSERT_TRUE(NetworkUntil([this] { return RequestsTo(ValidatePath) == 1; }));
    IAP::RestorePurchases({}, {});
    frames.StepFrames(3);
    Settle();
    Settle();
    EXPECT_EQ(RequestsTo(ValidatePath), 1);
    EXPECT_EQ(LastState(), TransactionState::Consumed);
    EXPECT_EQ(heard, (std::vector<std::string>{"success coins srv-1", "ended coins"}));
}

TEST_F(StoreVerdictTest, APurchaseWithoutAReceiptStaysPendingUntilItComesWithOne) {
    http.Route("POST", ValidatePath, HttpReply::Json(Verdict(1)));
    store.SetReceiptMissing(true);
    TestSupport::LogCapture logs;
    StartStore();
    IAP::Buy("coins");
    Settle();
    EXPECT_EQ(LastState(), TransactionState::Unconfirmed);
    EXPECT_EQ(RequestsTo(ValidatePath), 0);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(logs.Contains(Engine::LogLevel::Warning, "came without a receipt"));

    store.SetReceiptMissing(false);
    Restart();
    Settle();
    Settle();
    EXPECT_EQ(LastState(), TransactionState::Consumed);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(StoreVerdictTest, AProductNoLongerRegisteredStaysPending) {
    http.Route("POST", ValidatePath, HttpReply::Text("busy", 503));
    StartStore();
    IAP::Buy("coins");
    ASSERT_TRUE(NetworkUntil([this] { return RequestsTo(ValidatePath) == 1; }));
    http.Route("POST", ValidatePath, HttpReply::Json(Verdict(1)));
    IAP::products.erase(IAP::products.begin());  // the pack was renamed in the next version
    TestSupport::LogCapture logs;
    Restart();
    Settle();
    EXPECT_EQ(LastState(), TransactionState::Unconfirmed);
    EXPECT_EQ(RequestsTo(ValidatePath), 1);
    EXPECT_TRUE(logs.Contains(Engine::LogLevel::Warning, "is for no registered product"));
}

TEST_F(StoreVerdictTest, TheReceiptBodyIsByteExactAndItsSecretsNeverReachTheLog) {
    http.Route("POST", ValidatePath, HttpReply::Json(Verdict(1)).Delay(0.2));
    VardixGames::Devices::DeviceInfo::aifa = "aifa-0123456789abcdef";
    VardixGames::Devices::DeviceInfo::asid = "asid-0123456789abcdef";
    StartStore();
    VardixGames::IAP::IAPServer::server->logBodies = true;
    TestSupport::LogCapture logs;
    IAP::Buy("coins");
    ASSERT_TRUE(NetworkUntil([this] { return RequestsTo(ValidatePath) == 1; }));
    const Sdk::LedgerEntry entry = store.Ledger().back();  // as delivered, before the confirmation
    Settle();
    const std::string receipt = nlohmann::json(entry.receipt).dump();
    const std::string expected =
        R"({"stat":{"singular":{"aifa":"aifa-0123456789abcdef","asid":"asid-0123456789abcdef","andi":null,)"
        R"("amid":null,"idfa":null,"idfv":null,"att":0},"project":"{\"uuid\":\"u\"}"},"deviceId":")" +
        VardixGames::Core::PlatformUtils::GetDeviceId() +
        R"(","productId":"coins_100","cost":99,)"
        R"("currency":"RUB","country":"ru","osVersion":")" +
        VardixGames::Core::PlatformUtils::GetOSVersion() + R"(","receipt":)" + receipt + "}";
    EXPECT_EQ(http.Requests()[0].body, expected);
    EXPECT_EQ(http.Requests()[0].Header("Content-Type"), "application/json");

    const nlohmann::json payload =
        nlohmann::json::parse(nlohmann::json::parse(entry.receipt)["Payload"].get<std::string>());
    const std::string secrets[] = {entry.purchaseToken,
                                   payload["signature"].get<std::string>(),
                                   VardixGames::Core::PlatformUtils::GetDeviceId(),
                                   "aifa-0123456789abcdef",
                                   "asid-0123456789abcdef",
                                   R"(\"uuid\")"};
    bool sawBody = false;
    for (const auto& line : logs.Lines()) {
        sawBody = sawBody || line.text.find("\"receipt\"") != std::string::npos;
        for (const std::string& secret : secrets)
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
    }
    EXPECT_TRUE(sawBody);
}

TEST(StoreTableTest, ThePlatformStoresDifferOnlyInTheirEnvironmentLogTransactionIdAndRestore) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<VardixGames::IAP::StoreInterface>()> make;
        const char* environment;
        bool logsProducts;
        bool serverTransactionId;
        bool restoresThroughFramework;
    };
    const Case cases[] = {
        {"android", [] { return std::make_unique<VardixGames::IAP::StoreAndroid>(); }, "production", true,
         true, true},
        {"ios", [] { return std::make_unique<VardixGames::IAP::StoreIOS>(); }, "production", false, false,
         true},
        {"fake", [] { return std::make_unique<VardixGames::IAP::StoreFake>(); }, "development", false, false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IapTests::IapWorld world;
        world.http.Route("POST", ValidatePath, HttpReply::Json(Verdict(1, "srv-9")));
        TestSupport::LogCapture logs;
        world.StartStore(c.make());
        EXPECT_EQ(world.store.Calls().Last("InitializeServices")->parameters["environment"], c.environment);
        EXPECT_EQ(logs.Contains(Engine::LogLevel::Log, "[IAP] Add product coins_100 Consumable "),
                  c.logsProducts);
        IAP::Buy("coins");
        world.Settle();
        const std::string id = c.serverTransactionId ? "srv-9" : world.store.Ledger().back().purchaseToken;
        EXPECT_EQ(world.heard, (std::vector<std::string>{"success coins " + id, "ended coins"}));
        EXPECT_EQ(IAP::store->CanRestorePurchases(), c.restoresThroughFramework);
        std::vector<std::string> restore;
        IAP::RestorePurchases([&] { restore.push_back("success"); }, [&] { restore.push_back("complete"); });
        EXPECT_EQ(restore.size(), c.restoresThroughFramework ? 0u : 2u);  // the fake store answers at once
        world.Settle();
        EXPECT_EQ(restore, (std::vector<std::string>{"success", "complete"}));
        EXPECT_EQ(world.store.Calls().Count("RestoreTransactions"), c.restoresThroughFramework ? 1 : 0);
    }
}

TEST_F(StoreVerdictTest, TwoPurchasesStartedInOneFrameEndInOneGrantAndOneFailure) {
    http.Route("POST", ValidatePath, HttpReply::Json(Verdict(1)));
    StartStore();
    IAP::Buy("coins");
    IAP::Buy("noads");
    Settle();
    EXPECT_EQ(heard, (std::vector<std::string>{"failed noads", "ended noads", "success coins srv-1",
                                               "ended coins"}));
    EXPECT_EQ(store.Ledger().size(), 1u);
}

}  // namespace
