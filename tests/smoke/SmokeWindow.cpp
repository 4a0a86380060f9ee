#include "SmokeWindow.h"

#include <cstdio>
#include <optional>

#include "engine/app/Host.h"
#include "engine/app/InputEvent.h"
#include "engine/os/DataFolder.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UISystem.h"

namespace SmokeWindow {

using namespace Engine;

std::unique_ptr<SdlBackend> Open(const SdlBackend::Options& options) {
    auto backend = SdlBackend::Create(options);
    if (!backend)
        return nullptr;
    Host::SetBackend(backend.get());
    UISystem::Install();
    RenderSystem::Install(*backend);
    return backend;
}

void RunSeconds(double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame)
        Host::RunFrame();
}

bool RunUntil(const std::function<bool()>& condition, double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
        if (condition())
            return true;
        Host::RunFrame();
    }
    return condition();
}

bool Tap(const std::string& path) {
    GameObject* object = Scene::Find(path);
    Button* button = object ? object->GetComponent<Button>() : nullptr;
    if (!button) {
        std::fprintf(stderr, "no button at %s\n", path.c_str());
        return false;
    }
    button->OnClick().Invoke();
    RunSeconds(0.5);
    return true;
}

void TapAt(Vector2 point) {
    EventSystem::Handle(InputEvent::PointerMove(point));
    EventSystem::Handle(InputEvent::PointerDown(point));
    Host::RunFrame();
    EventSystem::Handle(InputEvent::PointerUp(point));
    RunSeconds(0.4);
}

Vector2 CentreOf(const GameObject& object) {
    const auto corners = object.Transform().WorldCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

void Close(std::unique_ptr<SdlBackend>& backend) {
    RenderSystem::Uninstall();
    Scene::Reset();
    Host::SetBackend(nullptr);
    backend.reset();
}

bool ScreenshotWritten(const SdlBackend& backend) {
    const bool written = backend.LastScreenshotResult() == std::optional<bool>(true);
    if (!written)
        std::fprintf(stderr, "the screenshot was not written\n");
    return written;
}

bool Screenshot(SdlBackend& backend, const std::filesystem::path& file) {
    backend.RequestScreenshot(file.string());
    Host::RunFrame();
    return ScreenshotWritten(backend);
}

void OpenNewPlayerStore() {
    const std::filesystem::path store = DataFolder::Path() / "prefs.db";
    std::filesystem::remove(store);
    KeyValueStore::Open(store);
}

Text* Label(GameObject* object, const char* text, int size, Color color) {
    Text* label = object->AddComponent<Text>();
    label->SetFont("fonts/DejaVuSans-Bold");
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(TextAnchor::MiddleCenter);
    return label;
}

}  // namespace SmokeWindow
