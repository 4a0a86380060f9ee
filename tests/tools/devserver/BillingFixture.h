#pragma once
// The game against the development server's billing routes on a free loopback port, both in
// this process: the game boots on a folder of its own with the simulated store on and the
// development catalogue, and restarts on the same folder. The server may also take web payments,
// and the game may be served a remote configuration, as `tools/dev.sh server --web-store` sets up.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/net/HttpClient.h"
#include "engine/ui/EventSystem.h"
#include "libs/iap/IAP.h"
#include "scripts/core/Cfg.h"
#include "scripts/iap/IAPManager.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/profile/ProfilePayments.h"
#include "scripts/scheme/BankConfigData.h"
#include "sdk/firebase/SimulatedFirebase.h"
#include "sdk/store/ReceiptSigner.h"
#include "sdk/store/SimulatedStore.h"
#include "tests/support/TestFolder.h"
#include "tests/support/game/GameFixture.h"
#include "tools/devserver/BillingService.h"
#include "tools/devserver/DevCatalogue.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/EventLog.h"
#include "tools/devserver/RemoteConfigFile.h"
#include "tools/devserver/WebStoreService.h"

namespace BillingTests {

inline constexpr const char* PackageName = "dev.wordcards.test";

inline std::filesystem::path ShippedConfigs() {
    return std::filesystem::path(std::getenv("WC_ASSETS")) / "Configs";
}

// The game's side: a booted game whose store sells the development catalogue.
class GameSide {
public:
    GameSide(const std::filesystem::path& folder, std::string billingUrl)
        : folder_(folder), billingUrl_(std::move(billingUrl)), game_(folder / "prefs.db") {
        DevTools::DevCatalogue::Write(Catalogue(), ShippedConfigs() / "bank.json");
    }

    std::filesystem::path Catalogue() const { return folder_ / "store-catalogue.json"; }
    std::filesystem::path StoreFolder() const { return folder_ / "simulated-store"; }

    // Every run from now on is served these remote values (the remote-configuration file's).
    void ServeRemoteConfig(nlohmann::json values) { remoteValues_ = std::move(values); }

    // A new run of the game on the same files.
    void Boot(const std::string& packageName = PackageName) {
        Sdk::SimulatedStore::Shared().Restart();
        game_.Boot();
        if (remoteValues_)
            Sdk::SimulatedFirebase::Shared().SetRemoteValues(*remoteValues_);
        Sdk::SimulatedStore::Shared().Configure(
            {true, billingUrl_, packageName, Catalogue().string(), StoreFolder()});
        ASSERT_TRUE(game_.StepUntilStarted());
        // A web store's price list comes over the network.
        ASSERT_TRUE(StepUntilAnswered([] { return VardixGames::IAP::IAP::IsStoreInited(); }));
        // The first level deals its cards with touches off; the purchase tests tap once it is dealt.
        ASSERT_TRUE(game_.Driver().StepUntil([] { return Engine::EventSystem::IsEnabled(); }, 600));
    }

    // Frames until the store's answers and every exchange they started have run.
    void Settle() {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        for (int round = 0; round < 3; ++round) {
            game_.Driver().StepFrames(4);
            while (Engine::HttpClient::InFlight() > 0 && std::chrono::steady_clock::now() < giveUp) {
                Engine::HttpClient::Wait(10);
                game_.Driver().StepFrame();
            }
        }
    }

    // Frames, waiting on the network between them, until the condition holds or 20 s have gone.
    bool StepUntilAnswered(const std::function<bool()>& condition) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition() && std::chrono::steady_clock::now() < giveUp) {
            Engine::HttpClient::Wait(5);
            game_.Driver().StepFrame();
        }
        return condition();
    }

    void Buy(const std::string& packId) {
        Game::IAPManager::BuyProduct(*Game::Cfg::bank->GetPackData(packId));
        Settle();
    }

    int Coins() const { return Game::Profile::items->GetCount(Game::ProfileItems::Coins); }
    std::size_t History() const {
        const auto& purchases = Game::Profile::payments->data->purchases;
        return purchases ? purchases->size() : 0;
    }
    TestSupport::FrameDriver& Driver() { return game_.Driver(); }

private:
    std::filesystem::path folder_;
    std::string billingUrl_;
    TestSupport::GameFixture game_;
    std::optional<nlohmann::json> remoteValues_;
};

// The development server with its billing routes, and the web payment routes when told,
// serving from a thread of this process. Web payments live as long as this object.
class ServerSide {
public:
    explicit ServerSide(const std::filesystem::path& folder, bool webPayments = false) : folder_(folder) {
        if (webPayments)
            webStore_ = std::make_unique<DevTools::WebStoreService>(
                "mirolan", DevTools::WebStoreService::PricesFromBank(ShippedConfigs() / "bank.json"));
        Start();
    }
    ~ServerSide() { Stop(); }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    int Port() const { return port_; }
    // The remote values `tools/dev.sh server` writes for this server (with web payments on when
    // it takes them).
    nlohmann::json RemoteConfig() const {
        const std::string text = DevTools::RemoteConfigFile::Write(
            folder_ / "remote-config.json", ShippedConfigs() / "stats.json", Url(),
            webStore_ ? ShippedConfigs() / "bank.json" : std::filesystem::path());
        return nlohmann::json::parse(text);
    }
    DevTools::BillingService& Billing() { return *billing_; }
    std::filesystem::path LedgerFile() const { return folder_ / "billing-ledger.json"; }

    // The server stops and starts again on the same port and ledger.
    void Restart() {
        Stop();
        Start();
    }

    // The statuses in the ledger file, in order.
    std::vector<int> Statuses() const {
        std::vector<int> statuses;
        std::ifstream in(LedgerFile());
        if (!in)
            return statuses;
        const nlohmann::json ledger = nlohmann::json::parse(in);
        for (const auto& entry : ledger["entries"])
            statuses.push_back(entry["status"].get<int>());
        return statuses;
    }

private:
    void Start() {
        billing_ = std::make_unique<DevTools::BillingService>(DevTools::BillingSettings{
            "mirolan", PackageName, folder_ / "simulated-store" / Sdk::ReceiptSigner::PublicKeyFile,
            LedgerFile()});
        log_ = std::make_unique<DevTools::EventLog>(folder_ / "events.jsonl", echo_);
        if (webStore_)
            billing_->UseWebStore(webStore_.get());
        server_ =
            std::make_unique<DevTools::DevServer>(*log_, "ru", billing_.get(), nullptr, webStore_.get());
        port_ = server_->Bind(port_);
        ASSERT_GT(port_, 0);
        if (webStore_)
            webStore_->SetBaseUrl("http://127.0.0.1:" + std::to_string(port_));
        thread_ = std::thread([this] { server_->Listen(); });
    }
    void Stop() {
        if (!server_)
            return;
        server_->Stop();
        thread_.join();
        server_.reset();
    }

    std::filesystem::path folder_;
    std::ostringstream echo_;
    std::unique_ptr<DevTools::WebStoreService> webStore_;
    std::unique_ptr<DevTools::BillingService> billing_;
    std::unique_ptr<DevTools::EventLog> log_;
    std::unique_ptr<DevTools::DevServer> server_;
    std::thread thread_;
    int port_ = 0;
};

}  // namespace BillingTests
