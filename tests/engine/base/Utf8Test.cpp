#include "engine/base/Utf8.h"

#include <gtest/gtest.h>

#include "engine/base/OrderedMap.h"

namespace {

using Engine::Utf8;

TEST(Utf8, CaseMappingCoversLatinAndCyrillic) {
    EXPECT_EQ(Utf8::ToUpper("ёлка Tree"), "ЁЛКА TREE");
    EXPECT_EQ(Utf8::ToLower("ЁЖ ABC"), "ёж abc");
    EXPECT_EQ(Utf8::ToUpper("i"), "I");  // the same in every culture
    EXPECT_TRUE(Utf8::IsUpper(U'Ж'));
    EXPECT_TRUE(Utf8::IsLower(U'ж'));
    EXPECT_FALSE(Utf8::IsLetter(U'*'));
    EXPECT_TRUE(Utf8::IsLetter(U'ё'));
    EXPECT_TRUE(Utf8::IsWhiteSpace(U'\u00A0'));
}

TEST(Utf8, LengthsAndPositionsCountUtf16Units) {
    EXPECT_EQ(Utf8::Utf16Length("привет"), 6u);
    EXPECT_EQ(Utf8::Utf16Length("a\U0001F600b"), 4u);  // the emoji is a surrogate pair
    EXPECT_EQ(Utf8::Utf16Substring("привет", 1, 3), "рив");
    EXPECT_EQ(Utf8::Utf16Substring("привет", 4), "ет");
    EXPECT_EQ(Utf8::Utf16Substring("abc", 7), "");
    EXPECT_EQ(Utf8::FromUtf16(Utf8::ToUtf16("юг \U0001F600")), "юг \U0001F600");
}

TEST(Utf8, MalformedBytesBecomeReplacementCharacters) {
    const std::u32string replacement(1, U'\uFFFD');
    EXPECT_EQ(Utf8::Decode("\xff"), replacement);
    EXPECT_EQ(Utf8::Decode("\xc0\xaf"), replacement);      // overlong '/'
    EXPECT_EQ(Utf8::Decode("\xed\xa0\x80"), replacement);  // encoded surrogate
    EXPECT_EQ(Utf8::Decode("\xd0"), replacement);          // truncated sequence
    EXPECT_EQ(Utf8::Decode("a\xd0z"), U"a\uFFFDz");        // the next character survives
    EXPECT_EQ(Utf8::Encode(Utf8::Decode("Ёж")), "Ёж");
    EXPECT_EQ(Utf8::FromUtf16(u"\xD800x"), "\uFFFDx");  // lone surrogate
}

TEST(OrderedMap, EnumeratesInInsertionOrderAndReusesFreedSlots) {
    Engine::OrderedMap<std::string, int> map;
    for (const char* key : {"a", "b", "c"})
        map[key] = static_cast<int>(map.size());
    auto keys = [&map] {
        std::string out;
        for (const auto& [key, value] : map)
            out += key;
        return out;
    };
    EXPECT_EQ(keys(), "abc");
    map["a"] = 9;  // overwrite keeps the place
    EXPECT_EQ(keys(), "abc");
    EXPECT_TRUE(map.erase("b"));
    map["d"] = 3;
    EXPECT_EQ(keys(), "adc");
    map.erase("a");
    map.erase("c");
    map["x"] = 0;  // takes the slot freed last (c's)
    map["y"] = 0;  // then a's
    EXPECT_EQ(keys(), "ydx");
    EXPECT_FALSE(map.add("d", 1));
    EXPECT_EQ(map.at("d"), 3);
    EXPECT_EQ(map.size(), 3u);
    EXPECT_THROW(map.at("zz"), std::out_of_range);
}

}  // namespace
