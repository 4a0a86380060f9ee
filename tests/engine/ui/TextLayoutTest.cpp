#include "engine/ui/TextLayout.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/ui/Font.h"

namespace Engine {
namespace {

class TextLayoutTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        font_ = Font::LoadFile(std::string(std::getenv("WC_ASSETS")) + "/fonts/DejaVuSans.ttf");
    }
    static void TearDownTestSuite() { font_.reset(); }

    TextSettings Settings(float width, float height) const {
        TextSettings s;
        s.font = font_.get();
        s.fontSize = 20;
        s.width = width;
        s.height = height;
        return s;
    }
    std::vector<std::string> Lines(const TextLayoutResult& r) const {
        std::vector<std::string> out;
        for (const auto& line : r.lines)
            out.push_back(line.text);
        return out;
    }

    static inline std::shared_ptr<Font> font_;
};

TEST_F(TextLayoutTest, WrapsAtSpacesAndBreaksOverlongWords) {
    ASSERT_TRUE(font_);
    int wordWidth = font_->TextWidth("Слово", 20);
    TextSettings s = Settings(wordWidth * 1.5f, 1000);
    EXPECT_EQ(Lines(TextLayout::Build(s, "Слово Слово\nСлово")),
              (std::vector<std::string>{"Слово", "Слово", "Слово"}));
    // A word wider than the line is cut between characters, never inside a UTF-8 sequence.
    s.width = font_->TextWidth("Сло", 20);
    EXPECT_EQ(Lines(TextLayout::Build(s, "Слово")), (std::vector<std::string>{"Сло", "во"}));
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_EQ(Lines(TextLayout::Build(s, "Слово Слово")), (std::vector<std::string>{"Слово Слово"}));
}

TEST_F(TextLayoutTest, WrappedParagraphsKeepTheirIndentation) {
    ASSERT_TRUE(font_);
    TextSettings s = Settings(static_cast<float>(font_->TextWidth("  \"coins\": 500,", 20)), 1000);
    EXPECT_EQ(Lines(TextLayout::Build(s, "{\n  \"coins\": 500,\n    \"lives\": 5 5 5 5 5 5 5\n}")),
              (std::vector<std::string>{"{", "  \"coins\": 500,", "    \"lives\": 5 5", "5 5 5 5 5", "}"}));
}

TEST_F(TextLayoutTest, AlignsLinesAndBlock) {
    TextSettings s = Settings(400, 200);
    s.alignment = TextAnchor::LowerRight;
    TextLayoutResult r = TextLayout::Build(s, "ab");
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_FLOAT_EQ(r.lines[0].x + r.lines[0].width, 400);
    EXPECT_FLOAT_EQ(r.lines[0].top + r.lineHeight, 200);
    s.alignment = TextAnchor::MiddleCenter;
    r = TextLayout::Build(s, "ab");
    EXPECT_FLOAT_EQ(r.lines[0].x, (400 - r.lines[0].width) / 2);
    EXPECT_FLOAT_EQ(r.lines[0].top, (200 - r.lineHeight) / 2);
}

TEST_F(TextLayoutTest, TruncatesLinesThatDoNotFitUnlessOverflowing) {
    int height = font_->Height(20);
    TextSettings s = Settings(1000, height * 1.5f);
    EXPECT_EQ(TextLayout::Build(s, "one\ntwo\nthree").lines.size(), 1u);
    s.verticalOverflow = VerticalWrapMode::Overflow;
    EXPECT_EQ(TextLayout::Build(s, "one\ntwo\nthree").lines.size(), 3u);
}

TEST_F(TextLayoutTest, BestFitPicksTheLargestSizeThatFits) {
    TextSettings s = Settings(200, 40);
    s.bestFit = true;
    s.bestFitMinSize = 8;
    s.bestFitMaxSize = 60;
    TextLayoutResult r = TextLayout::Build(s, "Привет");
    ASSERT_EQ(r.lines.size(), 1u);
    int size = r.fontSize;
    EXPECT_GT(size, 8);
    EXPECT_LT(size, 60);
    EXPECT_LE(font_->TextWidth("Привет", size), 200);
    EXPECT_LE(font_->Height(size), 40);
    bool nextFits = font_->TextWidth("Привет", size + 1) <= 200 && font_->Height(size + 1) <= 40;
    EXPECT_FALSE(nextFits);
}

TEST_F(TextLayoutTest, BestFitShrinksLongRussianTextsIntoTheirBox) {
    // A wrapped paragraph: every line within the width, the block within the height, and one
    // size larger no longer fits.
    const char* paragraph = "Соберите слово из карт на столе. Чем длиннее слово, тем больше очков.";
    TextSettings s = Settings(300, 90);
    s.bestFit = true;
    s.bestFitMinSize = 10;
    s.bestFitMaxSize = 40;
    auto fits = [&](const TextSettings& at) {
        TextLayoutResult r = TextLayout::Build(at, paragraph);
        std::string joined;
        for (const TextLine& line : r.lines) {
            if (line.width > at.width)
                return false;
            joined += (joined.empty() ? "" : " ") + line.text;
        }
        float bottom = r.lines.back().top + r.lineHeight;
        return joined == paragraph && bottom <= at.height + 0.5f;
    };
    TextLayoutResult fitted = TextLayout::Build(s, paragraph);
    EXPECT_GT(fitted.lines.size(), 1u);
    EXPECT_TRUE(fits(s));
    TextSettings larger = s;
    larger.bestFit = false;
    larger.verticalOverflow = VerticalWrapMode::Overflow;
    larger.fontSize = fitted.fontSize + 1;
    EXPECT_FALSE(fits(larger));

    // A one-line caption that may not wrap shrinks until its one line fits the width.
    const char* caption = "Получить ежедневный подарок";
    s = Settings(200, 60);
    s.bestFit = true;
    s.bestFitMinSize = 8;
    s.bestFitMaxSize = 40;
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    TextLayoutResult line = TextLayout::Build(s, caption);
    ASSERT_EQ(line.lines.size(), 1u);
    EXPECT_LE(font_->TextWidth(caption, line.fontSize), 200);
    EXPECT_GT(font_->TextWidth(caption, line.fontSize + 1), 200);
}

TEST_F(TextLayoutTest, PreferredSizes) {
    TextSettings s = Settings(font_->TextWidth("abcdef", 20) * 1.5f, 0);
    EXPECT_FLOAT_EQ(TextLayout::PreferredWidth(s, "ab\nabcd"), font_->TextWidth("abcd", 20));
    float twoLines = font_->LineSkip(20) + font_->Height(20);
    EXPECT_FLOAT_EQ(TextLayout::PreferredHeight(s, "abcdef abcdef"), twoLines);
}

TEST(FontTest, MissingFileGivesNoFont) {
    EXPECT_EQ(Font::LoadFile("/nonexistent/font.ttf"), nullptr);
}

}  // namespace
}  // namespace Engine
