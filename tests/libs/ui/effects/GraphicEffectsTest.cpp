#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "libs/ui/effects/CanvasAutoscaler.h"
#include "libs/ui/effects/GradientGraphic.h"
#include "libs/ui/effects/SoftShadow.h"
#include "libs/ui/effects/UVMover.h"
#include "tests/libs/ui/support/WidgetFrame.h"

namespace VardixGames::UI {
namespace {

using Engine::Color;
using Engine::Color32;
using Engine::GameObject;
using Engine::UIVertex;

class GraphicEffectsTest : public ::testing::Test {
protected:
    // A white 100 x 50 image centred on its object.
    Engine::Image* MakeImage() {
        GameObject* object = GameObject::Create("Picture");
        object->Transform().SetSizeDelta({100, 50});
        return object->AddComponent<Engine::Image>();
    }

    TestSupport::FrameDriver& driver() { return frame.Driver(); }
    TestSupport::WidgetFrame frame;
};

TEST_F(GraphicEffectsTest, ASoftShadowStacksFaintCopiesUnderTheGraphic) {
    Engine::Image* image = MakeImage();
    std::vector<UIVertex> own = image->Mesh().Vertices();
    auto* shadow = image->Object().AddComponent<SoftShadow>();
    shadow->EffectDistance({10, -10});
    shadow->ShadowSpread({100, 100});
    const std::vector<UIVertex>& mesh = image->Mesh().Vertices();
    std::size_t v = own.size();
    ASSERT_EQ(mesh.size(), 6 * v);
    EXPECT_TRUE(std::equal(own.begin(), own.end(), mesh.end() - static_cast<long>(v)))
        << "the graphic draws last";
    for (std::size_t k = 0; k < 5 * v; ++k)
        EXPECT_EQ(mesh[k].color, (Color32{0, 0, 0, 25})) << "alpha byte 128 over five copies";
    EXPECT_EQ(mesh[0].x, own[0].x) << "the first copy lies under the graphic";
    // The last copy, m = 0.8: grown by 0.8 % per unit of spread and moved 0.8 of the distance.
    const UIVertex& far = mesh[4 * v];
    EXPECT_FLOAT_EQ(far.x, own[0].x * 1.8f + 8);
    EXPECT_FLOAT_EQ(far.y, own[0].y * 1.8f - 8);
    EXPECT_EQ(far.u, own[0].u);
}

TEST_F(GraphicEffectsTest, OneIterationIsOneCopyExactlyUnderTheGraphic) {
    Engine::Image* image = MakeImage();
    std::vector<UIVertex> own = image->Mesh().Vertices();
    image->Object().AddComponent<SoftShadow>()->Iterations(1);
    const std::vector<UIVertex>& mesh = image->Mesh().Vertices();
    ASSERT_EQ(mesh.size(), 2 * own.size());
    for (std::size_t k = 0; k < own.size(); ++k) {
        EXPECT_EQ(mesh[k].x, own[k].x);
        EXPECT_EQ(mesh[k].y, own[k].y);
        EXPECT_EQ(mesh[k].color.a, 128);
    }
}

TEST_F(GraphicEffectsTest, AVerticalGradientRunsFromTheLowestVertexToTheHighest) {
    Engine::Image* image = MakeImage();
    image->SetColor(Color{1, 1, 1, 0.5f});
    auto* gradient = image->Object().AddComponent<GradientGraphic>();
    gradient->direction = GradientGraphic::Direction::Vertical;
    gradient->gradient = Engine::Gradient::TwoColors(Color{1, 0, 0, 1}, Color{0, 0, 1, 1});
    gradient->UpdateSetup(true);
    for (const UIVertex& vertex : image->Mesh().Vertices()) {
        Color32 expected = vertex.y < 0 ? Color32{255, 0, 0, 128} : Color32{0, 0, 255, 128};
        EXPECT_EQ(vertex.color, expected) << "y " << vertex.y;
    }
}

TEST_F(GraphicEffectsTest, AGradientAcrossAFlatMeshLeavesItsColours) {
    Engine::Image* image = MakeImage();
    image->Transform().SetSizeDelta({100, 0});
    std::vector<UIVertex> own = image->Mesh().Vertices();
    auto* gradient = image->Object().AddComponent<GradientGraphic>();
    gradient->direction = GradientGraphic::Direction::Vertical;
    gradient->gradient = Engine::Gradient::TwoColors(Color{1, 0, 0, 1}, Color{0, 0, 1, 1});
    gradient->UpdateSetup();
    EXPECT_EQ(image->Mesh().Vertices(), own);
}

TEST_F(GraphicEffectsTest, TheAutoscalerMatchesWidthOnScreensNarrowerThanTheReference) {
    struct Case {
        Engine::Vector2 screen;
        float match;
    };
    for (const Case& c : {Case{{1080, 1920}, 1}, Case{{1080, 2400}, 0}, Case{{1200, 1600}, 1}}) {
        SCOPED_TRACE(c.screen.y);
        driver().Backend().SetScreenSize(c.screen);
        GameObject* object = GameObject::Create("Canvas");
        object->SetActive(false);
        object->AddComponent<Engine::Canvas>();
        auto* scaler = object->AddComponent<Engine::CanvasScaler>();
        scaler->SetReferenceResolution({720, 1280});
        scaler->SetMatchWidthOrHeight(0.5f);
        object->AddComponent<CanvasAutoscaler>();
        object->SetActive(true);
        EXPECT_EQ(scaler->MatchWidthOrHeight(), c.match);
    }
}

TEST_F(GraphicEffectsTest, TheUvMoverScrollsARepeatingTextureAtItsPixelSize) {
    GameObject* object = GameObject::Create("Pattern");
    object->Transform().SetSizeDelta({200, 100});
    auto* image = object->AddComponent<Engine::RawImage>();
    image->SetTexture(std::make_shared<Engine::Texture>(50, 50, std::vector<Color32>(2500)));
    auto* mover = object->AddComponent<UVMover>();
    mover->scale = 2;
    driver().StepFrames(2);
    Engine::Rect start = image->UvRect();
    driver().SetFrameTime(0.25);
    driver().StepFrames(4);
    Engine::Rect uv = image->UvRect();
    EXPECT_FLOAT_EQ(uv.x - start.x, 0.05f);
    EXPECT_FLOAT_EQ(uv.y - start.y, 0.05f);
    EXPECT_EQ(image->GetTexture()->Wrap(), Engine::TextureWrap::Repeat);
    EXPECT_FLOAT_EQ(uv.width, 2);
    EXPECT_FLOAT_EQ(uv.height, 1);
}

}  // namespace
}  // namespace VardixGames::UI
