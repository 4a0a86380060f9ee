#include "sdk/overlay/OverlayWidgets.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SortingLayers.h"
#include "engine/ui/Text.h"

namespace Sdk {

Engine::GameObject* OverlayWidgets::MakeCanvas(const std::string& name) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    object->AddComponent<Engine::Canvas>()->SetSortingLayerName(std::string(Engine::SortingLayers::Overlay));
    return object;
}

Engine::GameObject* OverlayWidgets::MakeBlocker(const std::string& name, Engine::GameObject* parent,
                                                Engine::Color color) {
    Engine::GameObject* object = Engine::GameObject::Create(name, parent);
    Engine::RectTransform& rect = object->Transform();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    object->AddComponent<Engine::Image>()->SetColor(color);
    return object;
}

Engine::GameObject* OverlayWidgets::MakePanel(const std::string& name, Engine::GameObject* parent,
                                              Engine::Vector2 anchor, Engine::Vector2 size,
                                              Engine::Color color) {
    Engine::GameObject* object = Engine::GameObject::Create(name, parent);
    Engine::RectTransform& rect = object->Transform();
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({0, 0});
    object->AddComponent<Engine::Image>()->SetColor(color);
    return object;
}

Engine::GameObject* OverlayWidgets::MakeLabel(const std::string& name, Engine::GameObject* parent,
                                              const std::string& text, int fontSize) {
    Engine::GameObject* object = Engine::GameObject::Create(name, parent);
    Engine::RectTransform& rect = object->Transform();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    auto* label = object->AddComponent<Engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetAlignment(Engine::TextAnchor::MiddleCenter);
    label->SetColor(Engine::Color::White());
    label->SetRaycastTarget(false);
    return object;
}

Engine::GameObject* OverlayWidgets::MakeButton(const std::string& name, Engine::GameObject* parent,
                                               Engine::Vector2 anchor, Engine::Vector2 size,
                                               const std::string& caption, const Engine::Action& onClick) {
    Engine::GameObject* object = MakePanel(name, parent, anchor, size, Engine::Color::FromRgb(0x3A6EA5));
    object->AddComponent<Engine::Button>()->OnClick().AddListener(onClick);
    MakeLabel(name + "Caption", object, caption, 22);
    return object;
}

}  // namespace Sdk
