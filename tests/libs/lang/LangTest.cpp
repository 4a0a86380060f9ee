#include "libs/lang/Lang.h"

#include <gtest/gtest.h>

#include "tests/libs/lang/LangFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using LangTests::Table;
using LangTests::Values;

using VardixGames::Lang::ILangBlockParser;
using VardixGames::Lang::Lang;
using VardixGames::Lang::LangKey;
using VardixGames::Lang::LangTable;
using VardixGames::Lang::LangValue;
using VardixGames::Lang::LangValues;

class LangTest : public LangTests::LangFixture {
protected:
    LangTest() {
        Lang::LoadLanguage("test", Table({
                                       {"#ru_cards", "|key:n| |ru_plural:n:карта:карты:карт|"},
                                       {"#en_cards", "|key:n| |en_plural:n:card:cards|"},
                                       {"#star", "|ru_incline:звезда:звезды:звезде:звезду:звездой:звезде|"},
                                       {"#wrap", "[|key:inner|]"},
                                       {"#wrap_count", "[|key:inner:count:5|]"},
                                       {"#inner", "|key:count| |en_plural:count:day:days|"},
                                       {"#odd", "a|b"},
                                       {"#unknown", "x|nope:1|y"},
                                       {"#self", "<|key:me:me:#self|>"},
                                   }));
    }
};

TEST_F(LangTest, FillsBlocksOnlyWhenValuesAreGiven) {
    EXPECT_EQ(Lang::Translate("#ru_cards"), "|key:n| |ru_plural:n:карта:карты:карт|");
    // No number counts as 1, and the key block without its value stays.
    EXPECT_EQ(Lang::Translate("#ru_cards", Values({})), "|key:n| карта");
    EXPECT_EQ(Lang::Translate("#missing", Values({})), "#missing");
}

TEST_F(LangTest, RussianPluralForms) {
    struct Case {
        std::int64_t n;
        const char* form;
    };
    // Remainders keep the sign, so no negative number takes ONE or FEW.
    const Case cases[] = {{1, "карта"},  {21, "карта"}, {101, "карта"}, {2, "карты"},  {3, "карты"},
                          {4, "карты"},  {22, "карты"}, {104, "карты"}, {0, "карт"},   {5, "карт"},
                          {11, "карт"},  {12, "карт"},  {14, "карт"},   {15, "карт"},  {111, "карт"},
                          {112, "карт"}, {-1, "карт"},  {-2, "карт"},   {-11, "карт"}, {-5, "карт"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Lang::Translate("#ru_cards", Values({{"n", c.n}})), std::to_string(c.n) + " " + c.form)
            << c.n;
    }
    // The number is read from the value's text form.
    EXPECT_EQ(Lang::Translate("#ru_cards", Values({{"n", " 22 "}})), " 22  карты");
}

TEST_F(LangTest, EnglishPluralForms) {
    EXPECT_EQ(Lang::Translate("#en_cards", Values({{"n", 0}})), "0 cards");
    EXPECT_EQ(Lang::Translate("#en_cards", Values({{"n", 1}})), "1 card");
    EXPECT_EQ(Lang::Translate("#en_cards", Values({{"n", 2}})), "2 cards");
    EXPECT_EQ(Lang::Translate("#en_cards", Values({})), "|key:n| card");
}

TEST_F(LangTest, RussianCaseComesFromTheValueNamedCase) {
    struct Case {
        LangValue grammaticalCase;
        const char* form;
    };
    const Case cases[] = {{"V", "звезду"}, {"r", "звезды"}, {"d", "звезде"}, {"t", "звездой"},
                          {"p", "звезде"}, {"i", "звезда"}, {"x", "звезда"}, {LangValue(), "звезда"}};
    for (const Case& c : cases)
        EXPECT_EQ(Lang::Translate("#star", Values({{"case", c.grammaticalCase}})), c.form);
    EXPECT_EQ(Lang::Translate("#star", Values({})), "звезда");
}

TEST_F(LangTest, KeyBlockInsertsValuesAndTranslatesKeys) {
    LangKey inner = LangKey::Create("#inner").Add("count", 1);
    EXPECT_EQ(Lang::Translate("#wrap", Values({{"inner", inner}})), "[1 day]");
    // The block's own pair wins over the key's value of that name, and arrives as a string.
    EXPECT_EQ(Lang::Translate("#wrap_count", Values({{"inner", inner}})), "[5 days]");
    // A "#" text is a key too; with nested pairs its blocks are filled.
    EXPECT_EQ(Lang::Translate("#wrap_count", Values({{"inner", "#inner"}})), "[5 days]");
    EXPECT_EQ(Lang::Translate("#wrap", Values({{"inner", "#inner"}})),
              "[|key:count| |en_plural:count:day:days|]");
    EXPECT_EQ(Lang::Translate("#wrap", Values({{"inner", "plain"}})), "[plain]");
    EXPECT_EQ(Lang::Translate("#wrap", Values({{"inner", 42}})), "[42]");
    EXPECT_EQ(Lang::Translate("#wrap", Values({{"inner", true}})), "[True]");
    EXPECT_EQ(Lang::Translate("#wrap", Values({{"other", 1}})), "[|key:inner|]");
}

TEST_F(LangTest, TranslatingAKeyMergesAdditionalValuesOverItsOwn) {
    LangKey key = LangKey::Create("#en_cards").Add("n", 1);
    EXPECT_EQ(Lang::Translate(key), "1 card");
    EXPECT_EQ(Lang::Translate(key, Values({{"n", 3}})), "3 cards");
    EXPECT_EQ(Lang::Translate(key), "1 card");  // the key's own values are untouched

    auto shared = std::make_shared<LangValues>();
    LangKey sharing = LangKey::Create("#en_cards", shared);
    (*shared)["n"] = 7;
    EXPECT_EQ(Lang::Translate(sharing), "7 cards");
}

TEST_F(LangTest, UnknownBlocksKeepTheirBars) {
    EXPECT_EQ(Lang::Translate("#unknown", Values({})), "x|nope:1|y");
    EXPECT_EQ(Lang::Translate("#odd", Values({})), "a|b|");
}

TEST_F(LangTest, TheFirstParserOfANameStays) {
    struct Shout : ILangBlockParser {
        std::string GetName() const override { return "en_plural"; }
        std::string ParseBlock(const std::string&, const std::vector<std::string>&,
                               const LangValues&) const override {
            return "SHOUT";
        }
    };
    Lang::RegisterParser(std::make_unique<Shout>());
    EXPECT_EQ(Lang::Translate("#en_cards", Values({{"n", 2}})), "2 cards");
}

TEST_F(LangTest, AKeyLeadingBackToItselfStopsWithAnError) {
    TestSupport::LogCapture log;
    const std::string text = Lang::Translate("#self", Values({{"me", "#self"}}));
    EXPECT_TRUE(text.starts_with("<<<"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "#self"));
}

TEST_F(LangTest, GetRawLeavesBlocksAndShowsMissingKeys) {
    EXPECT_EQ(Lang::GetRaw("#en_cards"), "|key:n| |en_plural:n:card:cards|");
    EXPECT_EQ(Lang::GetRaw("#nothing"), "#nothing");
}

class LangLoadingTest : public LangTests::LangFixture {};

TEST_F(LangLoadingTest, TheFirstTranslationLoadsTheCurrentLanguage) {
    Lang::Reset();
    int fired = 0;
    Lang::onLanguageChanged.Add([&] { ++fired; });
    EXPECT_EQ(Lang::GetCode(), "en");
    EXPECT_EQ(Lang::Translate("#timer_letters", Values({{"seconds", 59}})), "1m 0s");
    EXPECT_EQ(fired, 1);
    Lang::Translate("#timer_d");
    EXPECT_EQ(fired, 1);
}

TEST_F(LangLoadingTest, ShippedRussianTableFillsItsBlocks) {
    Lang::LoadLanguage("ru");
    EXPECT_EQ(Lang::GetCode(), "ru");
    EXPECT_EQ(Lang::Translate("#stars_gift_tooltip", Values({{"value", 5}})), "Ещё 5 звёзд до подарка");
    EXPECT_EQ(Lang::Translate("#timer_dots", Values({{"seconds", 65}})), "01:05");
}

TEST_F(LangLoadingTest, AMissingTableLoadsEmptyOnceAndShowsKeys) {
    TestSupport::LogCapture log;
    int fired = 0;
    std::string seen;
    // A listener that translates, as every text on screen does.
    Lang::onLanguageChanged.Add([&] {
        ++fired;
        seen = Lang::Translate("#default_ok_btn");
    });
    Lang::LoadLanguage("xx");
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(seen, "#default_ok_btn");
    EXPECT_EQ(Lang::Translate("#level_win_score", Values({{"score", 3}})), "#level_win_score");
    Lang::RefreshDictionary();
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2);  // the load and the refresh
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Lang/xx"));
}

}  // namespace
