#include <gtest/gtest.h>

#include <regex>

#include "libs/yookassa/YookassaForm.h"

namespace {

using Yookassa::YookassaForm;

TEST(YookassaHookPatternTest, MatchesExactlyTheReturnAddressWithOrWithoutOneSlash) {
    struct Case {
        const char* returnUrl;
        const char* expected;
    };
    const Case cases[] = {
        {"https://pay.example.com/done", R"(^https\:\/\/pay\.example\.com\/done($|\/$))"},
        {"https://pay.example.com/done/", R"(^https\:\/\/pay\.example\.com\/done\/($|\/$))"},
        {"https://x.ru/r?a=1&b=(2)", R"(^https\:\/\/x\.ru\/r\?a\=1\&b\=\(2\)($|\/$))"},
        {"https://x.ru/[a]+b", R"(^https\:\/\/x\.ru\/\[a\]\+b($|\/$))"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.returnUrl);
        const std::string pattern = YookassaForm::HookPattern(c.returnUrl);
        EXPECT_EQ(pattern, c.expected);
        const std::regex hook(pattern);
        const std::string url = c.returnUrl;
        EXPECT_TRUE(std::regex_search(url, hook));
        EXPECT_TRUE(std::regex_search(url + "/", hook));
        EXPECT_FALSE(std::regex_search(url + "?paid=1", hook));
        EXPECT_FALSE(std::regex_search(url + "//", hook));
        EXPECT_FALSE(std::regex_search("https://evil.example/?r=" + url, hook));
    }
}

TEST(YookassaMarginsTest, TheViewCoversTheBoundingBoxRoundedHalfToEven) {
    struct Case {
        std::array<Engine::Vector2, 4> corners;
        YookassaForm::Margins expected;
    };
    const Case cases[] = {
        {{{{10, 20}, {10, 900}, {530, 900}, {530, 20}}}, {10, 60, 10, 20}},
        {{{{10.5f, 20.5f}, {10.5f, 899.5f}, {529.5f, 899.5f}, {529.5f, 20.5f}}}, {10, 60, 10, 20}},
        {{{{11.5f, 21.5f}, {11.5f, 898.5f}, {528.5f, 898.5f}, {528.5f, 21.5f}}}, {12, 62, 12, 22}},
        // A turned rectangle: the box of its corners, in any order.
        {{{{530, 900}, {10, 20}, {530, 20}, {10, 900}}}, {10, 60, 10, 20}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(YookassaForm::MarginsFor(c.corners, {540, 960}), c.expected);
}

}  // namespace
