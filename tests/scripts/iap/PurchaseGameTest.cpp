/*
 * Takes purchases through the running game, with a simulated store selling the packs and a local
 * HTTP server answering as the payment server, and checks what reaches the profile. A purchase
 * test sets the validation answer, boots, buys through IAPManager and lets Settle run frames and
 * requests until the answer has been handled. Coins, history and unsaved changes are then read
 * from shared static state. The answer must be routed before the purchase, and before a restart
 * too, because start-up can deliver a purchase left over from the last run. The remaining tests
 * cover the metadata text, the choice of store and the pack requirements.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <typeinfo>

#include "engine/net/HttpClient.h"
#include "engine/storage/KeyValueStore.h"
#include "libs/core/Stats.h"
#include "libs/iap/IAP.h"
#include "libs/iap/StoreAndroid.h"
#include "libs/yookassa/StoreYookassa.h"
#include "scripts/core/Cfg.h"
#include "scripts/iap/BankPackRules.h"
#include "scripts/iap/IAPManager.h"
#include "scripts/iap/PurchaseMeta.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/profile/ProfilePayments.h"
#include "scripts/profile/ProfilePiggyBank.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/scheme/BankConfigData.h"
#include "scripts/stats/BalanceChangeEvent.h"
#include "sdk/store/SimulatedStore.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestFolder.h"
#include "tests/support/game/GameFixture.h"
#include "tests/support/http/HttpTestServer.h"

namespace Game {
namespace {

using TestSupport::HttpReply;
using VardixGames::IAP::IAP;

// The completion request has a path of its own, answered in the constructor; this one is left to
// the tests, whose outcome depends on it.
const char* const ValidatePath = "/payment/mirolan/google";

// The argument becomes the inner status of the data, while the outer 200 stays fixed. The tests
// use 1 for an accepted purchase and 2 for the completion answer.
std::string Verdict(int status, const std::string& transactionId) {
    return R"({"error":null,"data":{"transactionId":")" + transactionId + R"(","status":)" +
           std::to_string(status) + R"(},"status":200,"version":"1","timestamp":1704067200000})";
}

class PurchaseGameTest : public ::testing::Test {
protected:
    // The folder comes first among the members because the game takes its store file from it
    // during construction.
    PurchaseGameTest() : game(folder.StoreFile()) {
        http.Route("POST", "/payment/complete/mirolan/google", HttpReply::Json(Verdict(2, "srv-done")));
    }

    // The game starts with the simulated store on and every product of the bank for sale.
    void Boot() {
        // The order matters: the store gets its server address and catalogue before the start-up
        // frames run, and the extra wait at the end makes sure that a test can buy as soon as Boot
        // returns.
        game.Boot();
        Sdk::SimulatedStore& store = Sdk::SimulatedStore::Shared();
        store.Configure({true, http.Url("/"), "com.example.words", "", folder.Path() / "simulated-store"});
        std::vector<Sdk::CatalogueEntry> catalogue;
        for (const char* id : {"mirolan_gold1", "mirolan_removeads", "mirolan_piggybank"})
            catalogue.push_back({id, 1.99, "USD", "", "", "", true});
        store.SetCatalogue(Sdk::StoreCatalogue(catalogue));
        ASSERT_TRUE(game.StepUntilStarted());
        ASSERT_TRUE(game.Driver().StepUntil([] { return IAP::IsStoreInited(); }, 60));
    }

    // The store is restarted before the game. The fixture keeps the same folder, so the saved
    // profile and the simulated store's files are there for the second run.
    void Restart() {
        Sdk::SimulatedStore::Shared().Restart();
        Boot();
    }

    // Steps frames so that the game can send requests, then pumps the network until none is in
    // flight. It does this three times because handling one answer may send the next request. A
    // server that does not answer ends the wait after 20 seconds in total, and the test's own
    // expectations then decide.
    void Settle() {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        for (int round = 0; round < 3; ++round) {
            game.Driver().StepFrames(4);
            while (Engine::HttpClient::InFlight() > 0 && std::chrono::steady_clock::now() < giveUp) {
                Engine::HttpClient::Wait(10);
                game.Driver().StepFrame();
            }
        }
    }

    // The pack is dereferenced without a check, so packId must be one the bank configuration
    // holds.
    void Buy(const std::string& packId) {
        IAPManager::BuyProduct(*Cfg::bank->GetPackData(packId));
        Settle();
    }

    int Coins() const { return Profile::items->GetCount(ProfileItems::Coins); }
    std::size_t History() const {
        // The list may be absent before the first purchase, which counts as an empty history.
        const auto& purchases = Profile::payments->data->purchases;
        return purchases ? purchases->size() : 0;
    }

    TestSupport::TestFolder folder;
    TestSupport::GameFixture game;
    TestSupport::HttpTestServer http;
};

TEST_F(PurchaseGameTest, AValidatedPackIsGrantedSavedAndReportedOncePerTransaction) {
    // Each validation gets a new transaction id, so buying the same pack twice counts as two
    // purchases and not as one delivered again.
    auto answered = std::make_shared<std::atomic<int>>(0);
    http.Route("POST", ValidatePath, [answered](const TestSupport::RecordedRequest&) {
        return HttpReply::Json(Verdict(1, "srv-" + std::to_string(++*answered)));
    });
    Boot();
    std::vector<std::string> sources;
    VardixGames::Core::Stats::Add<BalanceChangeEvent>(
        Engine::Delegate<void(const BalanceChangeEvent&)>([&](const BalanceChangeEvent& event) {
            // A missing source type or name becomes an empty string, so it would show up as a
            // mismatch in the comparison below.
            sources.push_back(event.resource + " " + event.source.type.value_or("") + "/" +
                              event.source.name.value_or(""));
        }));
    bool savedBeforeTheScreensHear = false;
    IAP::onPurchaseSuccess.Add([&](const VardixGames::IAP::IAPPayment&) {
        // Looks at storage at the very moment the listeners are told: with nothing pending, the
        // grant has already been written. The flag is overwritten at each success, so the check
        // below sees the second gold purchase.
        savedBeforeTheScreensHear = !Engine::KeyValueStore::HasPendingChanges();
    });
    const int coins = Coins();
    Buy("gold1");
    Buy("gold1");
    // Two packs of 1000 coins each, and the newest history entry carries the second id, srv-2.
    EXPECT_EQ(Coins(), coins + 2000);
    EXPECT_EQ(History(), 2u);
    EXPECT_EQ(Profile::payments->data->purchases->back().transactionId, "srv-2");
    EXPECT_TRUE(savedBeforeTheScreensHear);
    EXPECT_EQ(sources, (std::vector<std::string>{"coins iap/iap", "coins iap/iap"}));

    Buy("removeAds");
    EXPECT_TRUE(Profile::settings->data->adsDisabled);
    IAPManager::RestorePurchases();  // the store delivers the owned pack again: granted once
    Settle();
    // Two gold packs and removeAds make three entries. The restored delivery must not add a
    // fourth, although the server answers it with a new transaction id if it is validated again.
    EXPECT_EQ(History(), 3u);
}

TEST_F(PurchaseGameTest, APiggyBankBoughtWithNoPiggyScreenOpenIsCreditedOnce) {
    http.Route("POST", ValidatePath, HttpReply::Json(Verdict(1, "srv-piggy")));
    Boot();
    // The bank is filled by hand, as no levels have been played to fill it.
    Profile::piggyBank->data->startLevel = 1;
    Profile::piggyBank->data->startCoins = 700;
    const int inBank = Profile::piggyBank->GetCoins();
    // An empty bank would let the coin check below pass without any credit at all.
    ASSERT_GT(inBank, 0);
    const int coins = Coins();
    Buy("piggyBank");
    EXPECT_EQ(Coins(), coins + inBank);
    EXPECT_EQ(History(), 1u);
    // The credit must already be saved once the purchase is settled, with no later save needed.
    EXPECT_FALSE(Engine::KeyValueStore::HasPendingChanges());
}

TEST_F(PurchaseGameTest, APurchaseLeftPendingIsGrantedAtTheNextStartAsARestore) {
    // The server answers 503, so the purchase is neither accepted nor refused and has to stay open
    // in the store.
    http.Route("POST", ValidatePath, HttpReply::Text("down", 503));
    Boot();
    const int coins = Coins();
    IAPManager::BuyProduct(*Cfg::bank->GetPackData("gold1"));
    Settle();
    // Without a verdict nothing may be granted yet.
    EXPECT_EQ(Coins(), coins);

    // The server recovers before the restart, because the leftover purchase is delivered and
    // validated while the game is starting.
    http.Route("POST", ValidatePath, HttpReply::Json(Verdict(1, "srv-late")));
    Restart();
    Settle();
    EXPECT_EQ(Coins(), coins + 1000);
    EXPECT_EQ(History(), 1u);
    // The failed attempts from the first run are recorded too, so the search goes backwards to
    // find the latest validation.
    const auto requests = http.Requests();
    const auto last = std::find_if(requests.rbegin(), requests.rend(),
                                   [](const auto& r) { return r.path == ValidatePath; });
    ASSERT_NE(last, requests.rend());
    // The metadata is JSON text inside a JSON string: the body is parsed first, then the text
    // under stat.project is parsed on its own.
    const auto meta = nlohmann::ordered_json::parse(
        nlohmann::json::parse(last->body)["stat"]["project"].get<std::string>());
    EXPECT_EQ(meta["is_purchase_restore"], true);
}

TEST_F(PurchaseGameTest, TheMetaTextHasItsSixteenMembersInOrderAndANewUuidEachTime) {
    http.Route("POST", ValidatePath, HttpReply::Json(Verdict(1, "srv-1")));
    Boot();
    // ordered_json keeps the members in the order of the text. The plain json type sorts its keys,
    // and the order check would then say nothing.
    const auto first = nlohmann::ordered_json::parse(PurchaseMeta::Build(true));
    std::vector<std::string> keys;
    for (const auto& item : first.items())
        keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "is_purchase_restore", "device_id", "app_name", "app_version", "platform", "device",
                        "language", "country", "install_timestamp", "client_timestamp", "current_level",
                        "install_app_version", "adid", "session_id", "is_debug", "uuid"}));
    EXPECT_EQ(first["app_name"], "mirolan");
    EXPECT_EQ(first["device"], PurchaseMeta::DeviceName);
    // The second text is built from the same state, so the uuid is what has to differ between
    // them.
    EXPECT_NE(nlohmann::ordered_json::parse(PurchaseMeta::Build(true))["uuid"], first["uuid"]);
    // After start-up, deliveries count as restores until the player buys something. BuyProduct
    // clears the flag at once, which is why no frame is stepped before the second check.
    EXPECT_TRUE(IAPManager::isRestore);
    IAPManager::BuyProduct(*Cfg::bank->GetPackData("gold1"));
    EXPECT_FALSE(IAPManager::isRestore);
}

TEST_F(PurchaseGameTest, TheStoreAndItsProductIdsFollowTheCountryAndTheWebStoreSwitch) {
    Boot();
    struct Case {
        bool enableYookassa;
        const char* country;
        bool web;
    };
    // The web store needs both the switch and the country: "ru" with the switch on gives it, while
    // "en" with the switch on and "ru" with it off stay on the platform store.
    for (const Case c : {Case{true, "ru", true}, Case{true, "en", false}, Case{false, "ru", false}}) {
        SCOPED_TRACE(std::string(c.country) + (c.enableYookassa ? " web store on" : " web store off"));
        // Both are reset so that Init chooses the store and registers the packs anew. The switch,
        // the country and the product ids have to be set before Init, as it reads them.
        IAP::Reset();
        IAPManager::Reset();
        Cfg::bank->enableYookassa = c.enableYookassa;
        Profile::settings->data->country = c.country;
        auto& packs = *Cfg::bank->packs;
        (*packs[0].store)["yookassa"] = "web_removeads";
        packs[1].store->erase("yookassa");  // sold on the platform only
        (*packs[2].store)["android"] = "";  // not sold at all
        packs[3].store->erase("android");   // a web product alone is never registered
        TestSupport::LogCapture logs;
        IAPManager::Init();
        ASSERT_TRUE(IAP::store);
        // Compares the exact type of the object behind the pointer, so a store derived from
        // StoreYookassa would not count as one.
        EXPECT_EQ(typeid(*IAP::store) == typeid(Yookassa::StoreYookassa), c.web);
        std::string alias;
        EXPECT_EQ(IAP::TryGetAlias(c.web ? "web_removeads" : "mirolan_removeads", alias), true);
        // The pack without a web id can be found in the platform store but not in the web store,
        // where its absence is reported as an error.
        EXPECT_EQ(IAP::TryGetAlias("mirolan_removeadsbonus", alias), !c.web);
        EXPECT_FALSE(IAP::TryGetAlias("mirolan_starterbundle", alias));
        EXPECT_EQ(logs.Contains(Engine::LogLevel::Error, "has no product in the store yookassa"), c.web);
        // The count does not depend on the chosen store: two packs stay out of the list in all
        // three cases.
        EXPECT_EQ(IAP::products.size(), Cfg::bank->packs->size() - 2);
    }
}

TEST_F(PurchaseGameTest, APacksRequirementsAreMetWithinItsLevelsUntilANamedPackIsBought) {
    Boot();
    // The table below is read against this state: level 10 with starterBundle bought and proBundle
    // not.
    Profile::levels->data->currentLevel = 10;
    Profile::payments->AddPurchase("starterBundle", "srv-s", "1");
    struct Case {
        std::int32_t minLevel, maxLevel;
        std::vector<std::string> notBought;
        bool met;
    };
    // Both level bounds are inclusive, as 10..10 is met at level 10, while 11..20 and 1..9 just
    // miss it. In notBought a single purchased pack is enough to fail, even next to one that was
    // not bought.
    const Case cases[] = {
        {10, 10, {}, true},
        {11, 20, {}, false},
        {1, 9, {}, false},
        {1, 20, {"proBundle"}, true},
        {1, 20, {"proBundle", "starterBundle"}, false},
    };
    for (const Case& c : cases) {
        Scheme::PackRequirementsData requirements;
        requirements.minLevel = c.minLevel;
        requirements.maxLevel = c.maxLevel;
        requirements.notBought = c.notBought;
        EXPECT_EQ(BankPackRules::IsMet(requirements), c.met) << c.minLevel << ".." << c.maxLevel;
    }
    Scheme::FreeOfferRequirementData free;
    // A free offer has a lower bound only: at level 10 a requirement of 10 is met and one of 11 is
    // not.
    free.level = 10;
    EXPECT_TRUE(BankPackRules::IsMet(free));
    free.level = 11;
    EXPECT_FALSE(BankPackRules::IsMet(free));
}

}  // namespace
}  // namespace Game
