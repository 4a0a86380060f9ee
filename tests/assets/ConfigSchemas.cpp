#include "tests/assets/ConfigSchemas.h"

namespace {

using K = RecordSchema::Kind;
using M = RecordSchema::Member;

const M kVersion{"version", K::Positive};

RecordSchema Versioned(std::string name, std::vector<M> members) {
    members.push_back(kVersion);
    return {std::move(name), std::move(members)};
}

// Letters and goals.
const RecordSchema kLetterGroup{"LetterProbabilityData", {{"weighting", K::Positive}, {"letters", K::Text}}};
const RecordSchema kLetterProbabilities{"LetterProbabilitiesData",
                                        {{"vowelRateMin", K::Fraction},
                                         {"vowelRateMax", K::Fraction},
                                         {"vowelLetters", K::Records, &kLetterGroup},
                                         {"consonantLetters", K::Records, &kLetterGroup}}};
const RecordSchema kLevelRandom =
    Versioned("LevelRandomData", {{"probabilitiesRu", K::Record, &kLetterProbabilities},
                                  {"probabilitiesEn", K::Record, &kLetterProbabilities}});
const RecordSchema kWordLengthRate{"WordLengthRateData", {{"length", K::Positive}, {"rate", K::NonNegative}}};
const RecordSchema kAssistanceChance{"AssistanceChanceData",
                                     {{"startLevel", K::Positive}, {"chance", K::Fraction}}};
const RecordSchema kDeckAlgorithm{"DeckAlgorithmData",
                                  {{"NeedCompletingWordAssistance", K::Bool, nullptr, true},
                                   {"id", K::Text},
                                   {"assistance", K::Bool},
                                   {"assistancePlus", K::Bool},
                                   {"wordLengthRates", K::Records, &kWordLengthRate},
                                   {"assistancePlusChancesRu", K::RecordsOrEmpty, &kAssistanceChance},
                                   {"assistancePlusChancesEn", K::RecordsOrEmpty, &kAssistanceChance},
                                   {"lettersRu", K::Records, &kLetterGroup},
                                   {"lettersEn", K::Records, &kLetterGroup}}};
const RecordSchema kSequenceItem{"AlgorithmSequenceItem",
                                 {{"algorithmName", K::Text},
                                  {"levelStart", K::Positive},
                                  {"levelEnd", K::Int},
                                  {"languages", K::Strings}}};
const RecordSchema kSequence{"AlgorithmSequence", {{"items", K::Records, &kSequenceItem}}};
const RecordSchema kDeckAmounts{"ExtraDeckAmountData",
                                {{"easyCardsAmount", K::Positive},
                                 {"mediumCardsAmount", K::Positive},
                                 {"hardCardsAmount", K::Positive},
                                 {"veryHardCardsAmount", K::Positive}}};
const RecordSchema kExtraDeck = Versioned("ExtraDeckData", {{"maxUsePerLevel", K::Int},
                                                            {"extraDeckAlgorithmWeightType", K::NonNegative},
                                                            {"extraDeckAmountData", K::Record, &kDeckAmounts},
                                                            {"addCardAmount", K::Positive},
                                                            {"addCardForAdAmount", K::NonNegative},
                                                            {"addCardScore", K::NonNegative},
                                                            {"addCardPrices", K::Ints},
                                                            {"returnCardPrices", K::Ints},
                                                            {"algorithmSequence", K::Record, &kSequence},
                                                            {"algorithms", K::Records, &kDeckAlgorithm}});
const RecordSchema kExtraGoal{
    "ExtraGoalData", {{"type", K::NonNegative}, {"typeValue", K::NonNegative}, {"required", K::Positive}}};
const RecordSchema kGoal{
    "GoalData",
    {{"cardsCount", K::Positive}, {"scoreRange", K::Ints}, {"extraGoals", K::RecordsOrEmpty, &kExtraGoal}}};
const RecordSchema kAllGoals = Versioned("AllGoalsData", {{"easyGoals", K::Records, &kGoal},
                                                          {"mediumGoals", K::Records, &kGoal},
                                                          {"hardGoals", K::Records, &kGoal},
                                                          {"veryHardGoals", K::Records, &kGoal}});
const RecordSchema kGoalPreset{"GoalDifficultyData",
                               {{"difficulty", K::NonNegative}, {"extraGoal", K::NonNegative}}};
const RecordSchema kLevelGoals =
    Versioned("LevelGoalsData", {{"goalsRu", K::LevelRecordMap, &kGoal},
                                 {"difficultyRuCustom", K::LevelIntMap},
                                 {"difficultiesRu", K::LevelRecordMap, &kGoalPreset},
                                 {"goalsEn", K::LevelRecordMap, &kGoal},
                                 {"difficultyEnCustom", K::LevelIntMap},
                                 {"difficultiesEn", K::LevelRecordMap, &kGoalPreset}});
const RecordSchema kShuffleGroup{"ShuffleGroup", {{"Chars", K::StringMap}, {"Weights", K::LevelIntMap}}};
const RecordSchema kShuffle = Versioned("ShuffleCardConfig", {{"groups", K::Records, &kShuffleGroup}});
const RecordSchema kCard{"CardData",
                         {{"x", K::Int},
                          {"y", K::Int},
                          {"z", K::Int},
                          {"letter", K::Char},
                          {"special", K::String, nullptr, true}}};
const RecordSchema kLevel{"LevelData",
                          {{"level", K::Positive},
                           {"extraDeckPreset", K::String, nullptr, true},
                           {"words", K::Strings, nullptr, true},
                           {"cards", K::Records, &kCard}}};
const RecordSchema kReplacements =
    Versioned("LevelReplacementData",
              {{"levelsRu", K::LevelRecordMap, &kLevel}, {"levelsEn", K::LevelRecordMap, &kLevel}});

// Economy.
const RecordSchema kProfile = Versioned("ProfileData", {{"startCoins", K::Positive},
                                                        {"livesLimit", K::Positive},
                                                        {"lifeRecoverySeconds", K::Positive},
                                                        {"lifeCost", K::Positive},
                                                        {"livesRefillCost", K::Positive},
                                                        {"ratingScoreStep", K::Positive}});
const RecordSchema kStarsStage{
    "StarsGiftStage", {{"Stage", K::Positive}, {"StarsCapacity", K::Positive}, {"CoinsReward", K::Positive}}};
const RecordSchema kStarsGift = Versioned("StarsGiftData", {{"LevelStart", K::Positive},
                                                            {"TooltipDurationSeconds", K::Positive},
                                                            {"ExtraGoalReward", K::Positive},
                                                            {"GiftStages", K::Records, &kStarsStage}});
const RecordSchema kBanner{"BannerConfigData", {{"minLevel", K::Positive}}};
const RecordSchema kInterstitial{
    "InterstitialConfigData",
    {{"firstLevel", K::Positive}, {"secondLevel", K::Positive}, {"exitLevelPlacement", K::Positive}}};
const RecordSchema kAds = Versioned("AdsConfigData", {{"pauseAdDelay", K::Positive},
                                                      {"banner", K::Record, &kBanner},
                                                      {"interstitial", K::Record, &kInterstitial}});
const RecordSchema kGift{"GiftData",
                         {{"itemId", K::Text}, {"amount", K::Positive}, {"freeCollect", K::Bool}}};
const RecordSchema kDailyGift = Versioned("DailyGiftData", {{"freeGiftRenewalSeconds", K::Positive},
                                                            {"rewardedGiftRenewalSeconds", K::Positive},
                                                            {"gifts", K::Records, &kGift}});
const RecordSchema kPackRequirements{"PackRequirementsData",
                                     {{"minLevel", K::Positive},
                                      {"maxLevel", K::Positive},
                                      {"openEvent", K::String, nullptr, true},
                                      {"period", K::String, nullptr, true},
                                      {"notBought", K::Strings, nullptr, true}}};
const RecordSchema kPack{"BankPackData",
                         {{"id", K::Text},
                          {"order", K::NonNegative},
                          {"requirements", K::Record, &kPackRequirements},
                          {"consumable", K::Bool},
                          {"benefit", K::NonNegative},
                          {"store", K::StringMap},
                          {"items", K::IntMap},
                          {"actions", K::Strings}}};
const RecordSchema kFreeOfferRequirement{"FreeOfferRequirementData", {{"level", K::Positive}}};
const RecordSchema kFreeOffer{"FreeOfferData",
                              {{"id", K::Text},
                               {"requirements", K::Record, &kFreeOfferRequirement},
                               {"items", K::IntMap},
                               {"actions", K::Strings}}};
const RecordSchema kBank = Versioned("BankConfigData", {{"tutorialLevel", K::Positive},
                                                        {"enableYookassa", K::Bool},
                                                        {"packs", K::Records, &kPack},
                                                        {"free", K::RecordsOrEmpty, &kFreeOffer}});
const RecordSchema kPiggyBank = Versioned("PiggyBankData", {{"minLevel", K::Positive},
                                                            {"coinsPerLevel", K::Positive},
                                                            {"startCoins", K::Positive},
                                                            {"maxCoins", K::Positive},
                                                            {"buyFromCoins", K::Positive}});
const RecordSchema kAdsOffer = Versioned("AdsOfferData", {{"AdsOfferStartLevel", K::Positive},
                                                          {"AdsOfferPopupLevel", K::Positive},
                                                          {"AdsOfferEndLevel", K::Positive},
                                                          {"AdsOfferUpgradeLevel", K::Positive},
                                                          {"AdsOfferTimeHours", K::Positive},
                                                          {"AdsOfferDelayDays", K::Positive}});
const RecordSchema kCoinsReward =
    Versioned("CoinsRewardAppearedData", {{"enable", K::Bool},
                                          {"maxCountActivate", K::Positive},
                                          {"timerToShow", K::PositiveNumber},
                                          {"timerShow", K::PositiveNumber},
                                          {"rewardAmount", K::Positive},
                                          {"needMinLevel", K::Positive},
                                          {"needMinTimerNotApplyWord", K::Positive}});
const RecordSchema kHintService = Versioned(
    "HintServiceData",
    {{"freeLevelMax", K::NonNegative}, {"freeHintCount", K::NonNegative}, {"hintPrice", K::Positive}});
const RecordSchema kTripleOffer = Versioned("TripleOfferData", {{"dayOfWeek", K::Text},
                                                                {"firstShowLevel", K::Positive},
                                                                {"activeSeconds", K::Positive},
                                                                {"daysToReset", K::Positive}});
const RecordSchema kStarterPack =
    Versioned("StarterPackData", {{"starterPackAppearFrequencyDays", K::Positive},
                                  {"starterPackUpgradeLevel", K::Positive},
                                  {"levelsForStarterPack", K::Ints}});

// Live features.
const RecordSchema kWheelSlot{
    "WheelSlotData", {{"give", K::Text}, {"count", K::Ints}, {"weight", K::Ints}, {"color", K::Color}}};
const RecordSchema kWheel = Versioned("WheelData", {{"minLevel", K::Positive},
                                                    {"promoteLevel", K::Positive},
                                                    {"freeSpins", K::Positive},
                                                    {"adSpins", K::NonNegative},
                                                    {"slots", K::Records, &kWheelSlot},
                                                    {"extra", K::Records, &kWheelSlot},
                                                    {"urls", K::StringMap}});
const RecordSchema kPrizeItem{"MarathonGiftItemData", {{"id", K::Text}, {"amount", K::Positive}}};
const RecordSchema kPrize{"MarathonGiftData", {{"skin", K::String}, {"items", K::Records, &kPrizeItem}}};
const RecordSchema kMarathon = Versioned("MarathonConfigData", {{"disabled", K::Bool},
                                                                {"canStartNext", K::Bool},
                                                                {"updateInterval", K::Positive},
                                                                {"bucketSize", K::Positive},
                                                                {"minLevel", K::Positive},
                                                                {"minScore", K::Positive},
                                                                {"minK", K::PositiveNumber},
                                                                {"maxK", K::PositiveNumber},
                                                                {"prizes", K::Records, &kPrize}});
const RecordSchema kAvatars = Versioned("AvatarsConfigData", {{"remoteFolder", K::String}});
const RecordSchema kPeriod{"CalendarEventPeriod", {{"start", K::Text}, {"end", K::Text}}};
const RecordSchema kRange{"CalendarRange",
                          {{"repeat", K::String, nullptr, true},
                           {"start", K::Text, nullptr, true},
                           {"every", K::Text, nullptr, true},
                           {"duration", K::Text},
                           {"startIndex", K::NonNegative, nullptr, true}}};
const RecordSchema kEvent{"CalendarEvent",
                          {{"id", K::Text},
                           {"type", K::Text},
                           {"subtype", K::String, nullptr, true},
                           {"period", K::Record, &kPeriod, true},
                           {"ranges", K::Records, &kRange}}};
const RecordSchema kCalendar =
    Versioned("CalendarData", {{"forceStop", K::Strings}, {"events", K::Records, &kEvent}});
const RecordSchema kSupport = Versioned("SupportConfigData", {{"emailAddress", K::Text}});

// Experiments, flags and statistics.
const RecordSchema kStats = Versioned("StatsConfigData", {{"enabled", K::Bool},
                                                          {"disabledTags", K::Strings},
                                                          {"url", K::String},
                                                          {"debugUrl", K::String},
                                                          {"batch", K::Bool},
                                                          {"maxBatchSize", K::Positive},
                                                          {"flushInterval", K::Positive}});
const RecordSchema kActiveTest{"ActiveAbTestConfigData",
                               {{"name", K::Text},
                                {"rooms", K::String, nullptr, true},
                                {"platforms", K::String, nullptr, true},
                                {"abGroup", K::Int, nullptr, true}}};
const RecordSchema kActiveTests =
    Versioned("ActiveAbTestsData", {{"list", K::RecordsOrEmpty, &kActiveTest}, {"forceStopped", K::Strings}});
const RecordSchema kTestGroup{"TestGroupData", {{"weight", K::Positive}, {"cfg", K::Text}}};
const RecordSchema kTestRequirement{
    "TestRequirementData",
    {{"rule", K::Text}, {"id", K::String, nullptr, true}, {"value", K::Int, nullptr, true}}};
const RecordSchema kTest{"AbTestData",
                         {{"id", K::Text},
                          {"cfg", K::Text},
                          {"minVersion", K::Positive, nullptr, true},
                          {"groups", K::Records, &kTestGroup},
                          {"start", K::RecordsOrEmpty, &kTestRequirement},
                          {"stop", K::RecordsOrEmpty, &kTestRequirement}}};
const RecordSchema kTests = Versioned("AbTestsData", {{"tests", K::RecordsOrEmpty, &kTest}});
const RecordSchema kFlags = Versioned("FlagsConfigData", {{"list", K::Strings}});

// Resource-only files.
const RecordSchema kPlacement{
    "AppLovinPlacementData",
    {{"name", K::Text}, {"type", K::NonNegative}, {"position", K::NonNegative}, {"adUnitIds", K::StringMap}}};
const RecordSchema kAppLovin{"AppLovinSettingsData",
                             {{"sdkKey", K::String}, {"placements", K::Records, &kPlacement}}};
const RecordSchema kStatsField{
    "StatsSchemeField",
    {{"type", K::Text}, {"accept", K::Strings, nullptr, true}, {"optional", K::Bool, nullptr, true}}};
const RecordSchema kStatsEvent{"StatsSchemeEvent",
                               {{"tags", K::Strings}, {"fields", K::RecordMap, &kStatsField, true}}};
const RecordSchema kStatScheme{
    "StatsSchemeData",
    {{"defaultFields", K::RecordMap, &kStatsField}, {"events", K::RecordMap, &kStatsEvent}}};
const RecordSchema kFlagItem{"FlagItemSettings", {{"name", K::Text}, {"isSet", K::Bool}}};
const RecordSchema kFlagsSettings{"FlagsSettings",
                                  {{"flags", K::Records, &kFlagItem},
                                   {"protectFromChanges", K::Bool},
                                   {"className", K::Text},
                                   {"folderPath", K::Text},
                                   {"generatedNamespace", K::Text}}};

}  // namespace

const std::vector<ConfigSchema>& ConfigSchemas::All() {
    static const std::vector<ConfigSchema> all = {
        {"Configs/level_random", &kLevelRandom},
        {"Configs/extra_deck", &kExtraDeck},
        {"Configs/profile", &kProfile},
        {"Configs/stars_gift", &kStarsGift},
        {"Configs/ads", &kAds},
        {"Configs/daily_gift", &kDailyGift},
        {"Configs/bank", &kBank},
        {"Configs/stats", &kStats},
        {"Configs/active_ab_tests", &kActiveTests},
        {"Configs/ab_tests", &kTests},
        {"Configs/flags", &kFlags},
        {"Configs/replacements", &kReplacements},
        {"Configs/all_goal_table", &kAllGoals},
        {"Configs/level_goals", &kLevelGoals},
        {"Configs/shuffle_card_config", &kShuffle},
        {"Configs/piggy_bank", &kPiggyBank},
        {"Configs/ads_offer", &kAdsOffer},
        {"Configs/coins_reward_appeared", &kCoinsReward},
        {"Configs/wheel", &kWheel},
        {"Configs/hint_service", &kHintService},
        {"Configs/triple_offer", &kTripleOffer},
        {"Configs/starter_pack", &kStarterPack},
        {"Configs/marathon", &kMarathon},
        {"Configs/avatars", &kAvatars},
        {"Configs/calendar", &kCalendar},
        {"Configs/support", &kSupport},
        // The groups of the built-in A/B tests swap these in.
        {"Configs/profile_start_balance_new", &kProfile},
        {"Configs/replacements_lock_card", &kReplacements},
        {"Configs/applovin", &kAppLovin},
        {"Configs/statScheme", &kStatScheme},
        {"Configs/FlagsSettings", &kFlagsSettings},
    };
    return all;
}
