// Opens a window with a test screen of the widget kit: a text with a soft shadow, a gradient
// bar, a tick icon that has popped in and started to drain, and a tooltip bubble, and writes a
// screenshot once the pop-ins have ended.
//   widgets_smoke OUTPUT.png

#include <SDL.h>

#include <cstdio>
#include <memory>

#include "SmokeWindow.h"
#include "engine/anim/Tweens.h"
#include "engine/app/Host.h"
#include "engine/app/SdlBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShapeSprites.h"
#include "engine/ui/Text.h"
#include "libs/ui/effects/GradientGraphic.h"
#include "libs/ui/effects/SoftShadow.h"
#include "scripts/ui/components/TooltipView.h"
#include "scripts/ui/mvp/ElementTickPresenter.h"

namespace {

using namespace Engine;
using SmokeWindow::Label;

const Color kInk = Color::FromRgb(0x3A2E2A);

GameObject* Place(const char* name, GameObject* parent, Vector2 centre, Vector2 size) {
    GameObject* object = GameObject::Create(name, parent);
    object->Transform().SetSizeDelta(size);
    object->Transform().SetAnchoredPosition(centre);
    return object;
}

Image* Rounded(GameObject* object, Color color, int radius) {
    Image* image = object->AddComponent<Image>();
    image->SetSprite(ShapeSprites::RoundedRectangle(radius));
    image->SetType(Image::Type::Sliced);
    image->SetColor(color);
    return image;
}

struct TestScreen {
    Game::UI::MVP::ElementTickPresenter* tick = nullptr;
    Game::TooltipView* tooltip = nullptr;
};

TestScreen BuildScreen() {
    GameObject* root = GameObject::Create("WidgetsScreen");
    root->AddComponent<Canvas>();
    root->AddComponent<CanvasScaler>()->SetReferenceResolution({540, 960});
    GameObject* ground = GameObject::Create("Background", root);
    ground->Transform().SetAnchors({0, 0}, {1, 1});
    ground->AddComponent<Image>()->SetColor(Color::FromRgb(0xFFF1DC));

    Text* title = Label(Place("ShadowedTitle", root, {0, 330}, {500, 90}), "Мягкая тень", 52, Color::White());
    auto* shadow = title->Object().AddComponent<VardixGames::UI::SoftShadow>();
    shadow->effectColor(Color{0.1f, 0.05f, 0.3f, 1});
    shadow->EffectDistance({5, -6});
    shadow->Iterations(6);
    shadow->ShadowSpread({2, 2});

    GameObject* bar = Place("GradientBar", root, {0, 180}, {440, 70});
    Rounded(bar, Color::White(), 35);
    auto* gradient = bar->AddComponent<VardixGames::UI::GradientGraphic>();
    gradient->gradient = Gradient::TwoColors(Color::FromRgb(0xF5A524), Color::FromRgb(0x6A3FD0));
    gradient->UpdateSetup(true);

    // The tick: a green disc with a check mark and a draining ring around it.
    GameObject* holder = Place("TickHolder", root, {-120, -60}, {0, 0});
    holder->SetActive(false);
    GameObject* icon = Place("Tick", holder, {0, 0}, {150, 150});
    auto* view = icon->AddComponent<Game::UI::MVP::ElementTickView>();
    GameObject* ring = Place("Fill", icon, {0, 0}, {150, 150});
    Image* fill = ring->AddComponent<Image>();
    fill->SetSprite(ShapeSprites::Circle(150));
    fill->SetType(Image::Type::Filled);
    fill->SetColor(Color::FromRgb(0x1E7A3C));
    view->fillImage = fill;
    GameObject* disc = Place("Icon", icon, {0, 0}, {122, 122});
    view->iconImage = disc->AddComponent<Image>();
    view->iconImage->SetColor(Color::FromRgb(0x3BB55C));
    view->button = disc->AddComponent<Button>();
    view->text = Label(Place("Mark", icon, {0, 0}, {122, 122}), "", 72, Color::White());
    auto* tick = holder->AddComponent<Game::UI::MVP::ElementTickPresenter>();
    tick->view = view;
    holder->SetActive(true);

    // The tooltip: a dark bubble beside the tick.
    GameObject* tooltipObject = Place("Tooltip", root, {120, -60}, {0, 0});
    auto* tooltip = tooltipObject->AddComponent<Game::TooltipView>();
    GameObject* bubble = Place("Bubble", tooltipObject, {0, 0}, {230, 110});
    Rounded(bubble, Color::FromRgb(0x2B2F6B), 22);
    Label(Place("Hint", bubble, {0, 0}, {210, 90}), "Подсказка", 30, Color::White());
    bubble->SetActive(false);
    tooltip->pivot = bubble;
    tooltip->scaleTransform = &bubble->Transform();
    tooltip->hideDelay = 10;

    Label(Place("Caption", root, {0, -300}, {500, 60}), "виджеты", 30, kInk);
    return {tick, tooltip};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: widgets_smoke OUTPUT.png\n");
        return 2;
    }
    auto backend = SmokeWindow::Open(SdlBackend::Options{});
    if (!backend)
        return 1;
    Tweens::Install();
    TestScreen screen = BuildScreen();
    auto model = std::make_shared<Game::UI::MVP::ElementTickModel>();
    model->iconSprite = ShapeSprites::Circle(122);
    model->text = "✓";
    model->timeFill = 2;
    screen.tick->UpdatePresenter(model);
    screen.tooltip->Show();
    // Past both pop-ins and a quarter of the drain.
    Uint32 start = SDL_GetTicks();
    bool asked = false;
    while (!backend->LastScreenshotResult()) {
        if (!asked && SDL_GetTicks() - start > 550) {
            backend->RequestScreenshot(argv[1]);
            asked = true;
        }
        Host::RunFrame();
        if (SDL_GetTicks() - start > 5000)
            break;
    }
    bool written = SmokeWindow::ScreenshotWritten(*backend);
    RenderSystem::Uninstall();
    Tweens::Reset();
    Scene::Reset();
    Host::SetBackend(nullptr);
    backend.reset();
    return written ? 0 : 1;
}
