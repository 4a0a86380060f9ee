#pragma once
// The purchase module on the platform store stand-in, against a scripted billing server on
// loopback: frames on a virtual clock, network waits in zero-length frames, and what the game's
// listeners heard.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/net/HttpClient.h"
#include "libs/iap/IAP.h"
#include "libs/iap/IAPServer.h"
#include "sdk/store/PlatformStore.h"
#include "sdk/store/SimulatedStore.h"
#include "tests/support/TestFolder.h"
#include "tests/support/frame/FrameDriver.h"
#include "tests/support/http/HttpTestServer.h"

namespace IapTests {

using VardixGames::IAP::IAP;

inline const char* const ValidatePath = "/payment/mirolan/google";
inline const char* const CompletePath = "/payment/complete/mirolan/google";

// A billing answer with a verdict.
inline std::string Verdict(int status, const std::string& transactionId = "srv-1", int envelope = 200) {
    return R"({"error":null,"data":{"transactionId":")" + transactionId + R"(","status":)" +
           std::to_string(status) +
           R"(,"productId":null,"cost":0,"currency":null,"country":null,"osVersion":null},)" +
           R"("status":)" + std::to_string(envelope) + R"(,"version":"1","timestamp":1704067200000})";
}

class IapWorld {
public:
    explicit IapWorld(TestSupport::HttpTestServer::Mode mode = TestSupport::HttpTestServer::Mode::Plain)
        : http(mode) {
        folder.OpenStore();
        store.SetCatalogue(Sdk::StoreCatalogue({{"coins_100", 99.0, "RUB", "99,00 ₽", "", "", true},
                                                {"no_ads", 2.49, "USD", "", "", "", true},
                                                {"vip", 4.99, "USD", "", "", "", true}}));
        Sdk::PlatformStore::Use(&store);
        http.Route("POST", CompletePath, TestSupport::HttpReply::Json(Verdict(2)));
        IAP::AddProduct("coins", "coins_100", Sdk::ProductType::Consumable);
        IAP::AddProduct("noads", "no_ads", Sdk::ProductType::NonConsumable);
        IAP::AddProduct("vip", "vip", Sdk::ProductType::Subscription);
        IAP::onPurchaseSuccess.Add([this](const VardixGames::IAP::IAPPayment& payment) {
            heard.push_back("success " + payment.alias + " " + payment.transactionId);
            granted.insert(payment.transactionId);
        });
        IAP::onPurchaseFailed.Add([this](const std::string& alias) { heard.push_back("failed " + alias); });
        IAP::onPurchaseEnded.Add([this](const std::string& alias) { heard.push_back("ended " + alias); });
        IAP::grantCheck = [this](const std::string& id) { return granted.contains(id); };
    }
    ~IapWorld() { Sdk::PlatformStore::Use(nullptr); }
    IapWorld(const IapWorld&) = delete;
    IapWorld& operator=(const IapWorld&) = delete;

    Sdk::StoreSettings Settings() const {
        return {true, http.Url("/"), "com.example.words", "", folder.Path() / "simulated-store"};
    }

    // Null: the platform store the module picks.
    void StartStore(std::unique_ptr<VardixGames::IAP::StoreInterface> customStore = nullptr) {
        IAP::InitServer(http.Url("/"), "mirolan", true);
        IAP::Init([] { return std::string("ru"); }, [] { return std::string(R"({"uuid":"u"})"); },
                  std::move(customStore));
        ASSERT_TRUE(frames.StepUntil([] { return IAP::IsStoreInited(); }, 20));
    }

    // The game closes and starts again: the store stand-in forgets what it held in memory.
    void Restart() {
        IAP::store.reset();
        store.Restart();
        StartStore();
    }

    // Zero-length frames until the condition holds, waiting on the sockets in between.
    bool NetworkUntil(const std::function<bool()>& done) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        frames.SetFrameTime(0.0);
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp)
                return false;
            Engine::HttpClient::Wait(10);
            frames.StepFrame();
        }
        frames.SetFrameTime(1.0 / 60.0);
        return true;
    }
    // The store's queued answers run, then every exchange they started ends and is handled.
    void Settle() {
        frames.StepFrames(4);
        ASSERT_TRUE(NetworkUntil([] { return Engine::HttpClient::InFlight() == 0; }));
        frames.StepFrames(4);
        ASSERT_TRUE(NetworkUntil([] { return Engine::HttpClient::InFlight() == 0; }));
    }

    int RequestsTo(const std::string& path) const {
        int count = 0;
        for (const auto& request : http.Requests())
            count += request.path == path;
        return count;
    }
    Sdk::TransactionState LastState() const { return store.Ledger().back().state; }

    TestSupport::TestFolder folder;
    TestSupport::FrameDriver frames;
    TestSupport::HttpTestServer http;
    Sdk::SimulatedStore store{Settings()};
    std::vector<std::string> heard;
    std::set<std::string> granted;
};

class IapFixture : public testing::Test, public IapWorld {};

}  // namespace IapTests
