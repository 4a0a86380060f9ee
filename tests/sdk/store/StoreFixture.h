#pragma once
// A simulated store on a virtual clock with its own folder and key-value store file, a listener
// that writes what it hears to a journal, and a small catalogue.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/KeyValueStore.h"
#include "sdk/store/SimulatedStore.h"
#include "tests/support/TestFolder.h"
#include "tests/support/frame/FrameDriver.h"

namespace StoreTests {

inline Sdk::StoreCatalogue TestCatalogue() {
    return Sdk::StoreCatalogue({{"coins_100", 99.0, "RUB", "99,00 ₽", "Coins", "", true},
                                {"no_ads", 2.49, "USD", "", "No ads", "", true},
                                {"gone", 1.0, "USD", "", "", "", false}});
}

class StoreFixture : public testing::Test {
protected:
    StoreFixture() {
        folder_.OpenStore();
        store = std::make_unique<Sdk::SimulatedStore>(DevelopmentSettings());
        store->SetCatalogue(TestCatalogue());
    }
    ~StoreFixture() override { store.reset(); }

    Sdk::StoreSettings DevelopmentSettings() const {
        return {true, "http://127.0.0.1:8080/", "com.example.words", "", StoreFolder()};
    }
    std::filesystem::path StoreFolder() const { return folder_.Path() / "simulated-store"; }
    std::filesystem::path LedgerFile() const { return StoreFolder() / Sdk::StoreLedger::FileName; }

    Sdk::StoreListener Listener() {
        Sdk::StoreListener listener;
        listener.initialized = [this] { Note("initialized"); };
        listener.initializeFailed = [this](Sdk::InitializationFailureReason reason,
                                           const std::string& message) {
            Note("init failed " + std::string(Sdk::InitializationFailureReasonName(reason)) +
                 (message.empty() ? "" : " " + message));
        };
        listener.processPurchase = [this](const Sdk::StoreProduct& product) {
            delivered.push_back(product);
            Note("process " + product.definition.id +
                 (store->IsPurchasedProductDeferred(product) ? " deferred" : ""));
            return answer;
        };
        listener.purchaseFailed = [this](const Sdk::StoreProduct& product,
                                         Sdk::PurchaseFailureReason reason) {
            Note("failed " + product.definition.id + " " +
                 std::string(Sdk::PurchaseFailureReasonName(reason)));
        };
        return listener;
    }

    void Start() {
        store->Initialize(Listener(), {{"coins_100", Sdk::ProductType::Consumable},
                                       {"no_ads", Sdk::ProductType::NonConsumable},
                                       {"gone", Sdk::ProductType::Consumable},
                                       {"unlisted", Sdk::ProductType::Consumable}});
        frames.StepFrames(3);
    }

    // Closes the game: the store forgets everything in memory and the key-value file is closed.
    void RestartGame() {
        store = std::make_unique<Sdk::SimulatedStore>(DevelopmentSettings());
        store->SetCatalogue(TestCatalogue());
        ASSERT_TRUE(folder_.ReopenStore());
    }

    void Note(std::string line) { journal.push_back(std::move(line)); }

    Sdk::TransactionState StateOf(const std::string& transactionId) const {
        for (const Sdk::LedgerEntry& entry : store->Ledger()) {
            if (entry.purchaseToken == transactionId)
                return entry.state;
        }
        ADD_FAILURE() << "no transaction " << transactionId;
        return Sdk::TransactionState::Refunded;
    }

    TestSupport::FrameDriver frames;
    std::unique_ptr<Sdk::SimulatedStore> store;
    std::vector<std::string> journal;
    std::vector<Sdk::StoreProduct> delivered;
    Sdk::ProcessingResult answer = Sdk::ProcessingResult::Complete;

private:
    TestSupport::TestFolder folder_;
};

}  // namespace StoreTests
