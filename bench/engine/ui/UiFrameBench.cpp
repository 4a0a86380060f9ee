// One UI frame with 300 visible elements and 100 texts: layout, the pointer raycast, and drawing
// either recorded headless or through the SDL software renderer; texts unchanged or all changing.
// The frames-per-second counter is what the target (well over 60) is read from.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/support/Target.h"
#include "engine/app/HeadlessBackend.h"
#include "engine/app/Host.h"
#include "engine/app/InputEvent.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/HeadlessRecorder.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace {

using namespace Engine;

constexpr Vector2 kScreen{540, 960};

// 100 cells in a grid, each a framed button (3 images) with a label: 300 images, 100 texts.
std::vector<Text*> BuildScreen() {
    Scene::Reset();
    UISystem::Reset();
    Canvas::FitRootsToScreen(kScreen);
    GameObject* root = GameObject::Create("Screen");
    root->AddComponent<Canvas>();
    root->AddComponent<CanvasScaler>()->SetReferenceResolution(kScreen);
    GameObject* grid = GameObject::Create("Grid", root);
    grid->Transform().SetAnchors({0, 0}, {1, 1});
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    layout->SetCellSize({54, 96});
    std::vector<Text*> texts;
    for (int i = 0; i < 100; ++i) {
        GameObject* cell = GameObject::Create("Cell" + std::to_string(i), grid);
        cell->AddComponent<Image>()->SetColor(Color::FromRgb(0x304060));
        cell->AddComponent<Button>();
        GameObject* face = GameObject::Create("Face", cell);
        face->Transform().SetSizeDelta({48, 90});
        face->AddComponent<Image>()->SetColor(Color::FromRgb(0xE0C080));
        GameObject* icon = GameObject::Create("Icon", face);
        icon->Transform().SetSizeDelta({30, 30});
        icon->AddComponent<Image>()->SetType(Image::Type::Filled);
        GameObject* label = GameObject::Create("Label", cell);
        label->Transform().SetAnchors({0, 0}, {1, 0.4f});
        Text* text = label->AddComponent<Text>();
        text->SetFontSize(16);
        text->SetAlignment(TextAnchor::MiddleCenter);
        text->SetText(std::to_string(i) + " ж");
        texts.push_back(text);
    }
    UISystem::UpdateLayout();
    return texts;
}

void ChangeTexts(std::vector<Text*>& texts, std::int64_t frame) {
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i]->SetText(std::to_string(frame * 100 + i) + " ж");
}

// The UI's share of a frame besides drawing: a pointer move over the screen and the layout step.
void UiStep() {
    EventSystem::Handle(InputEvent::PointerMove({270, 480}));
    UISystem::UpdateLayout();
}

void Headless(benchmark::State& state) {
    bool changing = state.range(0) != 0;
    std::vector<Text*> texts = BuildScreen();
    HeadlessRecorder recorder;
    std::int64_t frame = 0;
    for (auto _ : state) {
        if (changing)
            ChangeTexts(texts, ++frame);
        UiStep();
        recorder.Record();
        benchmark::DoNotOptimize(recorder.LastFrame().data());
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    Scene::Reset();
}
BENCHMARK(Headless)->ArgName("textsChanging")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void SdlSoftware(benchmark::State& state) {
    bool changing = state.range(0) != 0;
    std::vector<Text*> texts = BuildScreen();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
        0, static_cast<int>(kScreen.x), static_cast<int>(kScreen.y), 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    {
        SdlRenderer renderer(sdl);
        std::int64_t frame = 0;
        for (auto _ : state) {
            if (changing)
                ChangeTexts(texts, ++frame);
            UiStep();
            SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
            SDL_RenderClear(sdl);
            renderer.Draw(DrawListBuilder::Build(kScreen));
        }
        state.counters["rasterised"] = renderer.TextCache().Rasterizations();
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    Scene::Reset();
}
BENCHMARK(SdlSoftware)->ArgName("textsChanging")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

std::vector<BenchSupport::Target> BenchSupport::Targets() {
    std::vector<Target> targets;
    for (const char* frame : {"Headless", "SdlSoftware"}) {
        for (const char* texts : {"/textsChanging:0", "/textsChanging:1"})
            targets.push_back(Target::CounterOver(std::string(frame) + texts, "fps", 60));
    }
    return targets;
}
