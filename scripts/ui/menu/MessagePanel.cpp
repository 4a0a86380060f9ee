#include "scripts/ui/menu/MessagePanel.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Vector2.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "scripts/core/Application.h"
#include "scripts/ui/UI.h"

namespace Game {

namespace {

using VardixGames::Lang::LangText;

// A key given as a text, either as a string or as a literal; anything else is no key.
std::string KeyArg(const Tav::ShowData& data, std::size_t index) {
    if (const auto* text = Tav::ShowArg<std::string>(data, index))
        return *text;
    if (const auto* literal = Tav::ShowArg<const char*>(data, index))
        return *literal ? *literal : "";
    return {};
}

LangText* AddLabel(Engine::GameObject* object, int fontSize, Engine::Color color) {
    auto* text = object->AddComponent<Engine::Text>();
    text->SetFontSize(fontSize);
    text->SetColor(color);
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    return object->AddComponent<LangText>();
}

Engine::GameObject* Child(const char* name, Engine::GameObject* parent, Engine::Vector2 size,
                          Engine::Vector2 position) {
    Engine::GameObject* object = Engine::GameObject::Create(name, parent);
    object->Transform().SetSizeDelta(size);
    object->Transform().SetAnchoredPosition(position);
    return object;
}

}  // namespace

void MessagePanel::Show(const std::string& headKey, const std::string& messageKey,
                        const std::string& buttonKey, const Engine::Action& onButton) {
    UI::MessagePanel.Show({headKey, messageKey, buttonKey, onButton});
}

Engine::GameObject* MessagePanel::Build(Engine::GameObject* parent) {
    Engine::GameObject* root = Engine::GameObject::Create("MessagePanel", parent);
    root->Transform().SetAnchors({0, 0}, {1, 1});
    root->Transform().SetSizeDelta({0, 0});
    // The dimmed backdrop catches taps, so nothing below the box can be worked.
    root->AddComponent<Engine::Image>()->SetColor({0.0f, 0.0f, 0.0f, 0.6f});

    Engine::GameObject* window = Child("Window", root, {860, 620}, {0, 0});
    window->AddComponent<Engine::Image>()->SetColor(Engine::Color::FromRgb(0xf4ecdc));

    Engine::GameObject* head = Child("Header", window, {780, 110}, {0, 220});
    Engine::GameObject* body = Child("Message", window, {780, 280}, {0, 20});
    Engine::GameObject* press = Child("Button", window, {420, 130}, {0, -210});
    press->AddComponent<Engine::Image>()->SetColor(Engine::Color::FromRgb(0x4caf50));
    Engine::GameObject* label = Child("ButtonText", press, {400, 110}, {0, 0});

    auto* panel = root->AddComponent<MessagePanel>();
    panel->header = AddLabel(head, 60, Engine::Color::FromRgb(0x5a3b1e));
    panel->message = AddLabel(body, 44, Engine::Color::FromRgb(0x3c2a18));
    panel->buttonText = AddLabel(label, 52, Engine::Color::FromRgb(0xffffff));
    panel->button = press->AddComponent<Engine::Button>();
    panel->button->OnClick().AddListener(Engine::Action::Bind(panel, &MessagePanel::OnButton));
    return root;
}

void MessagePanel::OnShow(const Tav::ShowData& data) {
    if (data.empty()) {
        Close();
        return;
    }
    headKey = KeyArg(data, 0);
    messageKey = data.size() >= 2 ? KeyArg(data, 1) : "";
    buttonKey.clear();
    onButton = {};
    if (data.size() >= 3)
        buttonKey = KeyArg(data, 2);
    if (data.size() >= 4)
        if (const auto* action = Tav::ShowArg<Engine::Action>(data, 3))
            onButton = *action;
    Refresh();
}

void MessagePanel::Refresh() {
    if (auto* text = header.Get())
        text->Set(headKey).Render();
    if (auto* text = message.Get())
        text->Set(messageKey).Render();
    if (auto* text = buttonText.Get())
        text->Set(buttonKey.empty() ? DefaultButtonKey : buttonKey).Render();
}

// The action runs before the close, so a popup it opens is stacked above the message box, which
// then closes below it.
void MessagePanel::OnButton() {
    Application::snd().tapBtn.PlayEffect();
    Engine::Action action = onButton;
    if (action.IsAlive())
        action();
    Close();
}

}  // namespace Game
