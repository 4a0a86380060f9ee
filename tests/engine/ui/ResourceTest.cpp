#include <gtest/gtest.h>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/LogCapture.h"

namespace Engine {
namespace {

TEST(CanvasScalerTest, MatchesWidthOrHeightOnALogScale) {
    CanvasScaler scaler;
    scaler.SetReferenceResolution({720, 1280});
    struct Case {
        Vector2 screen;
        float match;
        float scale;
    };
    for (Case c : {Case{{1080, 1920}, 0, 1.5f}, Case{{1080, 1920}, 1, 1.5f}, Case{{1080, 2400}, 0, 1.5f},
                   Case{{1080, 2400}, 1, 1.875f}, Case{{360, 2560}, 0.5f, 1.0f}}) {
        scaler.SetMatchWidthOrHeight(c.match);
        EXPECT_FLOAT_EQ(scaler.ScaleFor(c.screen), c.scale)
            << c.screen.x << "x" << c.screen.y << " " << c.match;
    }
}

using MissingResourceTest = UiTestScene;

TEST_F(MissingResourceTest, MissingSpritesAndFontsDrawNothingAndLogOnce) {
    Sprites::Reset();
    TestSupport::LogCapture log;
    Image* image = PlaceImage("Icon", canvas_, 0, 0, 10, 10);
    image->SetSprite("UI/no_such_picture");
    image->SetSprite("UI/no_such_picture");
    EXPECT_EQ(image->GetSprite(), nullptr);
    Text* text = Place("Label", canvas_, 0, 0, 100, 30)->AddComponent<Text>();
    text->SetFont("fonts/no_such_font");
    text->SetFont("fonts/no_such_font");
    text->SetText("ничего");
    EXPECT_TRUE(text->Mesh().Empty());
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Resource UI/no_such_picture not found!"));
    // A path that would leave the assets folder finds nothing either.
    image->SetSprite("../assets/fonts/DejaVuSans");
    EXPECT_EQ(image->GetSprite(), nullptr);
    Sprites::Reset();
}

TEST(EmojiTest, IconsAreColourSpritesFromTheEmojiFont) {
    std::shared_ptr<Sprite> coins = Sprites::Emoji("\xF0\x9F\x92\xB0");  // money bag
    ASSERT_TRUE(coins);
    EXPECT_EQ(Sprites::Emoji("\xF0\x9F\x92\xB0"), coins);
    const Texture& texture = *coins->GetTexture();
    EXPECT_GE(texture.Height(), 100);
    // Colour glyphs: some opaque pixel is far from grey.
    bool coloured = false;
    for (const Color32& p : texture.Pixels())
        coloured = coloured || (p.a > 200 && p.r > p.b + 100);
    EXPECT_TRUE(coloured);
}

}  // namespace
}  // namespace Engine
