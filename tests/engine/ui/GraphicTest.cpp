#include <gtest/gtest.h>

#include <set>

#include "engine/ui/MeshModifier.h"
#include "engine/ui/RawImage.h"
#include "tests/engine/ui/UiTestScene.h"

namespace Engine {
namespace {

class GraphicTest : public UiTestScene {
protected:
    // Distinct x or y coordinates of a mesh.
    static std::set<float> Xs(const VertexStream& m) {
        std::set<float> out;
        for (const UIVertex& v : m.Vertices())
            out.insert(v.x);
        return out;
    }
    static std::set<float> Ys(const VertexStream& m) {
        std::set<float> out;
        for (const UIVertex& v : m.Vertices())
            out.insert(v.y);
        return out;
    }
    static float Area(const VertexStream& m) {
        float area = 0;
        const auto& v = m.Vertices();
        for (std::size_t i = 0; i + 2 < v.size(); i += 3)
            area += std::fabs((v[i + 1].x - v[i].x) * (v[i + 2].y - v[i].y) -
                              (v[i + 2].x - v[i].x) * (v[i + 1].y - v[i].y)) /
                    2;
        return area;
    }
    Image* image_ = nullptr;
    void SetUp() override {
        UiTestScene::SetUp();
        image_ = PlaceImage("Image", canvas_, 0, 0, 100, 50);
        image_->Transform().SetPivot({0, 0});
    }
};

TEST_F(GraphicTest, FilledImagesCoverTheirFraction) {
    image_->SetType(Image::Type::Filled);
    struct Case {
        Image::FillMethod method;
        int origin;
        float amount;
        float area;
    };
    for (Case c :
         {Case{Image::FillMethod::Horizontal, 0, 0.25f, 1250},
          Case{Image::FillMethod::Vertical, 1, 0.5f, 2500}, Case{Image::FillMethod::Radial360, 0, 0.5f, 2500},
          Case{Image::FillMethod::Radial360, 2, 0.25f, 1250}, Case{Image::FillMethod::Radial180, 0, 1, 5000},
          Case{Image::FillMethod::Radial90, 0, 0, 0}}) {
        image_->SetFillMethod(c.method);
        image_->SetFillOrigin(c.origin);
        image_->SetFillAmount(c.amount);
        EXPECT_NEAR(Area(image_->Mesh()), c.area, 0.5f) << static_cast<int>(c.method) << " " << c.amount;
    }
    image_->SetFillMethod(Image::FillMethod::Horizontal);
    image_->SetFillOrigin(1);
    image_->SetFillAmount(0.25f);
    EXPECT_EQ(Xs(image_->Mesh()), (std::set<float>{75, 100}));
}

TEST_F(GraphicTest, SlicedImageKeepsItsBordersAndShrinksThemWhenTooSmall) {
    auto texture = Texture::Solid({255, 255, 255, 255}, 40, 40);
    image_->SetSprite(
        std::make_shared<Sprite>(texture, SpriteRect{0, 0, 40, 40}, SpriteBorder{10, 10, 10, 10}));
    image_->SetType(Image::Type::Sliced);
    EXPECT_EQ(Xs(image_->Mesh()), (std::set<float>{0, 10, 90, 100}));
    EXPECT_EQ(Ys(image_->Mesh()), (std::set<float>{0, 10, 40, 50}));
    EXPECT_EQ(image_->Mesh().Size(), 9u * 6u);
    // Corners keep their texture coordinates: a quarter of the sprite on each side.
    std::set<float> us;
    for (const UIVertex& v : image_->Mesh().Vertices())
        us.insert(v.u);
    EXPECT_EQ(us, (std::set<float>{0, 0.25f, 0.75f, 1}));
    image_->Transform().SetSizeDelta({10, 50});
    EXPECT_EQ(Xs(image_->Mesh()), (std::set<float>{0, 5, 10}));
    image_->SetFillCenter(false);
    image_->Transform().SetSizeDelta({100, 50});
    EXPECT_EQ(image_->Mesh().Size(), 8u * 6u);
}

class Shift : public MeshModifier {
public:
    void ModifyMesh(VertexStream& stream) override {
        for (UIVertex& v : stream.Vertices())
            v.x += offset;
    }
    float offset = 1000;
};

TEST_F(GraphicTest, MeshModifiersRunOnRebuildOnly) {
    int builds = image_->RebuildCount();
    image_->Mesh();
    image_->Mesh();
    EXPECT_EQ(image_->RebuildCount(), builds + 1);
    Shift* shift = image_->Object().AddComponent<Shift>();
    EXPECT_EQ(*Xs(image_->Mesh()).begin(), 1000);
    shift->SetEnabled(false);
    EXPECT_EQ(*Xs(image_->Mesh()).begin(), 0);
}

TEST_F(GraphicTest, RepeatingRawImageTilesItsTexture) {
    RawImage* raw = Place("Raw", canvas_, 0, 0, 100, 100)->AddComponent<RawImage>();
    raw->Transform().SetPivot({0, 0});
    auto texture = Texture::Solid({255, 0, 0, 255}, 4, 4);
    raw->SetTexture(texture);
    raw->SetUvRect({0.5f, 0, 2, 1});
    EXPECT_EQ(raw->Mesh().Size(), 6u);  // clamped without repeat
    texture->SetWrap(TextureWrap::Repeat);
    raw->SetVerticesDirty();
    EXPECT_EQ(Xs(raw->Mesh()), (std::set<float>{0, 25, 75, 100}));
    for (const UIVertex& v : raw->Mesh().Vertices()) {
        EXPECT_GE(v.u, 0);
        EXPECT_LE(v.u, 1);
    }
}

}  // namespace
}  // namespace Engine
