#include "libs/json/JsonCodec.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "libs/json/JsonRecord.h"
#include "libs/json/JsonUtils.h"

namespace {

using VardixGames::Json::JsonError;
using VardixGames::Json::JsonUtils;

enum class Shade : std::int32_t { Plain = 0, Dark = 3 };

struct Inner {
    std::int32_t amount = 10;
    VARDIX_JSON_RECORD(Inner, amount)
    bool operator==(const Inner&) const = default;
};

struct Base {
    std::int32_t version = 0;
};

// Covers every member form: numbers, text, a char, an enum, nullable and created collections,
// a nested record, both map kinds, a get-only property and an inherited member written last.
struct Sample : Base {
    bool IsBig() const { return count > 100; }
    std::int32_t count = 0;
    std::int64_t stamp = 0;
    float rate = 0;
    double precise = 0;
    bool flag = false;
    std::optional<std::string> name;
    char16_t letter = 0;
    Shade shade = Shade::Plain;
    std::optional<std::vector<std::int32_t>> prices;
    std::optional<std::vector<std::int32_t>> levels = std::vector<std::int32_t>{};
    std::optional<Inner> inner;
    std::optional<Engine::OrderedMap<std::string, std::string>> chars;
    std::optional<Engine::OrderedMap<std::int32_t, std::int32_t>> weights;
    VARDIX_JSON_RECORD(Sample, IsBig, count, stamp, rate, precise, flag, name, letter, shade, prices, levels,
                       inner, chars, weights, version)
};

// The plain (not optional) forms of the types that may be null in the text.
struct Shelf {
    std::string title = "untitled";
    Inner inner{5};
    std::vector<std::string> words;
    std::vector<Inner> inners;
    std::vector<std::vector<std::int32_t>> rows;
    Engine::OrderedMap<std::string, Inner> byName;
    std::optional<std::vector<std::optional<std::string>>> maybeWords;
    VARDIX_JSON_RECORD(Shelf, title, inner, words, inners, rows, byName, maybeWords)
};

// The error that reading the text as a Sample raises; a test failure when it reads.
JsonError ErrorOf(const std::string& text) {
    try {
        JsonUtils::FromJsonString<Sample>(text);
    } catch (const JsonError& error) {
        return error;
    }
    ADD_FAILURE() << "no error";
    return JsonError("no error");
}

Sample Read(const std::string& text) {
    std::optional<Sample> sample = JsonUtils::FromJsonString<Sample>(text);
    EXPECT_TRUE(sample.has_value());
    return sample.value_or(Sample{});
}

TEST(JsonCodec, DefaultRecordWritesEveryMemberInTableOrder) {
    EXPECT_EQ(
        JsonUtils::GetJsonString(Sample{}),
        "{\"IsBig\":false,\"count\":0,\"stamp\":0,\"rate\":0,\"precise\":0,\"flag\":false,\"name\":null,"
        "\"letter\":\"\\u0000\",\"shade\":0,\"prices\":null,\"levels\":[],\"inner\":null,\"chars\":null,"
        "\"weights\":null,\"version\":0}");
}

TEST(JsonCodec, FilledRecordRoundTrips) {
    Sample sample;
    sample.count = 101;
    sample.stamp = 1700000000000;
    sample.rate = 1.15f;
    sample.precise = 0.1;
    sample.flag = true;
    sample.name = "Ёжик \"в\" тумане\n";
    sample.letter = u'Ж';
    sample.shade = static_cast<Shade>(7);  // values outside the enumeration survive
    sample.prices = std::vector<std::int32_t>{50, 100, 150};
    sample.levels.reset();
    sample.inner = Inner{3};
    sample.chars.emplace();
    sample.chars->set("ru", "АБВ");
    sample.chars->set("en", "ABC");
    sample.weights.emplace();
    sample.weights->set(3, 5);
    sample.weights->set(2, 1);
    sample.version = 4;

    std::string text = JsonUtils::GetJsonString(sample);
    EXPECT_EQ(
        text,
        "{\"IsBig\":true,\"count\":101,\"stamp\":1700000000000,\"rate\":1.15,\"precise\":0.1,\"flag\":true,"
        "\"name\":\"Ёжик \\\"в\\\" тумане\\n\",\"letter\":\"Ж\",\"shade\":7,\"prices\":[50,100,150],"
        "\"levels\":null,\"inner\":{\"amount\":3},\"chars\":{\"ru\":\"АБВ\",\"en\":\"ABC\"},"
        "\"weights\":{\"3\":5,\"2\":1},\"version\":4}");

    Sample back = Read(text);
    EXPECT_EQ(back.count, 101);
    EXPECT_EQ(back.stamp, 1700000000000);
    EXPECT_EQ(back.rate, 1.15f);
    EXPECT_EQ(back.precise, 0.1);
    EXPECT_EQ(back.name, sample.name);
    EXPECT_EQ(back.letter, u'Ж');
    EXPECT_EQ(back.shade, static_cast<Shade>(7));
    EXPECT_EQ(back.prices, sample.prices);
    EXPECT_FALSE(back.levels.has_value());
    EXPECT_EQ(back.inner, sample.inner);
    EXPECT_EQ(back.chars, sample.chars);
    EXPECT_EQ(back.weights, sample.weights);
    EXPECT_EQ(back.version, 4);
    EXPECT_EQ(JsonUtils::GetJsonString(back), text);
}

TEST(JsonCodec, FloatsTakeTheirShortestForm) {
    struct Case {
        float value;
        const char* text;
    };
    for (Case c :
         {Case{1.15f, "1.15"}, Case{10.0f, "10"}, Case{0.0f, "0"}, Case{0.35f, "0.35"}, Case{1.25f, "1.25"},
          Case{-0.5f, "-0.5"}, Case{0.1f, "0.1"}, Case{16777216.0f, "16777216"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(JsonUtils::GetJsonString(c.value), c.text);
        EXPECT_EQ(JsonUtils::FromJsonString<float>(c.text), c.value);
    }
    for (double value : {0.1, 1700000000000.0, 1e21, 5e-324, 1.7976931348623157e308, 2.5e-7, 123456.789}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(JsonUtils::FromJsonString<double>(JsonUtils::GetJsonString(value)), value);
    }
    EXPECT_EQ(JsonUtils::GetJsonString(1700000000000.0), "1700000000000");
}

TEST(JsonCodec, ReadingKeepsDefaultsSkipsUnknownKeysAndTakesTheLastDuplicate) {
    Sample empty = Read("{}");
    EXPECT_EQ(JsonUtils::GetJsonString(empty), JsonUtils::GetJsonString(Sample{}));
    ASSERT_TRUE(empty.levels.has_value());  // the constructor's list stays, absent is not null

    Sample sample = Read(
        "{\"unknown\":{\"a\":[1,[2,{\"b\":null}],\"x\"],\"c\":{}},\"count\":3,\"COUNT\":9,\"count\":5,"
        "\"IsBig\":true,\"inner\":{},\"levels\":null}");
    EXPECT_EQ(sample.count, 5);          // last occurrence wins; keys are case-sensitive
    EXPECT_FALSE(sample.IsBig());        // a get-only property is read and dropped
    EXPECT_EQ(sample.inner, Inner{10});  // an empty object gives the constructor's defaults
    EXPECT_FALSE(sample.levels.has_value());
}

// Null may stand for a string, a list, a map or a record anywhere, inside collections too: a member
// keeps its default, an element is the type's empty value, an optional one is none.
TEST(JsonCodec, NullsReadAsAbsentOrEmpty) {
    struct Case {
        const char* text;
        const char* written;
    };
    const Case cases[] = {
        {R"({"words":["a",null,"b"]})", R"("words":["a","","b"])"},
        {R"({"inners":[{"amount":1},null]})", R"("inners":[{"amount":1},{"amount":10}])"},
        {R"({"rows":[[1],null,[]]})", R"("rows":[[1],[],[]])"},
        {R"({"byName":{"x":null,"y":{"amount":2}}})", R"("byName":{"x":{"amount":10},"y":{"amount":2}})"},
        {R"({"maybeWords":[null,"a"]})", R"("maybeWords":[null,"a"])"},
        {R"({"title":null,"inner":null,"words":null,"byName":null})",
         R"({"title":"untitled","inner":{"amount":5},"words":[],)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::optional<Shelf> shelf;
        EXPECT_NO_THROW(shelf = JsonUtils::FromJsonString<Shelf>(c.text));
        ASSERT_TRUE(shelf.has_value());
        EXPECT_NE(JsonUtils::GetJsonString(*shelf).find(c.written), std::string::npos)
            << JsonUtils::GetJsonString(*shelf);
    }
}

TEST(JsonCodec, LiteralNullGivesNoRecord) {
    EXPECT_FALSE(JsonUtils::FromJsonString<Sample>("null").has_value());
    EXPECT_FALSE(JsonUtils::FromJsonString<Sample>(" null ").has_value());
    EXPECT_EQ(JsonUtils::GetJsonString(std::optional<Sample>{}), "null");
}

TEST(JsonCodec, MalformedInputGivesAClearError) {
    struct Case {
        std::string text;
        std::string message;  // a fragment of the error text
    };
    const std::vector<Case> cases = {
        {"{\"count\":true}", "in Sample.count (at Sample.count): expected an integer, got true"},
        {"{\"count\":1.5}", "Sample.count"},
        {"{\"count\":\"5\"}", "expected an integer, got a string"},
        {"{\"count\":null}", "expected an integer, got null"},
        {"{\"count\":3000000000}", "3000000000 is out of range for int32"},
        {"{\"count\":-2147483649}", "out of range for int32"},
        {"{\"stamp\":9223372036854775808}", "out of range for integer"},
        {"{\"stamp\":1e300}", "out of range for integer"},
        {"{\"rate\":1e39}", "out of range for float32"},
        {"{\"rate\":1e400}", "invalid JSON"},
        {"{\"flag\":1}", "expected true or false, got an integer"},
        {"{\"letter\":\"\"}",
         "in Sample.letter (at Sample.letter): expected a one-character string, got an empty string"},
        {"{\"letter\":65}", "expected a one-character string"},
        {"{\"letter\":\"😀\"}",
         "in Sample.letter (at Sample.letter): expected a character of one UTF-16 unit"},
        {"{\"letter\":\"\\ud83d\\ude00\"}",
         "in Sample.letter (at Sample.letter): expected a character of one"},
        {"{\"shade\":\"Dark\"}", "in Sample.shade"},
        {"{\"name\":5}", "expected a string, got an integer"},
        {"{\"prices\":{}}", "expected an array, got an object"},
        {"{\"prices\":[1,null]}", "(at Sample.prices[1]): expected an integer, got null"},
        {"{\"prices\":[1,2.5]}", "(at Sample.prices[1])"},
        {"{\"inner\":[]}", "expected an object, got an array"},
        {"{\"inner\":{\"amount\":false}}", "in Inner.amount (at Sample.inner.amount)"},
        {"{\"weights\":{\"x\":1}}", "map key \"x\" is not an int32"},
        {"{\"weights\":{\"2\":null}}", "(at Sample.weights[\"2\"]): expected an integer, got null"},
        {"{\"IsBig\":3}", "in Sample.IsBig"},
        {"[]", "expected an object, got an array"},
        {"{\"count\":", "invalid JSON"},
        {"{\"count\":1", "invalid JSON"},
        {"", "invalid JSON"},
        {"{} {}", "invalid JSON"},
        {"{\"name\":\"\xff\"}", "invalid JSON"},
        {"{'count':1}", "invalid JSON"},
        {std::string(100, '[') + std::string(100, ']'), "nesting deeper than 64 levels"},
        {"{\"unknown\":" + std::string(70, '[') + std::string(70, ']') + "}",
         "nesting deeper than 64 levels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        JsonError error = ErrorOf(c.text);
        EXPECT_NE(error.Detailed().find(c.message), std::string::npos) << error.Detailed();
    }
}

// Stored records hold e-mail addresses and ids, and error texts reach the log: what() names where
// the error is and its kind, never the input; the reason with the input is kept apart.
TEST(JsonCodec, ErrorTextsNeverQuoteTheInput) {
    struct Case {
        std::string text;
        std::string kind;
        std::string path;
    };
    const std::string secret = "jane.doe@example.com";
    const std::vector<Case> cases = {
        {"{\"name\":\"" + secret + "\",\"count\":\"" + secret, "invalid JSON", ""},
        {"{\"name\":\"" + secret + "\" \"count\":1}", "invalid JSON", ""},
        {"{\"name\":\"" + secret + "\",\"count\":" + secret + "}", "invalid JSON", ""},
        {"{\"count\":79161234567}", "out of range for int32", "Sample.count"},
        {"{\"weights\":{\"" + secret + "\":1}}", "map key is not an int32", "Sample.weights"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        JsonError error = ErrorOf(c.text);
        EXPECT_EQ(error.Kind(), c.kind);
        EXPECT_EQ(error.Path(), c.path);
        std::string logged = error.what();
        EXPECT_EQ(logged.find("jane"), std::string::npos) << logged;
        EXPECT_EQ(logged.find("7916"), std::string::npos) << logged;
        EXPECT_NE(error.Detailed().find(error.Reason()), std::string::npos);
        EXPECT_NE(error.Reason(), error.Kind());  // the reason keeps the detail for developers
    }
}

TEST(JsonCodec, WholeNumbersWrittenAsFloatsStillReadAsIntegers) {
    EXPECT_EQ(Read("{\"count\":2.0}").count, 2);
    EXPECT_EQ(Read("{\"count\":1e3}").count, 1000);
    EXPECT_EQ(Read("{\"count\":-2147483648}").count, -2147483648);
}

TEST(JsonCodec, CharTakesTheFirstCharacterOfItsString) {
    EXPECT_EQ(Read("{\"letter\":\"AB\"}").letter, u'A');
    EXPECT_EQ(Read("{\"letter\":\"Ё\"}").letter, u'Ё');
    EXPECT_EQ(Read("{\"letter\":\"\\u0416\"}").letter, u'Ж');
    EXPECT_EQ(Read("{\"letter\":\"Ж😀\"}").letter, u'Ж');
}

// A unit that is half a surrogate pair is no character: it is written as U+FFFD, which reads back.
TEST(JsonCodec, LoneSurrogatesAreWrittenAsTheReplacementCharacter) {
    for (char16_t unit : {char16_t{0xD83D}, char16_t{0xDE00}, char16_t{0xD800}, char16_t{0xDFFF}}) {
        SCOPED_TRACE(static_cast<int>(unit));
        Sample sample;
        sample.letter = unit;
        std::string text = JsonUtils::GetJsonString(sample);
        EXPECT_NE(text.find("\"letter\":\"\xEF\xBF\xBD\""), std::string::npos) << text;
        Sample back = Read(text);
        EXPECT_EQ(back.letter, u'\uFFFD');
        EXPECT_EQ(JsonUtils::GetJsonString(back), text);
        EXPECT_NO_THROW(JsonUtils::GetJsonStringPretty(sample));
    }
}

// The writer turns each broken UTF-8 sequence into U+FFFD, as the decoder does, so whatever text a
// record holds, what is written reads back; valid text, U+FFFD itself included, is kept as it is.
TEST(JsonCodec, BrokenUtf8IsWrittenAsTheReplacementCharacter) {
    struct Case {
        std::string held;
        std::string written;
    };
    const std::string fffd = "\xEF\xBF\xBD";
    const std::vector<Case> cases = {
        {"a\xff"
         "b",
         "a" + fffd + "b"},
        {"\xc0\xaf", fffd},          // an overlong form of "/"
        {"\xe2\x82z", fffd + "z"},   // a sequence cut short
        {"\xed\xa0\x80", fffd},      // an encoded surrogate
        {"\xf4\x90\x80\x80", fffd},  // beyond U+10FFFF
        {"ёж\x80", "ёж" + fffd},
        {"Ё😀" + fffd + "\"", "Ё😀" + fffd + "\\\""},  // valid text stays, escapes still apply
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        Sample sample;
        sample.name = c.held;
        sample.chars.emplace();
        sample.chars->set(c.held, c.held);
        std::string text = JsonUtils::GetJsonString(sample);
        const std::string quoted = "\"" + c.written + "\"";
        EXPECT_NE(text.find("\"name\":" + quoted), std::string::npos) << text;
        EXPECT_NE(text.find("\"chars\":{" + quoted + ":" + quoted + "}"), std::string::npos) << text;
        std::optional<Sample> back;
        EXPECT_NO_THROW(back = JsonUtils::FromJsonString<Sample>(text));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(JsonUtils::GetJsonString(*back), text);
    }
}

TEST(JsonCodec, StringsEscapeOnlyQuotesBackslashesAndControls) {
    EXPECT_EQ(JsonUtils::GetJsonString(std::string("a\"b\\c/d\te\x01 Ж\x7f")),
              "\"a\\\"b\\\\c/d\\te\\u0001 Ж\x7f\"");
}

TEST(JsonCodec, PrettyTextIndentsByTwoSpaces) {
    Sample sample;
    sample.prices = std::vector<std::int32_t>{1, 2};
    sample.inner = Inner{};
    sample.rate = 1.15f;
    std::string pretty = JsonUtils::GetJsonStringPretty(sample);
    EXPECT_EQ(
        pretty,
        "{\n  \"IsBig\": false,\n  \"count\": 0,\n  \"stamp\": 0,\n  \"rate\": 1.15,\n  \"precise\": 0,\n"
        "  \"flag\": false,\n  \"name\": null,\n  \"letter\": \"\\u0000\",\n  \"shade\": 0,\n"
        "  \"prices\": [\n    1,\n    2\n  ],\n  \"levels\": [],\n  \"inner\": {\n    \"amount\": 10\n  },\n"
        "  \"chars\": null,\n  \"weights\": null,\n  \"version\": 0\n}");
    EXPECT_EQ(JsonUtils::GetJsonString(Read(pretty)), JsonUtils::GetJsonString(sample));
    EXPECT_EQ(JsonUtils::Pretty("{\"big\":9007199254740993}"), "{\n  \"big\": 9007199254740993\n}");
}

TEST(JsonCodec, SerializeStringGivesAsciiLiterals) {
    struct Case {
        std::string in;
        std::string out;
    };
    for (const Case& c : std::vector<Case>{{"", "\"\""},
                                           {"plain 1~", "\"plain 1~\""},
                                           {"Ё", "\"\\u0401\""},
                                           {"\x7f", "\"\\u007f\""},
                                           {"\b\t\n\f\r\"\\", "\"\\b\\t\\n\\f\\r\\\"\\\\\""},
                                           {"\x01", "\"\\u0001\""},
                                           {"a\xe2\x82z", "\"a\\ufffdz\""},
                                           {"😀", "\"\\ud83d\\ude00\""}}) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(JsonUtils::SerializeString(c.in), c.out);
    }
}

}  // namespace
