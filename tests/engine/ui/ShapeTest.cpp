#include <gtest/gtest.h>

#include "engine/ui/RoundedRect.h"
#include "engine/ui/ShapeSprites.h"
#include "tests/engine/ui/UiTestScene.h"

namespace Engine {
namespace {

TEST(RoundedRectTest, SignedDistanceToTheOutline) {
    RoundedRect shape{{0, 0, 100, 60}, 20};
    struct Case {
        Vector2 point;
        float distance;
    };
    const Case cases[] = {
        {{50, 30}, -30},                                              // the middle: half the height inside
        {{50, 70}, 10},                                               // above a straight edge
        {{-5, 30}, 5},                                                // left of one
        {{20, 20}, -20},                                              // a corner circle's centre
        {{0, 0}, 20 * std::sqrt(2.0f) - 20},                          // the cut-off corner of the box
        {{20 - 20 / std::sqrt(2.0f), 20 - 20 / std::sqrt(2.0f)}, 0},  // on the arc
    };
    for (const Case& c : cases)
        EXPECT_NEAR(shape.SignedDistance(c.point), c.distance, 1e-4f) << c.point.x << "," << c.point.y;
    // A radius beyond half the shorter side makes a pill.
    RoundedRect pill{{0, 0, 100, 60}, 500};
    EXPECT_FLOAT_EQ(pill.CornerRadius(), 30);
    EXPECT_NEAR(pill.SignedDistance({30, 60}), 0, 1e-4f);
    EXPECT_FALSE(pill.Contains({2, 2}));
}

// Alpha of a texture pixel, rows from the top.
std::uint8_t AlphaAt(const Texture& texture, int x, int y) {
    return texture.Pixels()[static_cast<std::size_t>(y) * texture.Width() + x].a;
}

TEST(ShapeSpritesTest, RoundedRectangleIsAWhiteSlicedTextureWithSoftCorners) {
    std::shared_ptr<Sprite> sprite = ShapeSprites::RoundedRectangle(24);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(ShapeSprites::RoundedRectangle(24), sprite);  // made once
    const Texture& texture = *sprite->GetTexture();
    ASSERT_EQ(texture.Width(), 50);
    ASSERT_EQ(texture.Height(), 50);
    EXPECT_EQ(sprite->Border().left, 24);
    EXPECT_EQ(sprite->Border().top, 24);
    EXPECT_EQ(AlphaAt(texture, 0, 0), 0);
    EXPECT_EQ(AlphaAt(texture, 24, 24), 255);
    EXPECT_EQ(AlphaAt(texture, 25, 0), 255);  // the straight edge between the corners
    // Towards the corner the alpha falls from solid to clear, through partial coverage along
    // the arc (about a quarter of its 2 pi 24 pixels).
    for (int i = 1; i < 24; ++i)
        EXPECT_LE(AlphaAt(texture, i - 1, i - 1), AlphaAt(texture, i, i));
    int partial = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            partial += AlphaAt(texture, x, y) > 0 && AlphaAt(texture, x, y) < 255;
    EXPECT_GT(partial, 25);
    EXPECT_LT(partial, 60);
    // Every pixel is white: tinting gives the colour, edges blend without dark fringes.
    for (Color32 c : texture.Pixels())
        ASSERT_TRUE(c.r == 255 && c.g == 255 && c.b == 255);
}

TEST(ShapeSpritesTest, CircleCoversAboutPiRSquared) {
    std::shared_ptr<Sprite> sprite = ShapeSprites::Circle(64);
    const Texture& texture = *sprite->GetTexture();
    ASSERT_EQ(texture.Width(), 64);
    EXPECT_TRUE(sprite->Border().IsZero());
    double covered = 0;
    for (Color32 c : texture.Pixels())
        covered += c.a / 255.0;
    EXPECT_NEAR(covered, 3.14159265 * 32 * 32, 3.0);
    EXPECT_EQ(AlphaAt(texture, 0, 0), 0);
    EXPECT_EQ(AlphaAt(texture, 32, 32), 255);
    EXPECT_EQ(AlphaAt(texture, 0, 32), AlphaAt(texture, 63, 32));
}

class ImageGradientTest : public UiTestScene {};

TEST_F(ImageGradientTest, GradientShadesVerticesAcrossTheRectangle) {
    Image* image = PlaceImage("Image", canvas_, 0, 0, 100, 100);
    image->SetColor({1, 1, 1, 0.5f});
    image->SetGradient(CornerGradient::Vertical(Color::Black(), Color::White()));
    for (const UIVertex& v : image->Mesh().Vertices()) {
        std::uint8_t expected = v.y == 0 ? 0 : 255;
        EXPECT_EQ(v.color, (Color32{expected, expected, expected, 128}));
    }
    // A sliced image shades its slice lines too, so the gradient runs smoothly under the corners.
    image->SetSprite(ShapeSprites::RoundedRectangle(20));
    image->SetType(Image::Type::Sliced);
    image->SetColor(Color::White());
    image->SetGradient(CornerGradient::Horizontal(Color::Black(), Color::FromRgb(0xFF0000)));
    for (const UIVertex& v : image->Mesh().Vertices()) {
        std::uint8_t red = static_cast<std::uint8_t>(std::nearbyint(v.x / 100 * 255));
        EXPECT_EQ(v.color, (Color32{red, 0, 0, 255})) << v.x;
    }
    CornerGradient corners{Color::FromRgb(0xFF0000), Color::FromRgb(0x00FF00), Color::FromRgb(0x0000FF),
                           Color::White()};
    EXPECT_EQ(corners.At(0, 1), Color::FromRgb(0x00FF00));
    EXPECT_EQ(corners.At(1, 1), Color::FromRgb(0x0000FF));
    EXPECT_EQ(corners.At(0.5f, 0.5f), (Color{0.5f, 0.5f, 0.5f, 1}));
    image->SetGradient(std::nullopt);
    for (const UIVertex& v : image->Mesh().Vertices())
        EXPECT_EQ(v.color, (Color32{255, 255, 255, 255}));
}

}  // namespace
}  // namespace Engine
