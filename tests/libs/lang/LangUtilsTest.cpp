#include "libs/lang/LangUtils.h"

#include <gtest/gtest.h>

#include "tests/libs/lang/LangFixture.h"

namespace {

using LangTests::Table;
using LangTests::Values;

using VardixGames::Lang::Lang;
using VardixGames::Lang::LangUtils;
using VardixGames::Lang::LangValues;

class LangUtilsTest : public LangTests::LangFixture {
protected:
    LangUtilsTest() {
        LangTable table = Units();
        table["#timer"] = "|countdown:r2:seconds|";
        table["#timer_bad"] = "|countdown|";
        Lang::LoadLanguage("test", table);
    }
    using LangTable = VardixGames::Lang::LangTable;
};

TEST_F(LangUtilsTest, UnitForms) {
    struct Case {
        std::int64_t seconds;
        std::string_view format;
        const char* text;
    };
    const std::string_view latinR2c = "r2c";
    const Case cases[] = {
        {0, LangUtils::TwoParts, "0m 0s"},
        {1, LangUtils::TwoParts, "0m 2s"},
        {59, LangUtils::TwoParts, "1m 0s"},
        {3599, LangUtils::TwoParts, "1h 0m"},
        {86398, LangUtils::TwoParts, "23h 59m"},
        {86399, LangUtils::TwoParts, "1d 0h"},
        {-5, LangUtils::TwoParts, "0m 0s"},
        {3725, LangUtils::TwoPartsWithSpace, "1 h 2 m"},
        {125, LangUtils::ThreeParts, "0h 2m 6s"},
        {125, LangUtils::ThreePartsWithSpace, "0 h 2 m 6 s"},
        {90061, LangUtils::ThreeParts, "1d 1H 1m"},
        {125, latinR2c, "0h 2m 6s"},
        {125, "", "0h 2m 6s"},
        // The count is 32 bits: one past the largest wraps to the smallest.
        {2147483647, LangUtils::TwoParts, "-14m -8s"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LangUtils::GetReadableCountdown(c.seconds, c.format), c.text)
            << c.seconds << " " << c.format;
}

TEST_F(LangUtilsTest, ClockForm) {
    struct Case {
        std::int64_t seconds;
        const char* text;
    };
    const Case cases[] = {{0, "00:00"}, {65, "01:05"}, {3600, "01:00"}, {90000, "01:01"}, {360000, "04:04"}};
    for (const Case& c : cases)
        EXPECT_EQ(LangUtils::GetReadableCountdown(c.seconds, LangUtils::TwoPartsWithColon), c.text)
            << c.seconds;
    EXPECT_EQ(LangUtils::GetReadableCountdown(Engine::TimeSpan(0, 5, 9)), "05:09");
}

TEST_F(LangUtilsTest, CountdownBlocks) {
    EXPECT_EQ(Lang::Translate("#timer", Values({{"seconds", 3599}})), "1h 0m");
    EXPECT_EQ(Lang::Translate("#timer", Values({})), "0m 0s");
    EXPECT_EQ(Lang::Translate("#timer", Values({{"seconds", "12"}})), "0m 0s");
    EXPECT_EQ(Lang::Translate("#timer_bad", Values({})), "0h 0m 0s");
}

}  // namespace
