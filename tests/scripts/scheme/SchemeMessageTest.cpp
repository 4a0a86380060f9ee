// Reading configuration and server message records: the example bodies and partial files of their
// descriptions, the small lookups on them, and server answers that cannot be trusted.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "libs/iap/PaymentCompleteResponse.h"
#include "libs/iap/ValidateReceiptData.h"
#include "libs/iap/ValidateReceiptResponse.h"
#include "libs/json/JsonUtils.h"
#include "libs/json/ServerAnswer.h"
#include "libs/yookassa/YookassaCreatePaymentRequestData.h"
#include "libs/yookassa/YookassaGetTransactionsResponse.h"
#include "libs/yookassa/YookassaReceipt.h"
#include "libs/yookassa/YookassaRetriveProductsResponse.h"
#include "scripts/scheme/AbTestsData.h"
#include "scripts/scheme/ActiveAbTestsData.h"
#include "scripts/scheme/AdSdkKey.h"
#include "scripts/scheme/AdsConfigData.h"
#include "scripts/scheme/AdsOfferData.h"
#include "scripts/scheme/AppLovinSettingsData.h"
#include "scripts/scheme/AvatarsConfigData.h"
#include "scripts/scheme/BankConfigData.h"
#include "scripts/scheme/CoinsRewardAppearedData.h"
#include "scripts/scheme/DailyGiftData.h"
#include "scripts/scheme/FlagsConfigData.h"
#include "scripts/scheme/GeoInfoResponse.h"
#include "scripts/scheme/GlossaryResponse.h"
#include "scripts/scheme/HintServiceData.h"
#include "scripts/scheme/MarathonConfigData.h"
#include "scripts/scheme/PiggyBankData.h"
#include "scripts/scheme/StarsGiftData.h"
#include "scripts/scheme/StarterPackData.h"
#include "scripts/scheme/StatsConfigData.h"
#include "scripts/scheme/StatsSchemeData.h"
#include "scripts/scheme/SupportConfigData.h"
#include "scripts/scheme/TripleOfferData.h"
#include "scripts/scheme/WheelData.h"
#include "tests/scripts/scheme/SchemeTestSupport.h"

namespace {

using VardixGames::Json::JsonUtils;
using VardixGames::Json::ServerAnswer;
using namespace Scheme;
using namespace VardixGames::IAP;
using namespace Yookassa;
using namespace SchemeTests;

// Checks how JSON becomes configuration and server records, and what callers can rely on
// afterwards. Partial bodies go through Read to show that a missing key keeps its default while an
// explicit null clears an optional field. Other tests call the lookups on the records, or write a
// record to text and read it back. Server bodies also go through ServerAnswer::Decode, which
// separates a malformed answer from a well-formed refusal and from a success. The ad key test
// changes environment variables, so it restores them through a scoped helper and shares one
// temporary file between its steps.
TEST(SchemeMessages, PartialConfigurationFilesKeepTheirDefaults) {
    Game::CoinsRewardAppearedData coins = Read<Game::CoinsRewardAppearedData>(R"({"enable":true})");
    EXPECT_TRUE(coins.enable);
    EXPECT_EQ(JsonUtils::GetJsonString(coins),
              R"({"enable":true,"maxCountActivate":1,"timerToShow":10,"timerShow":30,"rewardAmount":200,)"
              R"("needMinLevel":13,"needMinTimerNotApplyWord":10,"version":0})");

    // Defaults also hold inside a nested block: naming only firstLevel gives 5 and leaves the
    // other two levels at 30 and 20. The banner block is absent here, so it stays present with its
    // default of 3.
    AdsConfigData ads = Read<AdsConfigData>(R"({"pauseAdDelay":120,"interstitial":{"firstLevel":5}})");
    EXPECT_EQ(ads.pauseAdDelay, 120);
    EXPECT_EQ(ads.banner->minLevel, 3);
    EXPECT_EQ(ads.interstitial, (InterstitialConfigData{5, 30, 20}));
    // An explicit null differs from a missing key, because it empties the optional block.
    // GetBanner and GetInterstitial then supply the default values, so callers that use them need
    // no check, while direct access to the field does.
    AdsConfigData nullBlocks = Read<AdsConfigData>(R"({"banner":null,"interstitial":null})");
    EXPECT_FALSE(nullBlocks.banner.has_value());
    EXPECT_EQ(nullBlocks.GetBanner().minLevel, 3);
    EXPECT_EQ(nullBlocks.GetInterstitial(), (InterstitialConfigData{15, 30, 20}));

    MarathonConfigData marathon = Read<MarathonConfigData>(R"({"disabled":true})");
    EXPECT_EQ(marathon.bucketSize, 100);
    EXPECT_EQ(marathon.minLevel, 24);
    EXPECT_EQ(marathon.minScore, 866);
    // Exact comparison works because both sides are the same float constant; comparing with the
    // double 1.15 would fail.
    EXPECT_EQ(marathon.minK, 1.15f);
    EXPECT_EQ(marathon.maxK, 1.25f);
    EXPECT_TRUE(marathon.prizes.has_value() && marathon.prizes->empty());

    // An empty list in the file replaces the default of 28, 45 and 60, so a configuration can
    // switch the levels off without touching the other fields.
    Game::StarterPackData starter = Read<Game::StarterPackData>(R"({"levelsForStarterPack":[]})");
    EXPECT_EQ(starter.starterPackAppearFrequencyDays, 3);
    EXPECT_EQ(starter.starterPackUpgradeLevel, 76);
    EXPECT_TRUE(starter.levelsForStarterPack->empty());

    EXPECT_FALSE(Read<BankConfigData>(R"({"packs":null})").packs.has_value());
    // The pack is copied out before the temporary configuration is destroyed at the end of the
    // statement; a reference here would dangle.
    BankPackData pack =
        Read<BankConfigData>(R"({"packs":[{"id":"gold1","store":{"yookassa":"g1"}}]})").packs->at(0);
    // A pack without requirements still gets the widest range, levels 1 to 999999, with its three
    // optional conditions unset.
    EXPECT_EQ(pack.requirements, (PackRequirementsData{1, 999999, std::nullopt, std::nullopt, std::nullopt}));
    // A store the pack does not list is reported as a null pointer, not as an end iterator, so the
    // result must be checked before use.
    EXPECT_EQ(pack.store->find("android"), nullptr);

    // The three containers start differently: slots and extra have no value until the file gives
    // them one, while urls is present and empty.
    WheelData wheel = Read<WheelData>(R"({"minLevel":2})");
    EXPECT_FALSE(wheel.slots.has_value());
    EXPECT_FALSE(wheel.extra.has_value());
    EXPECT_TRUE(wheel.urls.has_value() && wheel.urls->empty());

    // Defaults are applied to each list element on its own: the first test gets minVersion 1
    // although the second sets 2, and its group gets weight 50.
    AbTestsData tests =
        Read<AbTestsData>(R"({"tests":[{"id":"a","groups":[{"cfg":"x"}]},{"id":"b","minVersion":2}]})");
    EXPECT_EQ(tests.tests->at(0).minVersion, 1);
    EXPECT_EQ(tests.tests->at(0).groups->at(0).weight, 50);
    EXPECT_EQ(tests.tests->at(1).minVersion, 2);

    ActiveAbTestsData active = Read<ActiveAbTestsData>(R"({"list":[{"name":"a"},{"name":"b","rooms":""}]})");
    EXPECT_EQ(active.list->at(0).rooms, "all");
    EXPECT_EQ(active.list->at(0).platforms, "all");
    EXPECT_EQ(active.list->at(0).abGroup, -1);
    // An empty string counts as a given value, so it is kept and does not turn back into "all".
    EXPECT_EQ(active.list->at(1).rooms, "");

    StatsConfigData stats = Read<StatsConfigData>(R"({"url":"https://stats.example"})");
    EXPECT_TRUE(stats.enabled);
    EXPECT_FALSE(stats.batch);
    EXPECT_EQ(stats.maxBatchSize, 10);
    EXPECT_EQ(stats.flushInterval, 10);

    EXPECT_FALSE(Read<FlagsConfigData>("{}").list.has_value());
    EXPECT_EQ(Read<Game::HintServiceData>(R"({"freeHintCount":0})").freeLevelMax, 10);
}

TEST(SchemeMessages, SmallLookupsOnTheRecords) {
    struct Day {
        const char* text;
        Engine::DayOfWeek day;
    };
    // Only the exact lower-case name selects its day: "friday" gives Friday, but "Friday" is not
    // recognised and falls back to Monday. "Monday" and "mon" give Monday as well, which fits that
    // same fallback.
    for (Day c : {Day{"sunday", Engine::DayOfWeek::Sunday}, Day{"saturday", Engine::DayOfWeek::Saturday},
                  Day{"Monday", Engine::DayOfWeek::Monday}, Day{"mon", Engine::DayOfWeek::Monday},
                  Day{"friday", Engine::DayOfWeek::Friday}, Day{"Friday", Engine::DayOfWeek::Monday}}) {
        Game::TripleOfferData offer;
        offer.dayOfWeek = c.text;
        EXPECT_EQ(offer.GetDayOfWeek(), c.day) << c.text;
    }
    Game::TripleOfferData nullDay;
    nullDay.dayOfWeek.reset();
    EXPECT_EQ(nullDay.GetDayOfWeek(), Engine::DayOfWeek::Monday);

    std::vector<std::string> avatars = AvatarsConfigData::GetDefaultAvatars();
    ASSERT_EQ(avatars.size(), 8u);
    EXPECT_EQ(avatars.front(), "avatar_cat");
    EXPECT_EQ(avatars.back(), "avatar_sunflower");

    // GetStage takes a position counted from zero, not a Stage number, so position 0 returns the
    // stage numbered 1.
    StarsGiftData gift =
        Read<StarsGiftData>(R"({"GiftStages":[{"Stage":1},{"Stage":2},{"Stage":3,"CoinsReward":9}]})");
    EXPECT_EQ(gift.GetStage(0)->Stage, 1);
    EXPECT_EQ(gift.GetStage(2)->Stage, 3);
    EXPECT_EQ(gift.GetStage(5)->CoinsReward, 9);  // beyond the list: the last stage
    // Without a list there is no last stage to fall back on, so the result is null and callers
    // must check it.
    EXPECT_EQ(StarsGiftData{}.GetStage(0), nullptr);

    // The number is above 2147483647, the largest signed 32-bit value, so the field has to be read
    // as unsigned.
    WheelSlotData slot = Read<WheelSlotData>(R"({"color":4294901760})");  // 0xFFFF0000
    EXPECT_EQ(slot.OpaqueColor(), 0xFFFF0000u);
    // The top byte is replaced, not kept: 0x12FF0000 becomes 0xFFFF0000, so a partly transparent
    // colour comes out opaque.
    slot.color = 0x12FF0000u;
    EXPECT_EQ(slot.OpaqueColor(), 0xFFFF0000u);

    AppLovinPlacementData placement = Read<AppLovinPlacementData>(R"({"type":1,"position":12})");
    EXPECT_EQ(placement.type, PlacementType::Interstitial);
    EXPECT_EQ(placement.GetBannerPosition(), PlacementPosition::BottomCenter);
}

TEST(SchemeMessages, BillingBodiesAndAnswers) {
    ValidateReceiptData body;
    // The project field is a string that happens to contain JSON, so writing the body escapes it a
    // second time. The quote inside the name, already written as \", becomes \\\" and the double
    // backslash becomes four.
    body.stat->project = R"({"level":5,"name":"a\"b\\c"})";
    body.cost = 1.99f;
    std::string text = JsonUtils::GetJsonString(body);
    EXPECT_NE(text.find(R"("project":"{\"level\":5,\"name\":\"a\\\"b\\\\c\"}")"), std::string::npos) << text;
    // The float nearest to 1.99 is slightly larger, yet it must be written as 1.99; the comma in
    // the searched text rules out further digits.
    EXPECT_NE(text.find(R"("cost":1.99,)"), std::string::npos);
    // Reading the text back must undo both the escaping and the short number form, so the two
    // bodies compare equal.
    EXPECT_EQ(Read<ValidateReceiptData>(text), body);

    struct Status {
        int number;
        PurchaseStatus status;
    };
    // Statuses travel as numbers, including a negative one, and the same mapping is used for
    // writing below, where Refunded becomes 3.
    for (Status c : {Status{2, PurchaseStatus::Completed}, Status{-1, PurchaseStatus::Invalid},
                     Status{3, PurchaseStatus::Refunded}}) {
        ValidateReceiptResponse answer =
            Read<ValidateReceiptResponse>(R"({"data":{"status":)" + std::to_string(c.number) + "}}");
        EXPECT_EQ(answer.data->status, c.status);
    }
    ValidateReceiptResponseData refunded;
    refunded.status = PurchaseStatus::Refunded;
    EXPECT_NE(JsonUtils::GetJsonString(refunded).find(R"("status":3)"), std::string::npos);

    // The timestamp does not fit in 32 bits, and status comes after data to show that the order of
    // keys does not matter when reading. The whole number 99 is accepted for the float cost.
    PaymentCompleteResponse complete = Read<PaymentCompleteResponse>(
        R"({"timestamp":1700000000000,"data":{"transactionId":"t1","status":2,"productId":"gold1","cost":99,)"
        R"("currency":"RUB","country":"ru","osVersion":"14"},"status":200})");
    EXPECT_EQ(complete.timestamp, 1700000000000);
    EXPECT_EQ(complete.data->osVersion, "14");
    EXPECT_EQ(complete.data->cost, 99.0f);
    EXPECT_TRUE(complete.IsSuccess());
}

TEST(SchemeMessages, WebPaymentBodiesAndAnswers) {
    YookassaReceipt receipt;
    receipt.TransactionID = "0190a3b4-1c2d-7e8f-9a0b-1c2d3e4f5a6b";
    receipt.Payload = YookassaReceipt::PayloadData{"buyer@example.com"};
    YookassaCreatePaymentRequestData body;
    // The receipt is turned into text first and then stored as a string, so its quotes appear
    // escaped inside the body.
    body.receipt = JsonUtils::GetJsonString(receipt);
    std::string text = JsonUtils::GetJsonString(body);
    EXPECT_NE(text.find(R"("receipt":"{\"TransactionID\":\"0190a3b4-1c2d-7e8f-9a0b-1c2d3e4f5a6b\",)"
                        R"(\"Payload\":{\"email\":\"buyer@example.com\"}}")"),
              std::string::npos)
        << text;
    // Two reads are needed to get the receipt back: the first removes the outer escaping, the
    // second parses the string that was inside.
    EXPECT_EQ(Read<YookassaReceipt>(*Read<YookassaCreatePaymentRequestData>(text).receipt), receipt);

    // The three elements cover a missing extra, an extra whose yookassa is null, and one with a
    // value, so each level has to be checked separately before use.
    YookassaGetTransactionsResponse list = Read<YookassaGetTransactionsResponse>(
        R"({"data":[{"localizedPrice":"1 000 000 EUR","productId":"gold1","cost":99,"currency":"RUB","status":1},)"
        R"({"extra":{"yookassa":null}},{"extra":{"yookassa":{"value":"x"}}}],"status":200})");
    ASSERT_EQ(list.data->size(), 3u);
    const YookassaPaymentFullData& first = list.data->at(0);
    EXPECT_FALSE(first.extra.has_value());
    // The price text sent by the server is ignored and rebuilt from cost and currency: 99 and RUB
    // give "99 RUB", not "1 000 000 EUR". Writing the record uses the rebuilt text too.
    EXPECT_EQ(first.localizedPrice(), "99 RUB");
    EXPECT_TRUE(
        JsonUtils::GetJsonString(first).starts_with(R"({"localizedPrice":"99 RUB","productId":"gold1",)"));
    EXPECT_FALSE(list.data->at(1).extra->yookassa.has_value());
    EXPECT_EQ(list.data->at(2).extra->yookassa->value, "x");

    EXPECT_TRUE(Read<YookassaRetriveProductsResponse>(R"({"data":[]})").data->empty());
    EXPECT_FALSE(Read<YookassaRetriveProductsResponse>(R"({"data":null})").data.has_value());
}

TEST(SchemeMessages, UntrustworthyAnswersAreInvalidAndNeverSuccess) {
    struct Case {
        std::string body;
        const char* error;  // a fragment of the reason
    };
    // The cases run from unusable text, through a wrong outer type and wrong field types, to a
    // status of 200 without usable data. A field error names its record and key, as in
    // GeoInfo.country for a number where a string belongs. For this answer an empty country counts
    // as having no data.
    const std::vector<Case> cases = {
        {"", "empty answer"},
        {"  \n", "empty answer"},
        {"null", "null answer"},
        {"{", "invalid JSON"},
        {"<html>502 Bad Gateway</html>", "invalid JSON"},
        {"[]", "expected an object"},
        {R"({"status":"200"})", "GeoInfoResponse.status"},
        {R"({"status":200.5})", "GeoInfoResponse.status"},
        {R"({"status":200,"timestamp":1e30})", "out of range"},
        {R"({"status":200,"data":"ru"})", "GeoInfoResponse.data"},
        {R"({"status":200,"data":{"country":7}})", "GeoInfo.country"},
        {R"({"status":200})", "successful answer without its data"},
        {R"({"status":200,"data":null})", "successful answer without its data"},
        {R"({"status":200,"data":{}})", "successful answer without its data"},
        {R"({"status":200,"data":{"country":""}})", "successful answer without its data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        ServerAnswer<GeoInfoResponse> answer = ServerAnswer<GeoInfoResponse>::Decode(c.body);
        EXPECT_FALSE(answer.IsValid());
        EXPECT_FALSE(answer.IsSuccess());
        EXPECT_NE(answer.Error().find(c.error), std::string::npos) << answer.Error();
    }

    // Missing data matters only when the status claims success, so a 500 with null data is still a
    // valid answer. Callers can thus tell a refusal from a broken reply.
    ServerAnswer<GeoInfoResponse> refused =
        ServerAnswer<GeoInfoResponse>::Decode(R"({"status":500,"data":null})");
    EXPECT_TRUE(refused.IsValid());
    EXPECT_FALSE(refused.IsSuccess());
    ServerAnswer<GeoInfoResponse> missingStatus =
        ServerAnswer<GeoInfoResponse>::Decode(R"({"data":{"country":"RU"}})");
    EXPECT_TRUE(missingStatus.IsValid());
    EXPECT_FALSE(missingStatus.IsSuccess());  // no status reads as 0

    // The unknown key extra, with an array and an object inside, is skipped without spoiling the
    // answer. The assertion stops the test before data is dereferenced if decoding fails.
    ServerAnswer<GeoInfoResponse> ok = ServerAnswer<GeoInfoResponse>::Decode(
        R"({"timestamp":5,"extra":[1,{"x":2}],"data":{"country":"RU"},"status":200})");
    ASSERT_TRUE(ok.IsSuccess());
    EXPECT_EQ(ok.Response().data->country, "RU");
    EXPECT_EQ(ok.Response().timestamp, 5);
    EXPECT_TRUE(ok.Error().empty());

    EXPECT_FALSE(ServerAnswer<ValidateReceiptResponse>::Decode(R"({"status":200,"error":null})").IsValid());
    // For a product list, null is no data but an empty list is, so a shop with nothing to sell
    // still counts as a success.
    EXPECT_FALSE(
        ServerAnswer<YookassaRetriveProductsResponse>::Decode(R"({"status":200,"data":null})").IsValid());
    EXPECT_TRUE(
        ServerAnswer<YookassaRetriveProductsResponse>::Decode(R"({"status":200,"data":[]})").IsSuccess());
}

// Null strings and null elements are part of the servers' JSON: an answer holding them is read.
TEST(SchemeMessages, AnswersWithNullsInsideAreRead) {
    // The second element is null and becomes a record with unset fields, so the list keeps its
    // length of 2 and later positions do not shift.
    ServerAnswer<YookassaGetTransactionsResponse> list = ServerAnswer<YookassaGetTransactionsResponse>::Decode(
        R"({"data":[{"localizedPrice":null,"productId":null,"cost":99,"currency":"RUB","status":1},null],)"
        R"("status":200})");
    ASSERT_TRUE(list.IsSuccess()) << list.Error();
    ASSERT_EQ(list.Response().data->size(), 2u);
    EXPECT_FALSE(list.Response().data->at(0).productId.has_value());
    // The null price does no harm, since the text comes from cost and currency.
    EXPECT_EQ(list.Response().data->at(0).localizedPrice(), "99 RUB");
    EXPECT_FALSE(list.Response().data->at(1).productId.has_value());

    ServerAnswer<YookassaRetriveProductsResponse> products =
        ServerAnswer<YookassaRetriveProductsResponse>::Decode(R"({"status":200,"data":[null]})");
    ASSERT_TRUE(products.IsSuccess()) << products.Error();
    EXPECT_EQ(products.Response().data->size(), 1u);
}

// Sets and restores one environment variable around a test body.
class ScopedEnvironment {
public:
    // Only the name pointer is kept, so the name must outlive this object, as string literals do.
    // A null value removes the variable for the scope instead of setting it to empty.
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            // The old value is copied before the change, because setenv or unsetenv may invalidate
            // the pointer that getenv returned.
            old_ = old;
        }
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    // A variable that was unset before is removed again, not left as an empty string. This also
    // runs when a failed assertion leaves the test early, so later tests in the process see the
    // earlier environment.
    ~ScopedEnvironment() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(SchemeMessages, AdSdkKeyComesFromTheDeployment) {
    std::optional<AppLovinSettingsData> shipped =
        JsonUtils::LoadResource<AppLovinSettingsData>("Configs/applovin");
    ASSERT_TRUE(shipped.has_value());
    EXPECT_TRUE(!shipped->sdkKey || shipped->sdkKey->empty());  // the shipped file carries no key

    // The process id keeps test runs that share a temporary directory from overwriting each
    // other's file.
    std::filesystem::path file =
        std::filesystem::path(::testing::TempDir()) / ("ad-sdk-key-" + std::to_string(getpid()) + ".txt");
    // The unnamed stream closes at the end of this statement, so the text is on disk before it is
    // read. The line break at the end must not become part of the key, as the later comparison
    // shows.
    std::ofstream(file) << "key-from-file\n";
    {
        // Both variables are cleared so that a key set on the machine running the test cannot
        // change the result.
        ScopedEnvironment key("WC_AD_SDK_KEY", nullptr);
        ScopedEnvironment keyFile("WC_AD_SDK_KEY_FILE", nullptr);
        EXPECT_FALSE(AdSdkKey::Resolve(*shipped).has_value());
        EXPECT_EQ(AdSdkKey::Describe(AdSdkKey::Resolve(*shipped)), "not set");
    }
    {
        ScopedEnvironment key("WC_AD_SDK_KEY", nullptr);
        ScopedEnvironment keyFile("WC_AD_SDK_KEY_FILE", file.c_str());
        EXPECT_EQ(AdSdkKey::Resolve(*shipped), "key-from-file");
    }
    {
        // With both sources set, the variable holding the key itself wins over the one naming a
        // file.
        ScopedEnvironment key("WC_AD_SDK_KEY", "key-from-environment");
        ScopedEnvironment keyFile("WC_AD_SDK_KEY_FILE", file.c_str());
        std::optional<std::string> resolved = AdSdkKey::Resolve(*shipped);
        EXPECT_EQ(resolved, "key-from-environment");
        // The description gives only the length, 20 characters for this key, so it can be logged
        // without showing the key.
        EXPECT_EQ(AdSdkKey::Describe(resolved), "set (20 characters)");
    }
    std::filesystem::remove(file);
}

TEST(SchemeMessages, ShippedConfigurationFilesRead) {
    // Each line ties a record type to its resource name, written without a file extension, so a
    // newly shipped configuration needs its own line here. Configs/applovin is not in the list
    // because the key test above loads it.
    ExpectShipped<Game::CoinsRewardAppearedData>("Configs/coins_reward_appeared");
    ExpectShipped<Game::HintServiceData>("Configs/hint_service");
    ExpectShipped<AvatarsConfigData>("Configs/avatars");
    ExpectShipped<SupportConfigData>("Configs/support");
    ExpectShipped<AdsConfigData>("Configs/ads");
    ExpectShipped<AdsOfferData>("Configs/ads_offer");
    ExpectShipped<BankConfigData>("Configs/bank");
    ExpectShipped<Game::StarterPackData>("Configs/starter_pack");
    ExpectShipped<Game::TripleOfferData>("Configs/triple_offer");
    ExpectShipped<DailyGiftData>("Configs/daily_gift");
    ExpectShipped<StarsGiftData>("Configs/stars_gift");
    ExpectShipped<WheelData>("Configs/wheel");
    ExpectShipped<MarathonConfigData>("Configs/marathon");
    ExpectShipped<PiggyBankData>("Configs/piggy_bank");
    ExpectShipped<AbTestsData>("Configs/ab_tests");
    ExpectShipped<ActiveAbTestsData>("Configs/active_ab_tests");
    ExpectShipped<FlagsConfigData>("Configs/flags");
    ExpectShipped<StatsConfigData>("Configs/stats");
    ExpectShipped<StatsSchemeData>("Configs/statScheme");
}

}  // namespace
