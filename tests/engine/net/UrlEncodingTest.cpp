#include "engine/net/UrlEncoding.h"

#include <gtest/gtest.h>

namespace {

using Engine::UrlEncoding;

TEST(UrlEncodingTest, SegmentEncodesEverythingButUnreserved) {
    struct Case {
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"слово", "%D1%81%D0%BB%D0%BE%D0%B2%D0%BE"},
        {"ёж", "%D1%91%D0%B6"},
        {"a b/c?d#e&f=g%h+i", "a%20b%2Fc%3Fd%23e%26f%3Dg%25h%2Bi"},
        {"../etc", "..%2Fetc"},
        {"..", "%2E%2E"},
        {".", "%2E"},
        {"...", "%2E%2E%2E"},
        {"a.b", "a.b"},
        {".a.", ".a."},
        {"AZaz09-._~", "AZaz09-._~"},
        {"", ""},
        {std::string("\0\x7f\xff", 3), "%00%7F%FF"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UrlEncoding::PercentEncodeSegment(c.in), c.out) << c.in;
}

TEST(UrlEncodingTest, FormJoinsEncodedPairs) {
    EXPECT_EQ(UrlEncoding::EncodeForm({{"a b", "1&2"}, {"ключ", "="}, {"empty", ""}}),
              "a%20b=1%262&%D0%BA%D0%BB%D1%8E%D1%87=%3D&empty=");
    EXPECT_EQ(UrlEncoding::EncodeForm({}), "");
}

TEST(UrlEncodingTest, UnsafeBytesKeepTheUrlStructure) {
    EXPECT_EQ(UrlEncoding::EscapeUnsafeBytes("https://h/words/rus/кот?x=a b#f"),
              "https://h/words/rus/%D0%BA%D0%BE%D1%82?x=a%20b#f");
    EXPECT_EQ(UrlEncoding::EscapeUnsafeBytes("https://h/a\r\nHost: evil"), "https://h/a%0D%0AHost:%20evil");
}

}  // namespace
