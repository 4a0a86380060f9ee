/*
 * Builds one popup line, fills it and handles the tap that ends it. Create makes a background and
 * a label, and Show must follow to give them colour and text and to store the trace and a copy of
 * the log. A tap joins these stored parts for the clipboard, so the copied log does not include
 * lines recorded after the popup appeared.
 */
#include "libs/admin/DebugLoggerItem.h"

#include "engine/os/Clipboard.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "libs/admin/Logs.h"

namespace VardixGames::Admin {

namespace {

constexpr int kFontSize = 22;
constexpr float kMinHeight = 44;
constexpr float kMargin = 12;

}  // namespace

DebugLoggerItem* DebugLoggerItem::Create(Engine::GameObject* parent) {
    Engine::GameObject* object = Engine::GameObject::Create("DebugLoggerItem", parent);
    auto* item = object->AddComponent<DebugLoggerItem>();
    item->bg = object->AddComponent<Engine::Image>();
    // Keeps a short message large enough to tap; longer ones grow past 44 units through the layout
    // group below.
    object->AddComponent<Engine::LayoutElement>()->SetMinHeight(kMinHeight);
    // As tall as its wrapped text, so a long message is read whole.
    auto* layout = object->AddComponent<Engine::VerticalLayoutGroup>();
    layout->SetPadding({kMargin, kMargin, kMargin / 2, kMargin / 2});
    layout->SetChildControlWidth(true);
    layout->SetChildControlHeight(true);
    layout->SetChildForceExpandWidth(true);
    layout->SetChildForceExpandHeight(true);

    Engine::GameObject* labelObject = Engine::GameObject::Create("Label", object);
    item->label = labelObject->AddComponent<Engine::Text>();
    item->label->SetFontSize(kFontSize);
    item->label->SetColor(Engine::Color::White());
    item->label->SetAlignment(Engine::TextAnchor::MiddleLeft);
    // Taps go through the label to the background, which sits on the same object as the click
    // handler.
    item->label->SetRaycastTarget(false);
    return item;
}

Engine::Color DebugLoggerItem::GetColor(LogType type) {
    switch (type) {
        case LogType::Assert:
        case LogType::Warning:
            return {0.47f, 0.46f, 0.16f, 1};
        case LogType::Log:
            return {0.07f, 0.42f, 0.16f, 1};
        // Errors and exceptions land here and turn red, as would a value outside the enum.
        default:
            return {0.69f, 0.004f, 0.003f, 1};
    }
}

// The views are copied into owned strings, since the caller's text need not live as long as the
// popup.
void DebugLoggerItem::Show(LogType type, std::string_view text, std::string_view trace) {
    bg->SetColor(GetColor(type));
    label->SetText(std::string(text));
    stackTrace = trace;
    // Logs::Log records a line before it opens the popup, so this copy normally ends with the very
    // line shown. It runs from oldest to newest.
    log = Logs::GetLog(false);
}

std::string DebugLoggerItem::ClipboardText() const {
    // Blank lines part the three sections. An empty trace, as with lines from the engine's log,
    // leaves its place empty but keeps the separators.
    return label->GetText() + "\n\n" + stackTrace + "\n\n" + log;
}

void DebugLoggerItem::OnPointerClick(Engine::PointerEventData&) {
    // The text is gathered before the item that owns it is destroyed.
    Engine::Clipboard::SetText(ClipboardText());
    Engine::Scene::Destroy(&Object());
}

}  // namespace VardixGames::Admin
