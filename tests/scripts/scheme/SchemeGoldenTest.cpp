// Every record type, default-constructed, written compactly: member order, key spelling, null
// against empty, number forms and the trailing version of configuration records.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripts/scheme/AlgorithmSequence.h"
#include "scripts/scheme/AllGoalsData.h"
#include "scripts/scheme/AlphabetData.h"
#include "scripts/scheme/CardData.h"
#include "scripts/scheme/CardLogicData.h"
#include "scripts/scheme/ChapterData.h"
#include "scripts/scheme/ChaptersData.h"
#include "scripts/scheme/DailyGiftProfileData.h"
#include "scripts/scheme/DeckAlgorithmData.h"
#include "scripts/scheme/ExtraDeckAmountData.h"
#include "scripts/scheme/ExtraDeckData.h"
#include "scripts/scheme/ExtraGoalData.h"
#include "scripts/scheme/ExtraGoalResult.h"
#include "scripts/scheme/GoalData.h"
#include "scripts/scheme/GoalDifficultyData.h"
#include "scripts/scheme/LetterData.h"
#include "scripts/scheme/LetterProbabilitiesData.h"
#include "scripts/scheme/LetterProbabilityData.h"
#include "scripts/scheme/LevelChapter.h"
#include "scripts/scheme/LevelData.h"
#include "scripts/scheme/LevelGoalsData.h"
#include "scripts/scheme/LevelRandomData.h"
#include "scripts/scheme/LevelReplacementData.h"
#include "scripts/scheme/LevelsData.h"
#include "scripts/scheme/MarathonProfileData.h"
#include "scripts/scheme/ProfileStarsGiftData.h"
#include "scripts/scheme/ProfileWheelData.h"
#include "scripts/scheme/SchemeContext.h"
#include "scripts/scheme/ShuffleCardConfig.h"
#include "scripts/scheme/ShuffleGroup.h"
#include "scripts/scheme/WordLengthRateData.h"
#include "tests/scripts/scheme/SchemeTestSupport.h"

namespace {

using namespace Scheme;
using namespace SchemeTests;

TEST(SchemeGolden, DefaultRecordsWriteTheirExactText) {
    SchemeContext::SetLanguageSource([] { return std::string("en"); });
    const std::vector<GoldenRow> rows = {
        {"CardData", Default<CardData>(), R"({"x":0,"y":0,"z":0,"letter":"\u0000","special":null})"},
        {"CardLogicData", Default<CardLogicData>(), R"({"Type":0,"Value":0})"},
        {"LevelData", Default<LevelData>(),
         R"({"level":0,"extraDeckPreset":null,"words":null,"cards":null})"},
        {"ChapterData", Default<ChapterData>(),
         R"({"chapterId":0,"wordScenarioAssistance":false,"levels":null})"},
        {"ChaptersData", Default<ChaptersData>(), R"({"chapters":null})"},
        {"LevelsData", Default<LevelsData>(), R"({"chapters":null})"},
        {"LevelChapter", Default<LevelChapter>(), R"({"levels":null})"},
        {"AlphabetData", Default<AlphabetData>(), R"({"vowels":null,"letters":null})"},
        {"LetterData", Default<LetterData>(), R"({"IsItRandomLetter":false,"letter":"\u0000","score":0})"},
        {"LevelRandomData", Default<LevelRandomData>(),
         R"({"probabilitiesRu":null,"probabilitiesEn":null,"version":0})"},
        {"LetterProbabilitiesData", Default<LetterProbabilitiesData>(),
         R"({"vowelRateMin":0,"vowelRateMax":0,"vowelLetters":null,"consonantLetters":null})"},
        {"LetterProbabilityData", Default<LetterProbabilityData>(), R"({"weighting":0,"letters":null})"},
        {"WordLengthRateData", Default<WordLengthRateData>(), R"({"length":0,"rate":0})"},
        {"LevelReplacementData", Default<LevelReplacementData>(),
         R"({"levelsRu":null,"levelsEn":null,"version":0})"},
        {"ExtraDeckData", Default<ExtraDeckData>(),
         R"({"maxUsePerLevel":-1,"extraDeckAlgorithmWeightType":0,"extraDeckAmountData":null,"addCardAmount":0,)"
         R"("addCardForAdAmount":0,"addCardScore":0,"addCardPrices":null,"returnCardPrices":null,)"
         R"("algorithmSequence":null,"algorithms":null,"version":0})"},
        {"ExtraDeckAmountData", Default<ExtraDeckAmountData>(),
         R"({"easyCardsAmount":10,"mediumCardsAmount":10,"hardCardsAmount":10,"veryHardCardsAmount":10})"},
        {"AlgorithmSequence", Default<AlgorithmSequence>(), R"({"items":null})"},
        {"AlgorithmSequenceItem", Default<AlgorithmSequence::AlgorithmSequenceItem>(),
         R"({"algorithmName":null,"levelStart":0,"levelEnd":0,"languages":null})"},
        {"DeckAlgorithmData", Default<DeckAlgorithmData>(),
         R"({"NeedCompletingWordAssistance":false,"id":null,"assistance":false,"assistancePlus":false,)"
         R"("wordLengthRates":null,"assistancePlusChancesRu":null,"assistancePlusChancesEn":null,)"
         R"("lettersRu":null,"lettersEn":null})"},
        {"AssistanceChanceData", Default<DeckAlgorithmData::AssistanceChanceData>(),
         R"({"startLevel":0,"chance":0})"},
        {"ExtraGoalData", Default<ExtraGoalData>(), R"({"type":0,"typeValue":0,"required":0})"},
        {"GoalData", Default<GoalData>(), R"({"cardsCount":0,"scoreRange":null,"extraGoals":null})"},
        {"GoalDifficultyData", Default<GoalDifficultyData>(), R"({"difficulty":0,"extraGoal":0})"},
        {"LevelGoalsData", Default<LevelGoalsData>(),
         R"({"goalsRu":null,"difficultyRuCustom":null,"difficultiesRu":null,"goalsEn":null,)"
         R"("difficultyEnCustom":null,"difficultiesEn":null,"version":0})"},
        {"AllGoalsData", Default<AllGoalsData>(),
         R"({"easyGoals":null,"mediumGoals":null,"hardGoals":null,"veryHardGoals":null,"version":0})"},
        {"ShuffleCardConfig", Default<ShuffleCardConfig>(), R"({"groups":null,"version":0})"},
        {"ShuffleGroup", Default<ShuffleGroup>(), R"({"Chars":null,"Weights":null})"},
        {"MarathonProfileData", Default<Game::MarathonProfileData>(),
         R"({"start":"0001-01-01T00:00:00","actualStart":"0001-01-01T00:00:00","isPrizeReceived":false,)"
         R"("regenCount":0,"lastCrown":-1,"bestScore":1000,"lastViewedScore":0,"playerScore":0,"rng":0,"rules":false})"},
        {"DailyGiftProfileData", Default<DailyGiftProfileData>(),
         R"({"freeGiftReceivingTime":"0001-01-01T00:00:00","rewardedGiftReceivingTime":"0001-01-01T00:00:00",)"
         R"("rewardedGiftsCounter":0})"},
        {"ProfileWheelData", Default<ProfileWheelData>(),
         R"({"seriesDate":"0001-01-01T00:00:00","spinCount":0,"shownDate":"0001-01-01T00:00:00","slotsLevels":[],)"
         R"("totalSpins":0,"totalAdSpins":0})"},
        {"ProfileStarsGiftData", Default<ProfileStarsGiftData>(),
         R"({"Index":0,"Stars":0,"WasStartShown":false})"},
        {"ExtraGoalResult", Default<ExtraGoalResult>(),
         R"({"IsSuccess":false,"HasNoGoal":true,"goalData":null,"current":0})"},
    };
    ExpectGolden(rows);
    SchemeContext::Reset();
}

}  // namespace
