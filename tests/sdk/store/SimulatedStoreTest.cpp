#include "sdk/store/SimulatedStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>

#include "sdk/store/PlatformStore.h"
#include "sdk/store/ReceiptSigner.h"
#include "tests/sdk/store/StoreFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using Sdk::SheetChoice;
using Sdk::TransactionState;
using StoreTests::StoreFixture;
using testing::ElementsAre;
using testing::IsEmpty;

class SimulatedStoreTest : public StoreFixture {};

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(SimulatedStoreTest, StartsOnALaterFrameOnlyWithTheDevelopmentSettingAndALoopbackBillingServer) {
    struct Case {
        bool development;
        const char* billingUrl;
        const char* expected;
    };
    const Case cases[] = {
        {true, "http://127.0.0.1:8080/", "initialized"},
        {true, "https://localhost/billing/", "initialized"},
        {false, "http://127.0.0.1:8080/",
         "init failed PurchasingUnavailable the simulated store runs only with the development setting"},
        {true, "https://billing.example.com/",
         "init failed PurchasingUnavailable the billing server is not on this machine"},
        {true, "", "init failed PurchasingUnavailable the billing server is not on this machine"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.billingUrl);
        journal.clear();
        store->Reset();
        Sdk::StoreSettings settings = DevelopmentSettings();
        settings.development = c.development;
        settings.billingUrl = c.billingUrl;
        store->Configure(settings);
        store->SetCatalogue(StoreTests::TestCatalogue());
        TestSupport::LogCapture log;
        store->Initialize(Listener(), {{"coins_100", Sdk::ProductType::Consumable}});
        frames.StepFrame();
        EXPECT_THAT(journal, IsEmpty());  // two frames by default
        frames.StepFrame();
        EXPECT_THAT(journal, ElementsAre(c.expected));
        EXPECT_EQ(store->IsInitialized(), std::string(c.expected) == "initialized");
    }
}

TEST_F(SimulatedStoreTest, ScriptedStartsFailOrNeverAnswer) {
    store->ScriptInit(Sdk::StoreInitMode::Never);
    Start();
    frames.StepFrames(300);
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_FALSE(store->IsInitialized());

    store->Reset();
    store->SetCatalogue(StoreTests::TestCatalogue());
    store->ScriptInitFailure(Sdk::InitializationFailureReason::AppNotKnown, "unknown app");
    Start();
    EXPECT_THAT(journal, ElementsAre("init failed AppNotKnown unknown app"));

    journal.clear();
    store->Reset();  // no catalogue: nothing can be sold
    Start();
    EXPECT_THAT(journal, ElementsAre("init failed NoProductsAvailable"));
}

TEST_F(SimulatedStoreTest, ServicesStartAnswersLaterAndCanFail) {
    std::vector<std::string> answers;
    auto done = [&](bool ok, const std::string& error) {
        answers.push_back((ok ? "ok" : "failed ") + error);
    };
    store->InitializeServices("production", done);
    EXPECT_THAT(answers, IsEmpty());
    frames.StepFrame();
    store->ScriptServicesFailure("services down");
    store->InitializeServices("production", done);
    frames.StepFrame();
    EXPECT_THAT(answers, ElementsAre("ok", "failed services down"));
    EXPECT_EQ(store->Calls().Calls()[0].parameters["environment"], "production");
}

TEST_F(SimulatedStoreTest, ProductsCarryTheCataloguePrices) {
    Start();
    const auto coins = store->FindProduct("coins_100");
    ASSERT_TRUE(coins.has_value());
    EXPECT_TRUE(coins->availableToPurchase);
    EXPECT_EQ(coins->metadata.localizedPriceString, "99,00 ₽");
    EXPECT_EQ(coins->metadata.isoCurrencyCode, "RUB");
    EXPECT_DOUBLE_EQ(coins->metadata.localizedPrice, 99.0);
    EXPECT_EQ(store->FindProduct("no_ads")->metadata.localizedPriceString, "2.49 USD");
    EXPECT_FALSE(store->FindProduct("gone")->availableToPurchase);
    EXPECT_FALSE(store->FindProduct("unlisted")->availableToPurchase);
    EXPECT_FALSE(store->FindProduct("never_registered").has_value());
    EXPECT_EQ(store->Products().size(), 4u);
}

TEST_F(SimulatedStoreTest, ThePurchaseChoiceDecidesTheOutcome) {
    struct Case {
        SheetChoice choice;
        Sdk::ProcessingResult answer;
        const char* expected;
        std::optional<TransactionState> state;
    };
    const Case cases[] = {
        {SheetChoice::Buy, Sdk::ProcessingResult::Complete, "process coins_100", TransactionState::Consumed},
        {SheetChoice::Buy, Sdk::ProcessingResult::Pending, "process coins_100",
         TransactionState::Unconfirmed},
        {SheetChoice::PayLater, Sdk::ProcessingResult::Complete, "process coins_100 deferred",
         TransactionState::PendingPayment},
        {SheetChoice::Cancel, Sdk::ProcessingResult::Complete, "failed coins_100 UserCancelled",
         std::nullopt},
        {SheetChoice::Decline, Sdk::ProcessingResult::Complete, "failed coins_100 PaymentDeclined",
         std::nullopt},
        {SheetChoice::Unknown, Sdk::ProcessingResult::Complete, "failed coins_100 Unknown", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        store->Reset();
        store->SetCatalogue(StoreTests::TestCatalogue());
        std::filesystem::remove(LedgerFile());
        Start();
        journal.clear();
        delivered.clear();
        answer = c.answer;
        store->ScriptPurchase(c.choice);
        store->InitiatePurchase("coins_100");
        EXPECT_THAT(journal, IsEmpty());
        frames.StepFrames(3);
        EXPECT_THAT(journal, ElementsAre(c.expected));
        if (c.state) {
            ASSERT_EQ(delivered.size(), 1u);
            EXPECT_EQ(StateOf(delivered[0].transactionId), *c.state);
        } else {
            EXPECT_THAT(store->Ledger(), IsEmpty());
        }
    }
}

TEST_F(SimulatedStoreTest, PurchasesTheStoreCannotTakeAreRefused) {
    {
        TestSupport::LogCapture log;
        store->InitiatePurchase("coins_100");  // before the start: no listener yet to tell
        frames.StepFrame();
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "before the store is initialised"));
    }
    Start();
    store->InitiatePurchase("gone");
    store->InitiatePurchase("unlisted");  // a second purchase while the first is decided
    frames.StepFrames(2);
    store->InitiatePurchase("unlisted");
    frames.StepFrames(2);
    EXPECT_THAT(journal,
                ElementsAre("initialized", "failed gone ProductUnavailable",
                            "failed unlisted ExistingPurchasePending", "failed unlisted ProductUnavailable"));

    journal.clear();
    answer = Sdk::ProcessingResult::Pending;
    store->InitiatePurchase("coins_100");
    frames.StepFrames(2);
    store->InitiatePurchase("coins_100");  // the first one is still unconfirmed
    answer = Sdk::ProcessingResult::Complete;
    store->InitiatePurchase("no_ads");
    frames.StepFrames(2);
    store->InitiatePurchase("no_ads");  // owned
    frames.StepFrames(2);
    EXPECT_THAT(journal, ElementsAre("process coins_100", "failed coins_100 ExistingPurchasePending",
                                     "failed no_ads ExistingPurchasePending", "process no_ads"));
}

TEST_F(SimulatedStoreTest, APendingPurchaseWaitsForItsConfirmation) {
    Start();
    answer = Sdk::ProcessingResult::Pending;
    store->InitiatePurchase("coins_100");
    frames.StepSeconds(600.0);
    ASSERT_EQ(delivered.size(), 1u);
    const std::string id = delivered[0].transactionId;
    EXPECT_EQ(StateOf(id), TransactionState::Unconfirmed);

    store->SetConfirmLost(true);
    store->ConfirmPendingPurchase(delivered[0]);
    EXPECT_EQ(StateOf(id), TransactionState::Unconfirmed);
    store->SetConfirmLost(false);
    store->ConfirmPendingPurchase(delivered[0]);
    EXPECT_EQ(StateOf(id), TransactionState::Consumed);
    EXPECT_EQ(store->Calls().Count("ConfirmPendingPurchase"), 2);
    EXPECT_EQ(store->Calls().Last("ConfirmPendingPurchase")->parameters["transactionId"], id);
}

TEST_F(SimulatedStoreTest, TheLedgerSurvivesARestartAndDeliversUnconfirmedPurchasesAgain) {
    Start();
    answer = Sdk::ProcessingResult::Pending;
    store->ScriptPurchase(SheetChoice::Buy);
    store->ScriptPurchase(SheetChoice::PayLater);
    store->InitiatePurchase("coins_100");
    frames.StepFrames(2);
    store->InitiatePurchase("no_ads");
    frames.StepFrames(2);
    ASSERT_EQ(delivered.size(), 2u);
    const std::string bought = delivered[0].transactionId;
    const std::string deferred = delivered[1].transactionId;

    RestartGame();
    journal.clear();
    delivered.clear();
    answer = Sdk::ProcessingResult::Complete;
    Start();
    EXPECT_THAT(journal, ElementsAre("initialized", "process coins_100", "process no_ads deferred"));
    EXPECT_EQ(delivered[0].transactionId, bought);
    EXPECT_EQ(StateOf(bought), TransactionState::Consumed);
    EXPECT_EQ(StateOf(deferred), TransactionState::PendingPayment);  // not paid: never confirmed

    journal.clear();
    ASSERT_TRUE(store->SettleDeferred(deferred));
    EXPECT_THAT(journal, IsEmpty());
    frames.StepFrame();
    EXPECT_THAT(journal, ElementsAre("process no_ads"));
    EXPECT_EQ(StateOf(deferred), TransactionState::Owned);

    RestartGame();
    journal.clear();
    Start();
    EXPECT_THAT(journal, ElementsAre("initialized"));  // nothing left to deliver
}

TEST_F(SimulatedStoreTest, AnUnreadableLedgerIsKeptAsideAndTheStoreStillStarts) {
    std::filesystem::create_directories(StoreFolder());
    std::ofstream(LedgerFile()) << "[{\"orderId\":";
    TestSupport::LogCapture log;
    Start();
    EXPECT_THAT(journal, ElementsAre("initialized"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "cannot be read and is kept as"));
    EXPECT_EQ(ReadFile(LedgerFile().string() + ".damaged"), "[{\"orderId\":");
}

// The ledger is the store's, not the player's: wiping the game's key-value store keeps it.
TEST_F(SimulatedStoreTest, AProfileWipeKeepsTheLedger) {
    Start();
    answer = Sdk::ProcessingResult::Pending;
    store->InitiatePurchase("coins_100");
    frames.StepFrames(2);
    ASSERT_EQ(delivered.size(), 1u);
    Engine::KeyValueStore::DeleteAll();
    Engine::KeyValueStore::Save();

    RestartGame();
    journal.clear();
    Start();
    EXPECT_THAT(journal, ElementsAre("initialized", "process coins_100"));
}

TEST_F(SimulatedStoreTest, ReceiptsAreSignedWithTheFoldersKey) {
    Start();
    store->InitiatePurchase("no_ads");
    frames.StepFrames(2);
    ASSERT_EQ(delivered.size(), 1u);
    const Sdk::StoreProduct& product = delivered[0];
    ASSERT_TRUE(product.hasReceipt);
    const auto receipt = nlohmann::json::parse(product.receipt);
    EXPECT_EQ(receipt["Store"], "GooglePlay");
    EXPECT_EQ(receipt["TransactionID"], product.transactionId);
    const auto payload = nlohmann::json::parse(receipt["Payload"].get<std::string>());
    const std::string json = payload["json"];
    const auto purchase = nlohmann::json::parse(json);
    EXPECT_EQ(purchase["productId"], "no_ads");
    EXPECT_EQ(purchase["packageName"], "com.example.words");
    EXPECT_EQ(purchase["purchaseToken"], product.transactionId);
    EXPECT_TRUE(std::regex_match(purchase["orderId"].get<std::string>(),
                                 std::regex(R"(GPA\.\d{4}-\d{4}-\d{4}-\d{5})")));
    EXPECT_GE(purchase["purchaseTime"].get<std::int64_t>(), 1704067200000);  // the virtual clock's start
    EXPECT_LT(purchase["purchaseTime"].get<std::int64_t>(), 1704067201000);

    const std::string signature = payload["signature"];
    const std::string publicKey = ReadFile(StoreFolder() / Sdk::ReceiptSigner::PublicKeyFile);
    EXPECT_TRUE(Sdk::ReceiptSigner::Verify(json, signature, publicKey));
    std::string forged = json;
    forged.replace(forged.find("no_ads"), 6, "no_adz");
    EXPECT_FALSE(Sdk::ReceiptSigner::Verify(forged, signature, publicKey));
    EXPECT_FALSE(Sdk::ReceiptSigner::Verify(json, "not base64!", publicKey));

    store->SetReceiptMissing(true);
    store->Refund(product.transactionId);
    store->InitiatePurchase("no_ads");  // refunded: can be bought again
    frames.StepFrames(2);
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_FALSE(delivered[1].hasReceipt);
}

// The receipt is signed when the purchase is made and handed out as stored; the key is made once
// per folder, kept owner-only, so a redelivery after a restart still verifies.
TEST_F(SimulatedStoreTest, ARedeliveryAfterARestartHandsOutTheStoredReceipt) {
    Start();
    answer = Sdk::ProcessingResult::Pending;
    store->InitiatePurchase("coins_100");
    frames.StepFrames(2);
    ASSERT_EQ(delivered.size(), 1u);
    const std::string key = ReadFile(StoreFolder() / Sdk::ReceiptSigner::KeyFile);
    EXPECT_EQ(std::filesystem::status(StoreFolder() / Sdk::ReceiptSigner::KeyFile).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    RestartGame();
    answer = Sdk::ProcessingResult::Complete;
    Start();
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[1].receipt, delivered[0].receipt);
    EXPECT_EQ(ReadFile(StoreFolder() / Sdk::ReceiptSigner::KeyFile), key);
    const auto payload =
        nlohmann::json::parse(nlohmann::json::parse(delivered[1].receipt)["Payload"].get<std::string>());
    EXPECT_TRUE(Sdk::ReceiptSigner::Verify(payload["json"].get<std::string>(),
                                           payload["signature"].get<std::string>(),
                                           ReadFile(StoreFolder() / Sdk::ReceiptSigner::PublicKeyFile)));
}

// A purchase written into the ledger by hand has no receipt the store signed for it: it is
// refused with a log line, never delivered.
TEST_F(SimulatedStoreTest, ALedgerEntryWhoseReceiptDoesNotVerifyIsRefused) {
    struct Case {
        const char* name;
        Sdk::ProcessingResult firstAnswer;
        void (*edit)(nlohmann::json& entry);
    };
    const Case cases[] = {
        {"consumed made unconfirmed", Sdk::ProcessingResult::Complete,
         [](nlohmann::json& e) { e["state"] = "unconfirmed"; }},
        {"another token", Sdk::ProcessingResult::Pending,
         [](nlohmann::json& e) { e["purchaseToken"] = std::string(32, 'f'); }},
        {"another product", Sdk::ProcessingResult::Pending,
         [](nlohmann::json& e) { e["productId"] = "no_ads"; }},
        {"no receipt", Sdk::ProcessingResult::Pending, [](nlohmann::json& e) { e["receipt"] = ""; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(LedgerFile());
        RestartGame();
        delivered.clear();
        answer = c.firstAnswer;
        Start();
        store->InitiatePurchase("coins_100");
        frames.StepFrames(2);
        ASSERT_EQ(delivered.size(), 1u);

        RestartGame();
        auto ledger = nlohmann::json::parse(ReadFile(LedgerFile()));
        c.edit(ledger[0]);
        std::ofstream(LedgerFile()) << ledger.dump();
        journal.clear();
        delivered.clear();
        TestSupport::LogCapture log;
        Start();
        EXPECT_THAT(journal, ElementsAre("initialized"));
        EXPECT_TRUE(
            log.Contains(Engine::LogLevel::Error, "has no valid receipt in the ledger and is refused"));
    }
}

TEST_F(SimulatedStoreTest, RestoreDeliversOwnedAndUnconfirmedPurchasesThenReports) {
    Start();
    store->InitiatePurchase("no_ads");
    frames.StepFrames(2);
    answer = Sdk::ProcessingResult::Pending;
    store->InitiatePurchase("coins_100");
    frames.StepFrames(2);
    store->InitiatePurchase("coins_100");  // refused, still pending
    frames.StepFrames(2);
    journal.clear();

    store->RestoreTransactions([this](bool ok, const std::string& error) { Note(ok ? "restored" : error); });
    EXPECT_THAT(journal, IsEmpty());
    frames.StepFrame();
    EXPECT_THAT(journal, ElementsAre("process no_ads", "process coins_100", "restored"));

    journal.clear();
    store->ScriptRestoreFailure("network down");
    store->RestoreTransactions([this](bool ok, const std::string& error) { Note(ok ? "restored" : error); });
    frames.StepFrame();
    EXPECT_THAT(journal, ElementsAre("network down"));
}

// A queued delivery looks at the purchase when it runs: one confirmed or consumed meanwhile is
// not handed out again.
TEST_F(SimulatedStoreTest, AQueuedDeliveryOfAPurchaseConfirmedMeanwhileIsDropped) {
    struct Case {
        const char* name;
        int restores;
        bool confirmAfterRestore;
        Sdk::ProcessingResult redeliveryAnswer;
    };
    const Case cases[] = {
        {"restore then confirm", 1, true, Sdk::ProcessingResult::Pending},
        {"two restores", 2, false, Sdk::ProcessingResult::Complete},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->Reset();
        store->SetCatalogue(StoreTests::TestCatalogue());
        std::filesystem::remove(LedgerFile());
        Start();
        delivered.clear();
        answer = Sdk::ProcessingResult::Pending;
        store->InitiatePurchase("coins_100");
        frames.StepFrames(2);
        ASSERT_EQ(delivered.size(), 1u);
        const Sdk::StoreProduct bought = delivered[0];

        answer = c.redeliveryAnswer;
        for (int i = 0; i < c.restores; ++i)
            store->RestoreTransactions([](bool, const std::string&) {});
        if (c.confirmAfterRestore)
            store->ConfirmPendingPurchase(bought);
        frames.StepFrames(2);
        EXPECT_EQ(StateOf(bought.transactionId), TransactionState::Consumed);
        EXPECT_EQ(delivered.size(), c.confirmAfterRestore ? 1u : 2u);
    }
}

class RecordingSheet : public Sdk::PurchaseSheet {
public:
    void Show(const Sdk::StoreProduct& product, const Answer& answer) override {
        shown.push_back(product.definition.id + " " + product.metadata.localizedPriceString);
        pending = answer;
    }
    std::vector<std::string> shown;
    Answer pending;
};

TEST_F(SimulatedStoreTest, WithASheetThePlayerDecides) {
    RecordingSheet sheet;
    store->SetSheet(&sheet);
    Start();
    journal.clear();
    store->InitiatePurchase("coins_100");
    frames.StepFrames(5);
    EXPECT_THAT(sheet.shown, ElementsAre("coins_100 99,00 ₽"));
    EXPECT_THAT(journal, IsEmpty());
    sheet.pending(SheetChoice::PayLater);
    sheet.pending(SheetChoice::Buy);  // only the first choice counts
    EXPECT_THAT(journal, IsEmpty());
    frames.StepFrames(2);
    EXPECT_THAT(journal, ElementsAre("process coins_100 deferred"));
    EXPECT_EQ(store->Ledger().size(), 1u);
}

TEST_F(SimulatedStoreTest, TheGameReachesTheSharedStoreUnlessAnotherIsInstalled) {
    EXPECT_EQ(&Sdk::PlatformStore::Current(), &Sdk::SimulatedStore::Shared());
    Sdk::PlatformStore::Use(store.get());
    EXPECT_EQ(&Sdk::PlatformStore::Current(), store.get());
    Sdk::PlatformStore::Use(nullptr);
}

TEST_F(SimulatedStoreTest, TheCatalogueCanComeFromAFileNamedByTheSettings) {
    const auto file =
        std::filesystem::temp_directory_path() / ("wc-sdk-catalogue-" + std::to_string(getpid()) + ".json");
    std::ofstream(file) << R"([{"id": "coins_100", "price": 1.5, "currency": "EUR"},
                              {"id": "no_ads", "price": 3, "currency": "EUR", "available": false}])";
    Sdk::StoreSettings settings = DevelopmentSettings();
    settings.catalogueFile = file.string();
    store->Configure(settings);
    Start();
    EXPECT_EQ(store->FindProduct("coins_100")->metadata.localizedPriceString, "1.50 EUR");
    EXPECT_FALSE(store->FindProduct("no_ads")->availableToPurchase);

    std::ofstream(file) << R"([{"id": "coins_100"}])";  // no price
    TestSupport::LogCapture log;
    store->Reset();
    store->Configure(settings);
    journal.clear();
    Start();
    EXPECT_THAT(journal, ElementsAre("init failed NoProductsAvailable"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "cannot be read"));
    std::filesystem::remove(file);
}

}  // namespace
