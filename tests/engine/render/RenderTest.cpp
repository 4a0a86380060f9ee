#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/app/HeadlessBackend.h"
#include "engine/app/Host.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/HeadlessRecorder.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace Engine {
namespace {

class RenderTest : public testing::Test {
protected:
    void SetUp() override {
        Scene::Reset();
        Host::Reset();
        UISystem::Reset();
        Canvas::FitRootsToScreen({200, 100});
        front_ = MakeCanvas("Front", "Front");
        field_ = MakeCanvas("Field", "LevelField");
    }
    void TearDown() override {
        RenderSystem::Uninstall();
        Scene::Reset();
    }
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

}  // namespace
}  // namespace Engine
