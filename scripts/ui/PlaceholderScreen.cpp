#include "scripts/ui/PlaceholderScreen.h"

#include "engine/base/Delegate.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "libs/tav/PanelBehaviour.h"
#include "libs/ui/TapHandler.h"

namespace Game {

namespace {

void Stretch(Engine::RectTransform& rect) {
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
}

}  // namespace

Engine::GameObject* PlaceholderScreen::Build(const std::string& name, Engine::GameObject* parent) {
    Engine::GameObject* root = Engine::GameObject::Create(name, parent);
    Stretch(root->Transform());
    // The backdrop catches taps, so nothing below the panel can be worked.
    root->AddComponent<Engine::Image>()->SetColor({0.1f, 0.12f, 0.2f, 0.9f});
    auto* behaviour = root->AddComponent<Tav::PanelBehaviour>();

    Engine::GameObject* title = Engine::GameObject::Create("Title", root);
    title->Transform().SetSizeDelta({900, 160});
    auto* text = title->AddComponent<Engine::Text>();
    text->SetText(name);
    text->SetFontSize(64);
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);

    Engine::GameObject* close = Engine::GameObject::Create("CloseButton", root);
    close->Transform().SetSizeDelta({400, 140});
    close->Transform().SetAnchoredPosition({0, -300});
    close->AddComponent<Engine::Image>()->SetColor(Engine::Color::FromRgb(0x3d6fd8));
    close->AddComponent<VardixGames::UI::TapHandler>()->onTap.Add(
        Engine::Action::Bind(behaviour, &Tav::PanelBehaviour::Close));
    return root;
}

}  // namespace Game
