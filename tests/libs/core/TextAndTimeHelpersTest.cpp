#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "libs/core/ColorUtils.h"
#include "libs/core/StringExtensions.h"
#include "libs/core/StringUtils.h"
#include "libs/core/TimeExtensions.h"
#include "libs/core/VectorExtensions.h"

namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;
using VardixGames::Core::StringExtensions;
using VardixGames::Core::StringUtils;
using VardixGames::Core::TimeExtensions;

TEST(StringUtils, GroupsDigitsWithSpaces) {
    EXPECT_EQ(StringUtils::ToDelimiterString(1234567), "1 234 567");
    EXPECT_EQ(StringUtils::ToDelimiterString(999), "999");
    EXPECT_EQ(StringUtils::ToDelimiterString(-1234), "-1 234");
    EXPECT_EQ(StringUtils::ToDelimiterString(0), "0");
    EXPECT_EQ(StringUtils::ToDelimiterString(-2147483647 - 1), "-2 147 483 648");
}

TEST(StringUtils, TryParseInt32ReadsAsTheFrameworkDoes) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> number;
        bool overflow;
    };
    for (const Case& c : std::vector<Case>{{"42", 42, false},
                                           {" \t+7\r\n", 7, false},
                                           {"-2147483648", -2147483647 - 1, false},
                                           {"2147483647", 2147483647, false},
                                           {"2147483648", std::nullopt, true},
                                           {"-99999999999", std::nullopt, true},
                                           {"99999999999x", std::nullopt, false},
                                           {"+-5", std::nullopt, false},
                                           {"1 2", std::nullopt, false},
                                           {"+", std::nullopt, false},
                                           {"", std::nullopt, false}}) {
        SCOPED_TRACE(c.text);
        bool overflow = !c.overflow;
        EXPECT_EQ(StringUtils::TryParseInt32(c.text, &overflow), c.number);
        EXPECT_EQ(overflow, c.overflow);
    }
}

TEST(StringUtils, SplitKeepsEmptyPieces) {
    using Pieces = std::vector<std::string>;
    EXPECT_EQ(StringUtils::Split("a||b", "|"), (Pieces{"a", "", "b"}));
    EXPECT_EQ(StringUtils::Split("|a|", "|"), (Pieces{"", "a", ""}));
    EXPECT_EQ(StringUtils::Split("", "|"), (Pieces{""}));
    EXPECT_EQ(StringUtils::Split("x:$:y:$::$:", ":$:"), (Pieces{"x", "y", "", ""}));
}

TEST(StringUtils, FirstCharToUpper) {
    EXPECT_EQ(StringUtils::FirstCharToUpper(""), "");
    EXPECT_EQ(StringUtils::FirstCharToUpper("r"), "R");
    EXPECT_EQ(StringUtils::FirstCharToUpper("ru"), "Ru");
    EXPECT_EQ(StringUtils::FirstCharToUpper("ёлка"), "Ёлка");
}

TEST(StringUtils, PlayerNameRules) {
    EXPECT_EQ(StringUtils::ClearPlayerNameInput("аб__вг!!"), "аб_вг");
    EXPECT_EQ(StringUtils::ClearPlayerNameInput("abcdefghijklmnopqrst"), "abcdefghijklmnop");
    EXPECT_EQ(StringUtils::ClearPlayerNameInput("Ёж <script>_1"), "Ёжscript_1");
    EXPECT_EQ(StringUtils::ClearPlayerNameInput("a-b--c", 16, "-"), "a-b-c");
    EXPECT_FALSE(StringUtils::IsPlayerNameCorrect("a"));
    EXPECT_FALSE(StringUtils::IsPlayerNameCorrect("!!"));
    EXPECT_FALSE(StringUtils::IsPlayerNameCorrect(std::nullopt));
    EXPECT_TRUE(StringUtils::IsPlayerNameCorrect("!Ё"));
    EXPECT_TRUE(StringUtils::IsPlayerNameCorrect("__"));
}

TEST(StringUtils, PasswordsUseTheAlphabet) {
    const std::string alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890";
    std::string password = StringUtils::CreatePassword(8);
    ASSERT_EQ(password.size(), 8u);
    for (char c : password)
        EXPECT_NE(alphabet.find(c), std::string::npos);
    EXPECT_EQ(StringUtils::CreatePassword(0), "");
    EXPECT_EQ(StringUtils::CreatePassword(-3), "");
}

TEST(StringExtensions, SnakeAndCamel) {
    EXPECT_EQ(StringExtensions::ToSnakeCase("LevelWinScore"), "level_win_score");
    EXPECT_EQ(StringExtensions::ToSnakeCase("A"), "a");
    EXPECT_EQ(StringExtensions::FromSnakeToCamel("level_win_score"), "levelWinScore");
    EXPECT_EQ(StringExtensions::FromSnakeToCamel("__LEVEL__win"), "levelWin");
    EXPECT_EQ(StringExtensions::FromSnakeToTitle("level_win_score"), "LevelWinScore");
}

TEST(TimeExtensions, UnixTimeAndDayBoundaries) {
    EXPECT_EQ(TimeExtensions::ToUnixTimestamp(DateTime(1970, 1, 1, 0, 0, 1, 900, DateTimeKind::Utc)), 1);
    EXPECT_EQ(TimeExtensions::ToUnixTimestamp(DateTime(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc)), 0);
    EXPECT_EQ(TimeExtensions::ToUnixMilliseconds(DateTime(2024, 1, 1, 0, 0, 0, 5, DateTimeKind::Utc)),
              1704067200005);
    EXPECT_EQ(TimeExtensions::SecondsToDateTime(1704067200), DateTime(2024, 1, 1, DateTimeKind::Utc));
    EXPECT_EQ(TimeExtensions::MillisecondsToDateTime(1704067200005).Millisecond(), 5);
    DateTime t(2024, 3, 15, 13, 45, 30, 250, DateTimeKind::Utc);
    EXPECT_EQ(TimeExtensions::TruncateMilliseconds(t), DateTime(2024, 3, 15, 13, 45, 30, DateTimeKind::Utc));
    EXPECT_EQ(TimeExtensions::StartOfDay(t), DateTime(2024, 3, 15, DateTimeKind::Utc));
    EXPECT_EQ(TimeExtensions::FirstDayOfMonth(t), DateTime(2024, 3, 1, DateTimeKind::Utc));
    EXPECT_EQ(TimeExtensions::FirstDayOfMonth(t).Kind(), DateTimeKind::Utc);
}

TEST(ColorAndVectors, PackedColoursAndRotation) {
    EXPECT_EQ(VardixGames::Core::ColorUtils::NumberToRGB(0x252037), (Engine::Color32{0x25, 0x20, 0x37, 255}));
    EXPECT_EQ(VardixGames::Core::ColorUtils::NumberToRGBA(0x80252037),
              (Engine::Color32{0x25, 0x20, 0x37, 0x80}));
    Engine::Vector2 turned = VardixGames::Core::VectorExtensions::Rotate2D({1, 0}, 90);
    EXPECT_NEAR(turned.x, 0.0f, 1e-6f);
    EXPECT_NEAR(turned.y, 1.0f, 1e-6f);
    EXPECT_EQ(VardixGames::Core::VectorExtensions::QuadDistance({1, 1}, {4, 5}), 25.0f);
}

}  // namespace
