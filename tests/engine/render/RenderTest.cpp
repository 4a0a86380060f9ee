#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/app/HeadlessBackend.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/HeadlessRecorder.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RoundedRect.h"
#include "engine/ui/Text.h"
#include "tests/support/FreshGame.h"

namespace Engine {
namespace {

class RenderTest : public testing::Test {
protected:
    void SetUp() override {
        TestSupport::FreshGame::Reset();
        Canvas::FitRootsToScreen({200, 100});
        front_ = MakeCanvas("Front", "Front");
        field_ = MakeCanvas("Field", "LevelField");
    }
    void TearDown() override { TestSupport::FreshGame::Reset(); }
    static GameObject* MakeCanvas(const char* name, const char* layer) {
        GameObject* object = GameObject::Create(name);
        object->AddComponent<Canvas>()->SetSortingLayerName(layer);
        return object;
    }
    template <typename T>
    static T* Add(const char* name, GameObject* parent, Rect at) {
        GameObject* object = GameObject::Create(name, parent);
        object->Transform().SetAnchors({0, 0}, {0, 0});
        object->Transform().SetPivot({0, 0});
        object->Transform().SetSizeDelta(at.Size());
        object->Transform().SetAnchoredPosition(at.Position());
        return object->AddComponent<T>();
    }

    GameObject* front_ = nullptr;
    GameObject* field_ = nullptr;
};

TEST_F(RenderTest, RecorderListsWhatIsVisibleInDrawOrder) {
    VirtualClock clock;
    HeadlessBackend backend(clock, {200, 100});
    RenderSystem::Install(backend);
    Add<Image>("Popup", front_, {10, 10, 50, 50})->SetColor({1, 0, 0, 1});
    Add<Text>("Label", front_, {10, 10, 100, 30})->SetText("Привет");
    Add<Image>("Card", field_, {0, 0, 20, 20});
    Add<Image>("Hidden", field_, {0, 0, 20, 20})->SetColor(Color::Clear());
    GameObject* faded = GameObject::Create("Faded", field_);
    faded->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Add<Image>("Half", faded, {0, 0, 20, 20});
    Add<Image>("Off", field_, {0, 0, 20, 20})->Object().SetActive(false);

    RenderSystem::RenderFrame();
    const auto& frame = RenderSystem::Recorder()->LastFrame();
    std::vector<std::string> paths;
    for (const DrawRecord& r : frame)
        paths.push_back(r.path);
    EXPECT_EQ(paths,
              (std::vector<std::string>{"Field/Card", "Field/Faded/Half", "Front/Popup", "Front/Label"}));
    EXPECT_EQ(frame[2].screenRect, (Rect{10, 10, 50, 50}));
    EXPECT_FLOAT_EQ(frame[1].color.a, 0.5f);
    EXPECT_EQ(frame[3].kind, "Text");
    EXPECT_EQ(frame[3].text, "Привет");
}

TEST_F(RenderTest, DrawListCarriesMeshesToScreenPixelsAndClips) {
    GameObject* view = GameObject::Create("View", front_);
    view->Transform().SetAnchors({0, 0}, {0, 0});
    view->Transform().SetPivot({0, 0});
    view->Transform().SetSizeDelta({50, 50});
    view->AddComponent<Mask>()->SetShowMaskGraphic(false);
    view->AddComponent<Image>();
    Add<Image>("Row", view, {0, 40, 50, 20});
    DrawList list = DrawListBuilder::Build({200, 100});
    ASSERT_EQ(list.commands.size(), 1u);  // the mask's own graphic is hidden
    EXPECT_EQ(list.commands[0].clip, (ClipRect{0, 50, 50, 50}));
    float top = 1000;
    for (std::size_t i = 0; i < list.commands[0].vertexCount; ++i)
        top = std::min(top, list.vertices[i].y);
    EXPECT_FLOAT_EQ(top, 100 - 60);  // y down from the screen's top
}

TEST_F(RenderTest, UnchangedTextIsRasterisedOnce) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_TRUE(sdl);
    {
        SdlRenderer renderer(sdl);
        Text* label = Add<Text>("Label", front_, {0, 0, 200, 50});
        label->SetText("Счёт 10");
        Add<Text>("Other", front_, {0, 50, 200, 50})->SetText("Счёт 10");
        for (int frame = 0; frame < 3; ++frame)
            renderer.Draw(DrawListBuilder::Build({200, 100}));
        EXPECT_EQ(renderer.TextCache().Rasterizations(), 1);
        label->SetColor({0, 1, 0, 0.5f});  // a colour change tints, it does not rasterise
        renderer.Draw(DrawListBuilder::Build({200, 100}));
        EXPECT_EQ(renderer.TextCache().Rasterizations(), 1);
        label->SetText("Счёт 11");
        renderer.Draw(DrawListBuilder::Build({200, 100}));
        EXPECT_EQ(renderer.TextCache().Rasterizations(), 2);
        // The text was drawn: some pixel is no longer the cleared black.
        SDL_LockSurface(surface);
        const auto* pixels = static_cast<const std::uint32_t*>(surface->pixels);
        int lit = 0;
        for (int i = 0; i < 200 * 100; ++i)
            lit += (pixels[i] & 0x00FFFFFF) != 0;
        SDL_UnlockSurface(surface);
        EXPECT_GT(lit, 20);
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

// The area the triangles cover, each weighted by its mean vertex alpha.
double CoveredArea(const DrawList& list, const DrawCommand& command) {
    double area = 0;
    for (std::size_t i = command.firstVertex; i + 2 < command.firstVertex + command.vertexCount; i += 3) {
        const DrawVertex& a = list.vertices[i];
        const DrawVertex& b = list.vertices[i + 1];
        const DrawVertex& c = list.vertices[i + 2];
        double twice = std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
        area += twice / 2 * (a.color.a + b.color.a + c.color.a) / (3 * 255.0);
    }
    return area;
}

const DrawCommand* CommandOf(const DrawList& list, const char* name) {
    for (const DrawCommand& command : list.commands)
        if (command.object->Name() == name)
            return &command;
    return nullptr;
}

TEST_F(RenderTest, ShapedMasksCutMeshesToTheirOutlineWithASoftEdge) {
    GameObject* avatar = GameObject::Create("Avatar", front_);
    avatar->Transform().SetAnchors({0, 0}, {0, 0});
    avatar->Transform().SetPivot({0, 0});
    avatar->Transform().SetSizeDelta({80, 80});
    avatar->Transform().SetAnchoredPosition({20, 10});
    Mask* mask = avatar->AddComponent<Mask>();
    mask->SetShape(Mask::Shape::Circle);
    Add<Image>("Face", avatar, {-10, -10, 100, 100});
    Add<Image>("Inside", avatar, {30, 30, 20, 20});
    Add<Image>("Corner", avatar, {0, 0, 6, 6});  // in the box, outside the circle

    DrawList list = DrawListBuilder::Build({200, 100});
    const DrawCommand* face = CommandOf(list, "Face");
    ASSERT_TRUE(face);
    // Circle centre (60, 50) in screen pixels, y down; radius 40.
    RoundedRect circle{{20, 10, 80, 80}, 40};
    for (std::size_t i = face->firstVertex; i < face->firstVertex + face->vertexCount; ++i) {
        const DrawVertex& v = list.vertices[i];
        float distance = circle.SignedDistance({v.x, v.y});
        ASSERT_LE(distance, 0.5f + 1e-3f) << v.x << "," << v.y;
        if (distance < -0.5f - 1e-3f) {
            ASSERT_EQ(v.color.a, 255);
        }
        if (distance > 0.5f - 1e-3f) {
            ASSERT_EQ(v.color.a, 0);
        }
    }
    // The arcs are drawn as short chords, a twentieth of a pixel inside at most.
    EXPECT_NEAR(CoveredArea(list, *face), 3.14159265 * 40 * 40, 20);
    EXPECT_EQ(CommandOf(list, "Inside")->vertexCount, 6u);  // kept whole
    EXPECT_EQ(CommandOf(list, "Corner"), nullptr);

    mask->SetShape(Mask::Shape::RoundedRectangle);
    mask->SetCornerRadius(10);
    list = DrawListBuilder::Build({200, 100});
    EXPECT_NEAR(CoveredArea(list, *CommandOf(list, "Face")), 80 * 80 - (4 - 3.14159265) * 10 * 10, 20);
    ASSERT_TRUE(CommandOf(list, "Corner"));
    EXPECT_LT(CoveredArea(list, *CommandOf(list, "Corner")), 36);
    // Still clipped by its rectangle too, for the renderer's scissor.
    EXPECT_EQ(CommandOf(list, "Face")->clip, (ClipRect{20, 10, 80, 80}));
}

TEST_F(RenderTest, RecorderTellsShapeClippingAndTextEffects) {
    VirtualClock clock;
    HeadlessBackend backend(clock, {200, 100});
    RenderSystem::Install(backend);
    GameObject* avatar = GameObject::Create("Avatar", front_);
    avatar->Transform().SetAnchors({0, 0}, {0, 0});
    avatar->Transform().SetPivot({0, 0});
    avatar->Transform().SetSizeDelta({80, 80});
    avatar->AddComponent<Mask>()->SetShape(Mask::Shape::Circle);
    Add<Image>("Face", avatar, {0, 0, 80, 80});
    Add<Image>("Inside", avatar, {30, 30, 20, 20});
    Text* title = Add<Text>("Title", front_, {100, 0, 100, 40});
    title->SetText("Уровень");
    title->SetOutline(TextOutline{Color::Black(), 2});
    title->SetShadow(TextShadow{});

    RenderSystem::RenderFrame();
    const HeadlessRecorder& recorder = *RenderSystem::Recorder();
    EXPECT_TRUE(recorder.Find("Face")->clipped);  // its corners lie outside the circle
    EXPECT_FALSE(recorder.Find("Inside")->clipped);
    const DrawRecord* record = recorder.Find("Title");
    EXPECT_EQ(record->outline, (TextOutline{Color::Black(), 2}));
    EXPECT_EQ(record->shadow, TextShadow{});
    EXPECT_FALSE(recorder.Find("Face")->outline);
}

TEST_F(RenderTest, OutlinedTextIsRasterisedAsOutlineAndGlyphs) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_TRUE(sdl);
    auto count = [&](Color32 wanted) {
        SDL_LockSurface(surface);
        const auto* pixels = static_cast<const Color32*>(surface->pixels);
        int found = 0;
        for (int i = 0; i < 200 * 100; ++i)
            found += pixels[i].r == wanted.r && pixels[i].g == wanted.g && pixels[i].b == wanted.b;
        SDL_UnlockSurface(surface);
        return found;
    };
    {
        SdlRenderer renderer(sdl);
        Add<Image>("Ground", front_, {0, 0, 200, 100})->SetColor({1, 0, 0, 1});
        Text* label = Add<Text>("Label", front_, {10, 10, 180, 80});
        label->SetText("Жук");
        label->SetFontSize(40);
        renderer.Draw(DrawListBuilder::Build({200, 100}));
        EXPECT_EQ(count({0, 0, 0, 255}), 0);
        EXPECT_GT(count({255, 255, 255, 255}), 50);
        label->SetOutline(TextOutline{Color::Black(), 3});
        renderer.Draw(DrawListBuilder::Build({200, 100}));
        EXPECT_EQ(renderer.TextCache().Rasterizations(), 2);  // the outline is a line of its own
        EXPECT_GT(count({0, 0, 0, 255}), 100);
        EXPECT_GT(count({255, 255, 255, 255}), 50);  // the glyphs still drawn over it
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace Engine
