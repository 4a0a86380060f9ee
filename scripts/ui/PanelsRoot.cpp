#include "scripts/ui/PanelsRoot.h"

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "libs/tav/PanelCanvas.h"
#include "libs/tav/PanelManager.h"
#include "scripts/ui/UI.h"

namespace Game {

namespace {

struct CanvasSpec {
    UI::Canvas type;
    const char* sortingLayer;
};

// Bottom to top; each canvas draws on the sorting layer of its name.
constexpr CanvasSpec kCanvases[] = {
    {UI::Canvas::LevelField, "LevelField"},
    {UI::Canvas::Front, "Front"},
    {UI::Canvas::Effect, "Effect"},
};

// The portrait layout the screens are drawn for; the scaler fits it to any window.
constexpr Engine::Vector2 kReferenceResolution{1080, 1920};

Tav::PanelCanvas* BuildCanvas(const CanvasSpec& spec, Engine::GameObject& root) {
    Engine::GameObject* object = Engine::GameObject::Create(std::string(spec.sortingLayer) + "Canvas", &root);
    auto* canvas = object->AddComponent<Engine::Canvas>();
    canvas->SetSortingLayerName(spec.sortingLayer);
    auto* scaler = object->AddComponent<Engine::CanvasScaler>();
    scaler->SetReferenceResolution(kReferenceResolution);
    scaler->SetMatchWidthOrHeight(0.5f);
    auto* group = object->AddComponent<Engine::CanvasGroup>();
    return object->AddComponent<Tav::PanelCanvas>(static_cast<int>(spec.type), canvas, group);
}

}  // namespace

Engine::GameObject* PanelsRoot::Build(Engine::GameObject* parent) {
    Engine::GameObject* root = Engine::GameObject::Create("Panels", parent);
    std::vector<Tav::PanelCanvas*> canvases;
    for (const CanvasSpec& spec : kCanvases)
        canvases.push_back(BuildCanvas(spec, *root));
    root->AddComponent<Tav::PanelManager>(canvases);
    return root;
}

}  // namespace Game
