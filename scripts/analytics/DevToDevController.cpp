/*
 * Turns game events into DevToDev calls. Init starts the SDK and subscribes one wrapped handler
 * for each event; from then on the handlers run as the events are fired and take what the event
 * lacks from the profile, the level and the A/B tests. Custom events that should be split by test
 * group go through SendWithAbTest, the rest straight to the SDK. The debug setting is read at each
 * event, not in Init, so a change of it takes effect without subscribing again.
 */
#include "scripts/analytics/DevToDevController.h"

#include <vector>

#include "engine/base/Utf8.h"
#include "libs/ab/AB.h"
#include "libs/core/Stats.h"
#include "libs/iap/IAP.h"
#include "scripts/analytics/AnalyticsKeys.h"
#include "scripts/analytics/CatchingHandler.h"
#include "scripts/core/Application.h"
#include "scripts/core/Cfg.h"
#include "scripts/level/CardField.h"
#include "scripts/level/LevelController.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/profile/ProfileTests.h"
#include "scripts/scheme/AllGoalsData.h"
#include "scripts/scheme/LevelGoalsData.h"
#include "scripts/stats/BalanceChangeEvent.h"
#include "scripts/stats/ExitLevelEvent.h"
#include "scripts/stats/FinishLevelEvent.h"
#include "scripts/stats/LevelUpEvent.h"
#include "scripts/stats/ReportEvent.h"
#include "scripts/stats/StartLevelEvent.h"
#include "scripts/stats/TestStartedEvent.h"
#include "scripts/stats/TestStoppedEvent.h"
#include "scripts/stats/TutorialEvent.h"
#include "scripts/stats/UseBoosterEvent.h"
#include "scripts/stats/WeekRatingEvent.h"
#include "scripts/ui/level/LevelPanel.h"
#include "sdk/devtodev/DevToDev.h"

namespace Game {

namespace {

using VardixGames::Core::Stats;

// A named array and not a literal where it is used, because a string literal cannot be a template
// argument.
constexpr char LogSource[] = "[DevToDev] handler failed";

// Words are reported on the first levels only.
constexpr std::int32_t LastGuessWordLevel = 120;

// The same handler gives the same function address each time, which lets Init remove exactly what
// an earlier Init added.
template <auto Handle>
constexpr auto Catching = &CatchingHandler<LogSource, Handle>::Call;

// Before the profile's settings exist this counts as not debugging.
bool IsDebug() {
    return Profile::settings && Profile::settings->IsDebug();
}

// Starting and ending a level must use the same name, such as "level_7", for the SDK to pair them.
std::string LevelName(std::int32_t level) {
    return "level_" + std::to_string(level);
}

// Whole seconds since the Unix epoch; the division drops the fraction, so 1.9 s after the epoch
// gives 1.
std::int64_t UnixSeconds(const Engine::DateTime& time) {
    return (time.Ticks() - Engine::DateTime::UnixEpochTicks) / Engine::TimeSpan::TicksPerSecond;
}

Sdk::DevToDevAnalytics& Analytics() {
    return Sdk::DevToDev::Current();
}

// Takes the parameters by value, so the test's entries are added to this function's own copy,
// after the event's own.
void SendWithAbTest(const std::string& name, Sdk::Parameters parameters) {
    DevToDevController::AddAbTestParameters(parameters);
    Analytics().CustomEvent(name, parameters);
}

// The group is set on the user's card as well as sent with the event: for id "price" and group 2
// the card gets "test_price" = 2. Start and stop write the same property, so a stopped test leaves
// its group on the card.
void SendTestState(const std::string& name, const std::string& id, std::int32_t group) {
    Analytics().SetUserCardProperty("test_" + id, group);
    Analytics().CustomEvent(name, {{"id", id}, {"abGroup", group}});
}

// Gives 0 when there is no level screen or the screen has no field.
std::int32_t CardsLeftOnField() {
    const LevelPanel* screen = LevelPanel::instance;
    const CardField* field = screen ? screen->field.Get() : nullptr;
    return field ? field->LeftCardsCount() : 0;
}

// The stars the level's score would earn with this word's score added.
std::int32_t StarsWith(std::int32_t wordScore) {
    const Scheme::LevelData* level = LevelController::LevelData();
    if (!level)
        return 0;
    // Added as unsigned because signed overflow is undefined in C++: 2147483647 + 1 wraps to
    // -2147483648 instead.
    const auto score =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(LevelController::CurrentLevelScore()) +
                                  static_cast<std::uint32_t>(wordScore));
    return level->GetStarsCount(score, *Cfg::levelGoals, *Cfg::allGoals);
}

}  // namespace

void DevToDevController::Init() {
    const std::string appKey = AnalyticsKeys::DevToDevAppKey();
    if (appKey.empty() || Application::isEditor)
        return;
    // The SDK is started before the first subscription, so no handler can call it earlier.
    Analytics().Initialize(appKey);
    // Plain functions: the bus keeps one subscription of each.
    Stats::Add<StartLevelEvent>(Catching<&OnStartLevel>);
    Stats::Add<FinishLevelEvent>(Catching<&OnFinishLevel>);
    Stats::Add<ExitLevelEvent>(Catching<&OnExitLevel>);
    Stats::Add<LevelUpEvent>(Catching<&OnLevelUp>);
    Stats::Add<TutorialEvent>(Catching<&OnTutorial>);
    Stats::Add<UseBoosterEvent>(Catching<&OnUseBooster>);
    Stats::Add<TestStartedEvent>(Catching<&OnTestStarted>);
    Stats::Add<TestStoppedEvent>(Catching<&OnTestStopped>);
    Stats::Add<BalanceChangeEvent>(Catching<&OnBalanceChange>);
    Stats::Add<WeekRatingEvent>(Catching<&OnWeekRating>);
    Stats::Add<ReportEvent>(Catching<&OnReport>);
    // Removed first, so that a second Init does not report each word twice.
    LevelController::OnWordApply.Remove(Catching<&OnWordApply>);
    LevelController::OnWordApply.Add(Catching<&OnWordApply>);
    // Added before the purchase manager's grant, which must run even when this handler fails.
    VardixGames::IAP::IAP::onPurchaseSuccess.Remove(Catching<&OnPurchaseSuccess>);
    VardixGames::IAP::IAP::onPurchaseSuccess.Add(Catching<&OnPurchaseSuccess>);
}

void DevToDevController::AddAbTestParameters(Sdk::Parameters& parameters) {
    const std::vector<const VardixGames::AB::ABTest*> tests = VardixGames::AB::AB::GetActiveTests();
    if (tests.empty())
        return;
    // One set of parameter names has room for one test: with tests A and B active, in that order,
    // only B is reported.
    const VardixGames::AB::ABTest& test = *tests.back();
    const std::string id = test.GetId();
    parameters.emplace_back("ab_test_id", id);
    parameters.emplace_back("ab_test_group", test.abGroup);
    // The start time comes from the profile's record for this id, not from the test itself.
    parameters.emplace_back("ab_test_start", UnixSeconds(Profile::tests->GetTestData(id).startTime));
}

void DevToDevController::OnStartLevel(const StartLevelEvent& e) {
    if (IsDebug())
        return;
    Analytics().StartProgressionEvent(LevelName(e.level));
}

void DevToDevController::OnFinishLevel(const FinishLevelEvent& e) {
    if (IsDebug())
        return;
    // Only a win on the player's current level is a level-up: winning level 7 while on it reports
    // 8, replaying level 3 reports nothing here. The comparison holds only while the profile has
    // not yet moved on to the next level, so the event has to be fired before that.
    if (e.complete && Profile::levels->CurrentLevel() == e.level)
        Analytics().LevelUp(e.level + 1);
    Sdk::ProgressionResult result;
    result.successfulCompletion = e.complete;
    for (const auto& [item, count] : e.spent)
        result.spent.emplace_back(item, count);
    // Stars and score are sent as the event gives them, for a lost level too;
    // `successfulCompletion` tells the two apart.
    result.earned = {{"stars", e.stars}, {"score", e.score}};
    Analytics().EndProgressionEvent(LevelName(e.level), result);
}

void DevToDevController::OnExitLevel(const ExitLevelEvent& e) {
    if (IsDebug())
        return;
    // The event has no language used here, so it is read from the profile at the moment of
    // sending.
    SendWithAbTest("ExitLevel", {{"level", e.level},
                                 {"lang", Profile::settings->GetLanguage()},
                                 {"reason", e.reason},
                                 {"rating", e.rating}});
}

void DevToDevController::OnLevelUp(const LevelUpEvent& e) {
    if (IsDebug())
        return;
    // The balances come from the event and not from the profile, so they are those of the moment
    // the event was made.
    SendWithAbTest("LevelupBalance", {{"level", e.level},
                                      {"lang", e.lang},
                                      {"money", e.money},
                                      {"lives", e.lives},
                                      {"booster_wild_card", e.boosterWildCard},
                                      {"booster_hammer", e.boosterHammer},
                                      {"booster_randomizer", e.boosterRandomizer},
                                      {"booster_word_finder", e.boosterWordFinder},
                                      {"stars", e.stars},
                                      {"score", e.score},
                                      {"extra_goal", e.extraGoal},
                                      {"rating", e.rating}});
}

void DevToDevController::OnTutorial(const TutorialEvent& e) {
    if (IsDebug())
        return;
    Analytics().TutorialStep(e.Step);
}

void DevToDevController::OnUseBooster(const UseBoosterEvent& e) {
    if (IsDebug())
        return;
    // The flag is sent as a number: 1 for a booster gained by an ad, otherwise 0.
    SendWithAbTest("UseBooster", {{"level", e.level},
                                  {"lang", Profile::settings->GetLanguage()},
                                  {"type", e.boosterName},
                                  {"money", e.money},
                                  {"ads", e.byAds ? 1 : 0}});
}

void DevToDevController::OnTestStarted(const TestStartedEvent& e) {
    if (IsDebug())
        return;
    SendTestState("test_started", e.id, e.abGroup);
}

void DevToDevController::OnTestStopped(const TestStoppedEvent& e) {
    if (IsDebug())
        return;
    SendTestState("test_stopped", e.id, e.abGroup);
}

void DevToDevController::OnBalanceChange(const BalanceChangeEvent& e) {
    if (IsDebug())
        return;
    // The direction goes in a parameter of its own; the amount is sent exactly as the event holds
    // it.
    Sdk::Parameters parameters{{"resource", e.resource},
                               {"level", e.level},
                               {"direction", e.income ? "income" : "outcome"},
                               {"amount", e.amount},
                               {"balance", e.balance}};
    // The source is optional, and its type is sent only along with a name: a type without a name
    // is dropped.
    if (e.source.name) {
        parameters.emplace_back("source", *e.source.name);
        if (e.source.type)
            parameters.emplace_back("source_type", *e.source.type);
    }
    SendWithAbTest("ResourceChanged", std::move(parameters));
}

void DevToDevController::OnWeekRating(const WeekRatingEvent& e) {
    if (IsDebug())
        return;
    // Sent without the A/B test's parameters, as is the report event below.
    Analytics().CustomEvent(
        "WeekRating",
        {{"week_num", e.weekNum}, {"week_rating", e.weekRating}, {"total_rating", e.totalRating}});
}

void DevToDevController::OnReport(const ReportEvent& e) {
    if (IsDebug())
        return;
    Analytics().CustomEvent("report", {{"name", e.name},
                                       {"status", e.status},
                                       {"regen_count", e.regenCount},
                                       {"place", e.place},
                                       {"rating", e.rating}});
}

void DevToDevController::OnWordApply(const std::string& word, std::int32_t score) {
    // Read before the word changes the field or the score.
    const std::int32_t cardsLeft = CardsLeftOnField();
    // Counted in UTF-16 units and not in bytes, to be comparable with a number of cards: a
    // five-letter Cyrillic word takes 10 bytes in UTF-8 but counts as 5.
    const auto length = static_cast<std::int32_t>(Engine::Utf8::Utf16Length(word));
    const std::int32_t stars = StarsWith(score);
    const Scheme::LevelData* level = LevelController::LevelData();
    // The limit is inclusive: words of level 120 are sent, those of level 121 are not.
    if (IsDebug() || !level || level->level > LastGuessWordLevel)
        return;
    // "result" is 1 when the word is at least as long as the number of cards left: 5 letters with
    // 5 cards give 1, with 8 cards 0. "stars" already includes this word's score.
    SendWithAbTest("GuessWord", {{"level", level->level},
                                 {"lang", Profile::settings->GetLanguage()},
                                 {"num", LevelController::AppliedWordsCount()},
                                 {"word3", word},
                                 {"result", length >= cardsLeft ? 1 : 0},
                                 {"stars", stars},
                                 {"word_form2", LevelController::CipherString()}});
}

void DevToDevController::OnPurchaseSuccess(VardixGames::IAP::IAPPayment payment) {
    // Price and currency code are passed on as the payment holds them, with no conversion.
    Analytics().RealCurrencyPayment(payment.transactionId, payment.price, payment.storeId,
                                    payment.currencyCode);
}

}  // namespace Game
