// Opens a window, shows a screen of buttons and Cyrillic text for a few frames, writes a
// screenshot and checks that it shows something: enough distinct colours and lit pixels.
//   ui_smoke OUTPUT.png

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <set>

#include "engine/app/Host.h"
#include "engine/app/SdlBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using namespace Engine;

void BuildScreen() {
    GameObject* root = GameObject::Create("Screen");
    root->AddComponent<Canvas>();
    root->AddComponent<CanvasScaler>()->SetReferenceResolution({540, 960});
    GameObject* background = GameObject::Create("Background", root);
    background->Transform().SetAnchors({0, 0}, {1, 1});
    background->AddComponent<Image>()->SetColor(Color::FromRgb(0x203050));
    GameObject* column = GameObject::Create("Buttons", root);
    column->Transform().SetSizeDelta({400, 700});
    auto* layout = column->AddComponent<VerticalLayoutGroup>();
    layout->SetSpacing(20);
    layout->SetChildForceExpandHeight(false);
    layout->SetChildControlHeight(false);
    const char* captions[] = {"Играть", "Настройки", "Профиль", "Ёжик и щётка"};
    const unsigned colours[] = {0x3BA55C, 0xE8A33D, 0x4A7BD0, 0xC94F6D};
    for (int i = 0; i < 4; ++i) {
        GameObject* button = GameObject::Create(std::string("Button") + std::to_string(i), column);
        button->Transform().SetSizeDelta({400, 120});
        button->AddComponent<Image>()->SetColor(Color::FromRgb(colours[i]));
        button->AddComponent<Button>();
        GameObject* caption = GameObject::Create("Caption", button);
        caption->Transform().SetAnchors({0, 0}, {1, 1});
        Text* text = caption->AddComponent<Text>();
        text->SetText(captions[i]);
        text->SetFontSize(44);
        text->SetAlignment(TextAnchor::MiddleCenter);
    }
}

int CheckScreenshot(const char* path) {
    SDL_Surface* loaded = IMG_Load(path);
    if (!loaded) {
        std::fprintf(stderr, "no screenshot at %s: %s\n", path, IMG_GetError());
        return 1;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    std::set<std::uint32_t> colours;
    long lit = 0;
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch);
        for (int x = 0; x < rgba->w; ++x) {
            std::uint32_t rgb = row[x] & 0x00FFFFFFu;
            colours.insert(rgb);
            lit += rgb != 0;
        }
    }
    SDL_UnlockSurface(rgba);
    long total = static_cast<long>(rgba->w) * rgba->h;
    SDL_FreeSurface(rgba);
    std::printf("screenshot %s: %zu colours, %ld of %ld pixels lit\n", path, colours.size(), lit, total);
    // The buttons' colours plus anti-aliased glyph edges give far more than a handful.
    return colours.size() > 20 && lit > total / 2 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: ui_smoke OUTPUT.png\n");
        return 2;
    }
    auto backend = SdlBackend::Create({});
    if (!backend)
        return 1;
    Host::SetBackend(backend.get());
    UISystem::Install();
    RenderSystem::Install(*backend);
    BuildScreen();
    for (int frame = 0; frame < 5; ++frame) {
        if (frame == 4)
            backend->RequestScreenshot(argv[1]);
        Host::RunFrame();
    }
    bool written = backend->LastScreenshotResult() == std::optional<bool>(true);
    RenderSystem::Uninstall();
    Scene::Reset();
    Host::SetBackend(nullptr);
    backend.reset();
    if (!written) {
        std::fprintf(stderr, "the screenshot was not written\n");
        return 1;
    }
    return CheckScreenshot(argv[1]);
}
