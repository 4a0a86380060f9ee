// Every configuration and server message record, default-constructed, written compactly.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "libs/calendar/CalendarActiveRange.h"
#include "libs/calendar/CalendarData.h"
#include "libs/calendar/CalendarEvent.h"
#include "libs/calendar/CalendarEventPeriod.h"
#include "libs/calendar/CalendarRange.h"
#include "libs/iap/PaymentCompleteRequestData.h"
#include "libs/iap/PaymentCompleteResponse.h"
#include "libs/iap/PaymentCompleteResponseData.h"
#include "libs/iap/ValidateReceiptData.h"
#include "libs/iap/ValidateReceiptResponse.h"
#include "libs/json/BaseResponse.h"
#include "libs/yookassa/YookassaCreatePaymentRequestData.h"
#include "libs/yookassa/YookassaCreatePaymentResponse.h"
#include "libs/yookassa/YookassaGetTransactionInfoResponse.h"
#include "libs/yookassa/YookassaGetTransactionsResponse.h"
#include "libs/yookassa/YookassaReceipt.h"
#include "libs/yookassa/YookassaRetriveProductsResponse.h"
#include "scripts/scheme/AbTestData.h"
#include "scripts/scheme/AbTestsData.h"
#include "scripts/scheme/ActiveAbTestConfigData.h"
#include "scripts/scheme/ActiveAbTestsData.h"
#include "scripts/scheme/AdsConfigData.h"
#include "scripts/scheme/AdsOfferData.h"
#include "scripts/scheme/AppLovinPlacementData.h"
#include "scripts/scheme/AppLovinSettingsData.h"
#include "scripts/scheme/AvatarsConfigData.h"
#include "scripts/scheme/BankConfigData.h"
#include "scripts/scheme/CoinsRewardAppearedData.h"
#include "scripts/scheme/DailyGiftData.h"
#include "scripts/scheme/DevToDevData.h"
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
#include "scripts/scheme/WatchAdData.h"
#include "scripts/scheme/WheelData.h"
#include "tests/scripts/scheme/SchemeTestSupport.h"

namespace {

using namespace Scheme;
using namespace VardixGames::IAP;
using namespace Yookassa;
using namespace SchemeTests;

// Pins down the JSON text that default-constructed configuration and server message records
// produce. A table pairs each record's name with the result of Default for its type and with the
// expected text, and the finished table goes to ExpectGolden in a single call. The expected text
// fixes key spelling, key order and starting values together, so a renamed field, a moved field or
// a changed default each needs its row edited. Server answers share the same closing fields, which
// are kept once in a constant and joined to an opening part before the table is built, because
// several rows point into that joined string.
constexpr const char* kEnvelope = R"("status":0,"version":null,"timestamp":0})";

// The texts show how empty values are written. An unset value is not left out but appears as null,
// and zeros, false and empty containers are written too: AppLovinSettingsData gives both
// "sdkKey":null and "placements":[]. The difference between null and an empty list is part of what
// is checked. BankConfigData starts with "packs":[] while DailyGiftData starts with "gifts":null,
// so giving a list field an empty list in place of no value changes the text, and code that reads
// the record must then handle a different starting state.
TEST(SchemeMessageGolden, DefaultRecordsWriteTheirExactText) {
    // The constant is copied into a std::string because two character pointers cannot be joined
    // with +. It starts at "status" without an opening brace but does end with the closing one, so
    // it completes an object and cannot stand alone as JSON.
    const std::string envelope = kEnvelope;
    // The joined result is {"data":null,"status":0,"version":null,"timestamp":0}, with the
    // record's own field ahead of the shared ones. It suits answers whose single own field is
    // data, such as GlossaryResponse. ValidateReceiptResponse also writes error before data, so
    // its text is spelled out in its row. The rows take c_str() of this string, which stays valid
    // only while the string is alive and unchanged. Declaring it before the table makes it outlive
    // the table, since locals are destroyed in reverse order.
    const std::string dataNull = R"({"data":null,)" + envelope;
    // Long texts are split into neighbouring raw literals that the language joins with nothing
    // between them, so a comma at the end of a piece belongs to the JSON and losing it breaks the
    // row. Nested blocks with defaults are written out in full, as with requirements inside
    // BankPackData. Some values are computed: localizedPrice is "0 " because a cost of 0 is
    // followed by a space and then by nothing for the null currency. Float defaults appear in
    // short form, 1.15 and not 1.14999998, so how numbers are printed is fixed here as well.
    const std::vector<GoldenRow> rows = {
        {"CoinsRewardAppearedData", Default<Game::CoinsRewardAppearedData>(),
         R"({"enable":false,"maxCountActivate":1,"timerToShow":10,"timerShow":30,"rewardAmount":200,)"
         R"("needMinLevel":13,"needMinTimerNotApplyWord":10,"version":0})"},
        {"HintServiceData", Default<Game::HintServiceData>(),
         R"({"freeLevelMax":10,"freeHintCount":1,"hintPrice":5,"version":0})"},
        {"AvatarsConfigData", Default<AvatarsConfigData>(), R"({"remoteFolder":null,"version":0})"},
        {"SupportConfigData", Default<SupportConfigData>(),
         R"({"emailAddress":"support@example.com","version":0})"},
        {"AdsConfigData", Default<AdsConfigData>(),
         R"({"pauseAdDelay":60,"banner":{"minLevel":3},)"
         R"("interstitial":{"firstLevel":15,"secondLevel":30,"exitLevelPlacement":20},"version":0})"},
        {"AppLovinSettingsData", Default<AppLovinSettingsData>(), R"({"sdkKey":null,"placements":[]})"},
        {"AppLovinPlacementData", Default<AppLovinPlacementData>(),
         R"({"name":null,"type":0,"position":0,"adUnitIds":{}})"},
        {"AdsOfferData", Default<AdsOfferData>(),
         R"({"AdsOfferStartLevel":0,"AdsOfferPopupLevel":0,"AdsOfferEndLevel":0,"AdsOfferUpgradeLevel":0,)"
         R"("AdsOfferTimeHours":0,"AdsOfferDelayDays":0,"version":0})"},
        {"WatchAdData", Default<WatchAdData>(), R"({"level":30,"items":{}})"},
        {"BankConfigData", Default<BankConfigData>(),
         R"({"tutorialLevel":0,"enableYookassa":false,"packs":[],"free":[],"version":0})"},
        {"BankPackData", Default<BankPackData>(),
         R"({"id":null,"order":0,"requirements":{"minLevel":1,"maxLevel":999999,"openEvent":null,"period":null,)"
         R"("notBought":null},"consumable":false,"benefit":0,"store":{},"items":{},"actions":[]})"},
        {"FreeOfferData", Default<FreeOfferData>(),
         R"({"id":null,"requirements":{"level":1},"items":{},"actions":[]})"},
        {"StarterPackData", Default<Game::StarterPackData>(),
         R"({"starterPackAppearFrequencyDays":3,"starterPackUpgradeLevel":76,"levelsForStarterPack":[28,45,60],)"
         R"("version":0})"},
        {"TripleOfferData", Default<Game::TripleOfferData>(),
         R"({"dayOfWeek":"monday","firstShowLevel":22,"activeSeconds":86400,"daysToReset":3,"version":0})"},
        {"DailyGiftData", Default<DailyGiftData>(),
         R"({"freeGiftRenewalSeconds":0,"rewardedGiftRenewalSeconds":0,"gifts":null,"version":0})"},
        {"GiftData", Default<GiftData>(), R"({"itemId":null,"amount":0,"freeCollect":false})"},
        {"StarsGiftData", Default<StarsGiftData>(),
         R"({"LevelStart":0,"TooltipDurationSeconds":0,"ExtraGoalReward":0,"GiftStages":null,"version":0})"},
        {"StarsGiftStage", Default<StarsGiftStage>(), R"({"Stage":0,"StarsCapacity":0,"CoinsReward":0})"},
        {"WheelData", Default<WheelData>(),
         R"({"minLevel":4,"promoteLevel":20,"freeSpins":1,"adSpins":5,"slots":null,"extra":null,"urls":{},)"
         R"("version":0})"},
        {"WheelSlotData", Default<WheelSlotData>(), R"({"give":null,"count":null,"weight":null,"color":0})"},
        {"MarathonConfigData", Default<MarathonConfigData>(),
         R"({"disabled":false,"canStartNext":true,"updateInterval":30,"bucketSize":100,"minLevel":24,)"
         R"("minScore":866,"minK":1.15,"maxK":1.25,"prizes":[],"version":0})"},
        {"MarathonGiftData", Default<MarathonGiftData>(), R"({"skin":null,"items":[]})"},
        {"MarathonGiftItemData", Default<MarathonGiftItemData>(), R"({"id":null,"amount":0})"},
        {"PiggyBankData", Default<PiggyBankData>(),
         R"({"minLevel":0,"coinsPerLevel":0,"startCoins":0,"maxCoins":0,"buyFromCoins":0,"version":0})"},
        {"CalendarData", Default<CalendarData>(), R"({"forceStop":[],"events":[],"version":0})"},
        {"CalendarEvent", Default<CalendarEvent>(),
         R"({"id":null,"type":null,"subtype":null,"period":null,"ranges":[]})"},
        {"CalendarEventPeriod", Default<CalendarEventPeriod>(), R"({"start":null,"end":null})"},
        {"CalendarRange", Default<CalendarRange>(),
         R"({"repeat":null,"start":null,"every":null,"duration":null,"startIndex":0})"},
        {"CalendarActiveRange", Default<CalendarActiveRange>(),
         R"({"id":null,"startTime":"0001-01-01T00:00:00","duration":0,"index":0})"},
        {"AbTestsData", Default<AbTestsData>(), R"({"tests":[],"version":0})"},
        {"AbTestData", Default<AbTestData>(),
         R"({"id":null,"cfg":null,"minVersion":1,"groups":[],"start":[],"stop":[]})"},
        {"TestGroupData", Default<TestGroupData>(), R"({"weight":50,"cfg":null})"},
        {"TestRequirementData", Default<TestRequirementData>(), R"({"rule":null,"id":null,"value":0})"},
        {"ActiveAbTestsData", Default<ActiveAbTestsData>(), R"({"list":[],"forceStopped":[],"version":0})"},
        {"ActiveAbTestConfigData", Default<ActiveAbTestConfigData>(),
         R"({"name":"","rooms":"all","platforms":"all","abGroup":-1})"},
        {"FlagsConfigData", Default<FlagsConfigData>(), R"({"list":null,"version":0})"},
        {"StatsConfigData", Default<StatsConfigData>(),
         R"({"enabled":true,"disabledTags":[],"url":null,"debugUrl":null,"batch":false,"maxBatchSize":10,)"
         R"("flushInterval":10,"version":0})"},
        {"StatsSchemeData", Default<StatsSchemeData>(), R"({"defaultFields":null,"events":null})"},
        {"StatsSchemeEvent", Default<StatsSchemeEvent>(), R"({"tags":null,"fields":null})"},
        {"StatsSchemeField", Default<StatsSchemeField>(), R"({"type":null,"accept":null,"optional":false})"},
        {"DevToDevData", Default<DevToDevData>(), R"({"platforms":{}})"},
        {"DevToDevPlatformData", Default<DevToDevPlatformData>(), R"({"appId":null,"secret":null})"},
        {"BaseResponse", Default<BaseResponse>(), R"({"status":0,"version":null,"timestamp":0})"},
        {"GeoInfoResponse", Default<GeoInfoResponse>(),
         R"({"data":null,"status":0,"version":null,"timestamp":0})"},
        {"GeoInfo", Default<GeoInfo>(), R"({"country":null})"},
        {"GlossaryResponse", Default<GlossaryResponse>(), dataNull.c_str()},
        {"ResponseData", Default<ResponseData>(), R"({"word":null,"definition":null})"},
        {"ValidateReceiptData", Default<ValidateReceiptData>(),
         R"({"stat":{"singular":{"aifa":null,"asid":null,"andi":null,"amid":null,"idfa":null,"idfv":null,"att":0},)"
         R"("project":null},"deviceId":null,"productId":null,"cost":0,"currency":null,"country":null,)"
         R"("osVersion":null,"receipt":null})"},
        {"ValidateReceiptResponse", Default<ValidateReceiptResponse>(),
         R"({"error":null,"data":null,"status":0,"version":null,"timestamp":0})"},
        {"ValidateReceiptResponseData", Default<ValidateReceiptResponseData>(),
         R"({"transactionId":null,"status":0,"productId":null,"cost":0,"currency":null,"country":null,)"
         R"("osVersion":null})"},
        {"PaymentCompleteRequestData", Default<PaymentCompleteRequestData>(), R"({"transactionId":null})"},
        {"PaymentCompleteResponse", Default<PaymentCompleteResponse>(), dataNull.c_str()},
        {"PaymentCompleteResponseData", Default<PaymentCompleteResponseData>(),
         R"({"transactionId":null,"status":0})"},
        {"YookassaCreatePaymentRequestData", Default<YookassaCreatePaymentRequestData>(),
         R"({"playerId":null,"deviceId":null,"productId":null,"country":null,"osVersion":null,"receipt":null,)"
         R"("stat":{"singular":{"aifa":null,"asid":null,"andi":null,"amid":null,"idfa":null,"idfv":null,"att":0},)"
         R"("project":null}})"},
        {"YookassaReceipt", Default<YookassaReceipt>(), R"({"TransactionID":null,"Payload":null})"},
        {"YookassaPaymentData", Default<YookassaPaymentData>(),
         R"({"localizedPrice":"0 ","transactionId":null,"originalTransactionId":null,"status":0,)"
         R"("confirmationUrl":null,"returnUrl":null,"date":0,"isTest":false,"country":null,"currency":null,)"
         R"("cost":0})"},
        {"YookassaPaymentFullData", Default<YookassaPaymentFullData>(),
         R"({"localizedPrice":"0 ","productId":null,"extra":null,"transactionId":null,"originalTransactionId":null,)"
         R"("status":0,"confirmationUrl":null,"returnUrl":null,"date":0,"isTest":false,"country":null,)"
         R"("currency":null,"cost":0})"},
        {"YookassaExtraData", Default<YookassaExtraData>(), R"({"yookassa":null})"},
        {"YookassaData", Default<YookassaData>(), R"({"value":null})"},
        {"YookassaProductData", Default<YookassaProductData>(),
         R"({"productId":null,"cost":0,"currency":null})"},
        {"YookassaRetriveProductsResponse", Default<YookassaRetriveProductsResponse>(), dataNull.c_str()},
        {"YookassaCreatePaymentResponse", Default<YookassaCreatePaymentResponse>(), dataNull.c_str()},
        {"YookassaGetTransactionInfoResponse", Default<YookassaGetTransactionInfoResponse>(),
         dataNull.c_str()},
        {"YookassaGetTransactionsResponse", Default<YookassaGetTransactionsResponse>(), dataNull.c_str()},
    };
    // By this point each Default call has already run, since the calls are part of the table's
    // initializer. An exception from one of them would therefore end the test before any row is
    // compared. A new record needs only a row of its own in the table and its header among the
    // includes, while a new field on an existing record must be added to that record's text at the
    // position where it is written.
    ExpectGolden(rows);
}

}  // namespace
