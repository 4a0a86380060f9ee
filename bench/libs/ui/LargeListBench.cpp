// A list of 10,000 rows scrolled from top to bottom over 600 headless frames: the CPU time of a
// whole frame (scroll, row binding, layout and recording), which must stay under 1 ms.

#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "bench/support/Target.h"
#include "engine/app/Clock.h"
#include "engine/app/HeadlessBackend.h"
#include "engine/app/Host.h"
#include "engine/app/VirtualClock.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "libs/ui/lists/IIndexedListItem.h"
#include "libs/ui/lists/LargeList.h"

namespace {

using namespace Engine;

constexpr int kRows = 10000;
constexpr int kFrames = 600;
constexpr double kTargetMs = 1.0;

// A row as a screen has it: a label with the record's place and value.
class LabelRow : public Component, public VardixGames::UI::IIndexedListItem<int> {
public:
    explicit LabelRow(Text* label) : label_(label) {}
    void SetData(const int& data) override { label_->SetText(std::to_string(data)); }
    void SetData(int index, const int& data) override {
        label_->SetText(std::to_string(index + 1) + ". " + std::to_string(data));
    }
    void Clear() override { label_->SetText(""); }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<LabelRow>(*this); }
    void RemapReferences(const CloneMap& map) override { map.Remap(label_); }

private:
    Text* label_;
};

using RowList = VardixGames::UI::LargeList<LabelRow, int>;

RowList* BuildList() {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* viewport = GameObject::Create("Viewport", canvas);
    viewport->Transform().SetSizeDelta({500, 900});
    GameObject* content = GameObject::Create("Content", viewport);
    content->Transform().SetSizeDelta({500, 100});
    GameObject* row = GameObject::Create("Row", content);
    row->Transform().SetSizeDelta({500, 90});
    Text* label = row->AddComponent<Text>();
    label->SetFontSize(24);
    viewport->SetActive(false);
    auto* list = viewport->AddComponent<RowList>();
    list->viewport = &viewport->Transform();
    list->container = &content->Transform();
    list->itemTemplate = row->AddComponent<LabelRow>(label);
    viewport->SetActive(true);
    std::vector<int> records(kRows);
    std::iota(records.begin(), records.end(), 1000);
    list->SetData(records);
    return list;
}

double CpuMs() {
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

void ScrollTenThousandRows(benchmark::State& state) {
    VirtualClock clock;
    HeadlessBackend backend(clock);
    Clock::SetSource(&clock);
    Host::SetBackend(&backend);
    UISystem::Install();
    RenderSystem::Install(backend);
    RowList* list = BuildList();
    backend.WaitForNextFrame(1.0 / 60);
    Host::RunFrame();

    double worstMs = 0;
    for (auto _ : state) {
        double start = CpuMs();
        for (int frame = 0; frame < kFrames; ++frame) {
            list->SetScroll(1.0f - static_cast<float>(frame) / (kFrames - 1));
            backend.WaitForNextFrame(1.0 / 60);
            Host::RunFrame();
        }
        double perFrame = (CpuMs() - start) / kFrames;
        worstMs = std::max(worstMs, perFrame);
    }
    state.counters["cpu_ms_per_frame"] = worstMs;
    Scene::Reset();
    Host::Reset();
    Clock::Reset();
}
BENCHMARK(ScrollTenThousandRows)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

std::vector<BenchSupport::Target> BenchSupport::Targets() {
    return {BenchSupport::Target::CounterAtMost("ScrollTenThousandRows/iterations:3", "cpu_ms_per_frame",
                                                kTargetMs)};
}
