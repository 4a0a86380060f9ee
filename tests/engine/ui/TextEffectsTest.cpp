#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"

namespace Engine {
namespace {

class TextEffectsTest : public UiTestScene {
protected:
    struct Quad {
        int page;
        float x0, y0, x1, y1;
        Color32 color;
    };
    // The mesh as its quads (two triangles each), in draw order.
    static std::vector<Quad> Quads(Text& text) {
        std::vector<Quad> quads;
        const auto& v = text.Mesh().Vertices();
        for (std::size_t i = 0; i + 5 < v.size(); i += 6) {
            Quad q{v[i].page, v[i].x, v[i].y, v[i].x, v[i].y, v[i].color};
            for (std::size_t k = i; k < i + 6; ++k) {
                q.x0 = std::min(q.x0, v[k].x);
                q.y0 = std::min(q.y0, v[k].y);
                q.x1 = std::max(q.x1, v[k].x);
                q.y1 = std::max(q.y1, v[k].y);
            }
            quads.push_back(q);
        }
        return quads;
    }
};

TEST_F(TextEffectsTest, OutlineAndShadowAreDrawnBehindTheGlyphs) {
    Text* text = Place("Label", canvas_, 0, 0, 300, 60)->AddComponent<Text>();
    text->SetText("Счёт");
    text->SetFontSize(30);
    text->SetColor({1, 1, 1, 0.5f});
    std::vector<Quad> plain = Quads(*text);
    ASSERT_EQ(plain.size(), 1u);
    text->SetOutline(TextOutline{Color::FromRgb(0xC77C0E), 3});
    text->SetShadow(TextShadow{Color::Black().WithAlpha(0.5f), {2, -4}});
    std::vector<Quad> quads = Quads(*text);
    ASSERT_EQ(quads.size(), 4u);
    // Back to front: the shadow of the outline and of the glyphs, the outline, the glyphs.
    EXPECT_EQ(quads[0].page, 1);
    EXPECT_EQ(quads[1].page, 0);
    EXPECT_EQ(quads[2].page, 1);
    EXPECT_EQ(quads[3].page, 0);
    const Quad& glyphs = plain[0];
    EXPECT_FLOAT_EQ(quads[3].x0, glyphs.x0);
    EXPECT_FLOAT_EQ(quads[2].x0, glyphs.x0 - 3);
    EXPECT_FLOAT_EQ(quads[2].y1, glyphs.y1 + 3);
    EXPECT_FLOAT_EQ(quads[0].x0, glyphs.x0 - 3 + 2);
    EXPECT_FLOAT_EQ(quads[1].y0, glyphs.y0 - 4);
    // The effects fade with the text.
    EXPECT_EQ(quads[2].color, (Color32{0xC7, 0x7C, 0x0E, 128}));
    EXPECT_EQ(quads[1].color, (Color32{0, 0, 0, 64}));
    EXPECT_EQ(quads[3].color, (Color32{255, 255, 255, 128}));
    // The outline page draws the same line as an outline.
    EXPECT_EQ(text->Page(1).text, "Счёт");
    EXPECT_FLOAT_EQ(text->Page(1).outline, 3);
    EXPECT_FLOAT_EQ(text->Page(0).outline, 0);
    text->SetOutline(std::nullopt);
    text->SetShadow(std::nullopt);
    EXPECT_EQ(Quads(*text).size(), 1u);
}

TEST_F(TextEffectsTest, EachLineHasItsOwnPair) {
    Text* text = Place("Label", canvas_, 0, 0, 300, 200)->AddComponent<Text>();
    text->SetText("один\nдва");
    text->SetOutline(TextOutline{});
    std::vector<Quad> quads = Quads(*text);
    ASSERT_EQ(quads.size(), 4u);
    EXPECT_EQ(quads[0].page, 1);
    EXPECT_EQ(quads[1].page, 3);
    EXPECT_EQ(quads[2].page, 0);
    EXPECT_EQ(quads[3].page, 2);
    EXPECT_EQ(text->Page(3).text, "два");
    EXPECT_EQ(text->Page(4).font, nullptr);
}

}  // namespace
}  // namespace Engine
