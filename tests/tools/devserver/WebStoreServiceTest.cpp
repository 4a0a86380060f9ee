/*
 * Follows a web payment over HTTP from creation to completion, taking the part of both the game
 * and the buyer's browser, and checks the config record that turns such payments on. Creating a
 * payment returns an id and the address of a page, and posting to that page pays or cancels it.
 * The status goes from 0 when created to 1 when paid and 2 when completed, or to -1 when
 * cancelled. The server listens on a thread of its own while the test sends blocking requests.
 */
#include "tools/devserver/WebStoreService.h"

#include <gtest/gtest.h>

#include <httplib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "tests/support/TestFolder.h"
#include "tools/devserver/BillingService.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/EventLog.h"
#include "tools/devserver/RemoteConfigFile.h"

namespace {

using nlohmann::json;

// WC_ASSETS has to be set, as the product prices and the config tests are read from this folder.
std::filesystem::path Configs() {
    return std::filesystem::path(std::getenv("WC_ASSETS")) / "Configs";
}

// The development server with its billing and web store routes on a free loopback port.
class WebStoreServiceTest : public testing::Test {
protected:
    // Everything is connected before the thread starts: the web store needs the bound port for the
    // page addresses it hands out, and no request should be served before it has it.
    WebStoreServiceTest() {
        billing.UseWebStore(&webStore);
        port = server.Bind(0);
        webStore.SetBaseUrl("http://127.0.0.1:" + std::to_string(port));
        serving = std::thread([this] { server.Listen(); });
    }
    // Stop makes Listen return; without it the join would wait forever.
    ~WebStoreServiceTest() override {
        server.Stop();
        serving.join();
    }

    // Returns JSON as text, because the request carries the receipt as a string with its own JSON
    // inside. The default id has the usual form of 8-4-4-4-12 hexadecimal digits.
    std::string Receipt(const std::string& guid = "0f8fad5b-d9cb-469f-a165-70867728950e") const {
        return json{{"TransactionID", guid}, {"Payload", {{"email", "buyer@example.com"}}}}.dump();
    }
    // The device id is fixed, so passing another player makes the two ids differ, which the server
    // must refuse.
    json CreateBody(const std::string& productId, const std::string& player = "dev-1") const {
        return {
            {"playerId", player}, {"deviceId", "dev-1"}, {"productId", productId}, {"receipt", Receipt()}};
    }
    httplib::Result Create(const json& body) {
        return client->Post("/payment/mirolan/google/yookassa", body.dump(), "application/json");
    }
    // Needs a result that holds a response; at() throws if the envelope has no "data".
    json Data(const httplib::Result& result) const { return json::parse(result->body).at("data"); }

    TestSupport::TestFolder folder;
    std::ostringstream events;
    DevTools::EventLog log{folder.Path() / "events.jsonl", events};
    DevTools::BillingService billing{
        {"mirolan", "dev.test", folder.Path() / "key.pem", folder.Path() / "ledger.json"}};
    DevTools::WebStoreService webStore{"mirolan",
                                       DevTools::WebStoreService::PricesFromBank(Configs() / "bank.json")};
    // Comes after the log and both services because it is given references or pointers to them,
    // and so it is destroyed first.
    DevTools::DevServer server{log, "ru", &billing, nullptr, &webStore};
    int port = -1;
    std::thread serving;
    std::unique_ptr<httplib::Client> client;

    void SetUp() override {
        // A fatal check in SetUp keeps the test body from running, which the constructor could not
        // do.
        ASSERT_GT(port, 0);
        client = std::make_unique<httplib::Client>("127.0.0.1", port);
    }
};

TEST_F(WebStoreServiceTest, APaymentPaidOnItsPageIsReportedThenCompletedOnce) {
    const auto prices = client->Get("/product/mirolan/google/");
    ASSERT_TRUE(prices);
    const json list = Data(prices);
    ASSERT_FALSE(list.empty());
    // The first product on the list is bought, and its page must show the price as 149 RUB.
    const std::string productId = list.at(0).at("productId");
    EXPECT_EQ(list.at(0).at("currency"), "RUB");

    const auto created = Create(CreateBody(productId));
    ASSERT_TRUE(created);
    ASSERT_EQ(created->status, 200);
    const json payment = Data(created);
    const std::string id = payment.at("transactionId");
    const std::string page = payment.at("confirmationUrl");
    EXPECT_EQ(page, "http://127.0.0.1:" + std::to_string(port) + "/webpay/" + id);
    EXPECT_EQ(payment.at("returnUrl"), page + "/done");
    EXPECT_EQ(Data(client->Get("/transaction/mirolan/google/" + id)).at("status"), 0);
    // The filter asks for paid payments, so one that was only created must not be listed yet.
    EXPECT_TRUE(Data(client->Get("/transaction/mirolan/google/device/dev-1?status=1")).empty());

    const auto shown = client->Get("/webpay/" + id);
    ASSERT_TRUE(shown);
    EXPECT_NE(shown->body.find("Pay"), std::string::npos);
    EXPECT_NE(shown->body.find("Cancel"), std::string::npos);
    EXPECT_NE(shown->body.find("<p>149 RUB</p>"), std::string::npos) << shown->body;
    const auto paid = client->Post("/webpay/" + id + "/pay");
    ASSERT_TRUE(paid);
    // The client does not follow redirects by default, so the answer itself can be checked. A 303
    // makes a browser load the next page with GET, and reloading that does not pay again.
    EXPECT_EQ(paid->status, 303);
    EXPECT_EQ(paid->get_header_value("Location"), "/webpay/" + id + "/done");
    EXPECT_EQ(Data(client->Get("/transaction/mirolan/google/" + id)).at("status"), 1);
    // The game can find a paid payment by its device alone, without having kept the id.
    const json device = Data(client->Get("/transaction/mirolan/google/device/dev-1?status=1"));
    ASSERT_EQ(device.size(), 1u);
    EXPECT_EQ(device.at(0).at("productId"), productId);
    EXPECT_TRUE(device.at(0).at("extra").at("yookassa").is_object());

    // The same completion is sent twice, and both times the answer must be 200 with status 2; the
    // loop value only labels a failure.
    for (int status : {200, 400}) {
        const auto completed = client->Post("/payment/complete/mirolan/google",
                                            json{{"transactionId", id}}.dump(), "application/json");
        ASSERT_TRUE(completed);
        EXPECT_EQ(completed->status, 200) << status;
        EXPECT_EQ(Data(completed).at("status"), 2);
    }
    // Once completed, the payment leaves the list of paid ones, so it is not offered for granting
    // again.
    EXPECT_TRUE(Data(client->Get("/transaction/mirolan/google/device/dev-1?status=1")).empty());
}

TEST_F(WebStoreServiceTest, ACancelledPaymentIsNotPaidAndBadCreationsAreRefused) {
    const std::string productId = Data(client->Get("/product/mirolan/google/")).at(0).at("productId");
    const std::string id = Data(Create(CreateBody(productId))).at("transactionId");
    client->Post("/webpay/" + id + "/cancel");
    EXPECT_EQ(Data(client->Get("/transaction/mirolan/google/" + id)).at("status"), -1);
    // Paying after the cancellation must not revive the payment: it stays at -1.
    client->Post("/webpay/" + id + "/pay");
    EXPECT_EQ(Data(client->Get("/transaction/mirolan/google/" + id)).at("status"), -1);

    json badReceipt = CreateBody(productId);
    badReceipt["receipt"] = Receipt("NOT-A-GUID");
    // Each body differs from a good one in a single point, the player, the product or the
    // receipt's id, so a 400 can be traced to that point.
    const json refused[] = {CreateBody(productId, "someone-else"), CreateBody("unknown_product"), badReceipt};
    for (const json& body : refused)
        EXPECT_EQ(Create(body)->status, 400) << body.dump();
    EXPECT_EQ(client->Get("/webpay/web-99")->status, 404);
}

TEST_F(WebStoreServiceTest, AServerStartedAgainNeverHandsOutAnIdOfAnEarlierRun) {
    // The game keeps every id it granted: an id given again would be paid and never granted.
    const std::string productId = Data(client->Get("/product/mirolan/google/")).at(0).at("productId");
    const std::string earlier = Data(Create(CreateBody(productId))).at("transactionId");

    // A second service with no knowledge of the first plays the restarted server, while the
    // fixture's own keeps running on its port.
    DevTools::WebStoreService again{"mirolan", {{productId, 149}}};
    DevTools::DevServer restarted{log, "ru", nullptr, nullptr, &again};
    const int newPort = restarted.Bind(0);
    ASSERT_GT(newPort, 0);
    again.SetBaseUrl("http://127.0.0.1:" + std::to_string(newPort));
    std::thread serving([&] { restarted.Listen(); });
    httplib::Client next("127.0.0.1", newPort);
    const auto created =
        next.Post("/payment/mirolan/google/yookassa", CreateBody(productId).dump(), "application/json");
    // A failed creation gives an empty id instead of ending the test here, because the thread
    // still has to be joined.
    const std::string later = created ? Data(created).at("transactionId").get<std::string>() : "";
    const auto unknown = next.Get("/webpay/" + earlier);
    const auto known = next.Get("/webpay/" + later);
    // Stopped and joined before any further check: a fatal check that returned earlier would
    // destroy a running std::thread, and that ends the program.
    restarted.Stop();
    serving.join();

    EXPECT_FALSE(later.empty());
    EXPECT_NE(later, earlier);
    ASSERT_TRUE(unknown && known);
    // The new service does not know the earlier payment, so the two ids differ without any memory
    // shared between the runs.
    EXPECT_EQ(unknown->status, 404);
    EXPECT_EQ(known->status, 200);
}

TEST(WebStoreRemoteConfigTest, TheBankRecordTurnsWebPaymentsOn) {
    TestSupport::TestFolder folder;
    const std::string text =
        DevTools::RemoteConfigFile::Write(folder.Path() / "remote.json", Configs() / "stats.json",
                                          "http://127.0.0.1:1", Configs() / "bank.json");
    const json values = json::parse(text);
    std::ifstream shipped(Configs() / "bank.json");
    const json bank = json::parse(shipped);
    EXPECT_EQ(values.at("bank").at("enableYookassa"), true);
    // A bank without a version counts as 0 and would come out as 1.
    EXPECT_EQ(values.at("bank").at("version"), bank.value("version", 0) + 1);
    // The packs are carried over whole, so that switching web payments on does not change what is
    // sold.
    EXPECT_EQ(values.at("bank").at("packs"), bank.at("packs"));
    EXPECT_TRUE(values.contains("stats"));
    // Without the bank's path the written config has no such record at all.
    EXPECT_FALSE(
        json::parse(DevTools::RemoteConfigFile::Write(folder.Path() / "plain.json", Configs() / "stats.json",
                                                      "http://127.0.0.1:1"))
            .contains("bank"));
}

}  // namespace
