#include "scripts/debug/LogConsole.h"

#include <limits>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/SortingLayers.h"
#include "engine/ui/Text.h"

namespace Game {

namespace {

constexpr int kFontSize = 20;
constexpr float kMargin = 10;

const char* PrefixOf(Engine::LogLevel level) {
    switch (level) {
        case Engine::LogLevel::Warning:
            return "Warning: ";
        case Engine::LogLevel::Error:
            return "Error: ";
        case Engine::LogLevel::Exception:
            return "Exception: ";
        case Engine::LogLevel::Log:
            break;
    }
    return "";
}

void Stretch(Engine::RectTransform& rect, Engine::Vector2 anchorMin, Engine::Vector2 anchorMax, float inset) {
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition({0, 0});
    rect.SetSizeDelta({-2 * inset, -2 * inset});
}

}  // namespace

LogConsole* LogConsole::Build(Engine::GameObject* parent) {
    Engine::GameObject* object = Engine::GameObject::Create("LogConsole", parent);
    object->SetActive(false);
    auto* console = object->AddComponent<LogConsole>();

    console->view_ = Engine::GameObject::Create("View", object);
    console->view_->SetActive(false);
    // Below the error popups, above everything else.
    auto* canvas = console->view_->AddComponent<Engine::Canvas>();
    canvas->SetSortingLayerName(std::string(Engine::SortingLayers::Overlay));
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(std::numeric_limits<int>::max() - 1);

    // The lower part of the screen, clear of the bottom menu.
    Engine::GameObject* box = Engine::GameObject::Create("Box", console->view_);
    Stretch(box->Transform(), {0, 0.12f}, {1, 0.42f}, 0);
    auto* background = box->AddComponent<Engine::Image>();
    background->SetColor(Engine::Color::Black().WithAlpha(0.72f));
    background->SetRaycastTarget(false);
    box->AddComponent<Engine::Mask>();

    Engine::GameObject* lines = Engine::GameObject::Create("Lines", box);
    Stretch(lines->Transform(), {0, 0}, {1, 1}, kMargin);
    console->text_ = lines->AddComponent<Engine::Text>();
    console->text_->SetFontSize(kFontSize);
    console->text_->SetColor(Engine::Color::White());
    // The newest line at the bottom stays in sight; the oldest are cut off at the top.
    console->text_->SetAlignment(Engine::TextAnchor::LowerLeft);
    console->text_->SetVerticalOverflow(Engine::VerticalWrapMode::Overflow);
    console->text_->SetRaycastTarget(false);

    object->SetActive(true);
    return console;
}

std::string LogConsole::Text() const {
    std::string text;
    for (const std::string& line : lines_)
        text += (text.empty() ? "" : "\n") + line;
    return text;
}

void LogConsole::Awake() {
    Engine::Log::AddListener(Listener());
}

void LogConsole::OnDestroy() {
    Engine::Log::RemoveListener(Listener());
}

void LogConsole::OnLog(Engine::LogLevel level, std::string_view text) {
    lines_.push_back(PrefixOf(level) + std::string(text));
    if (lines_.size() > kShownLines)
        lines_.pop_front();
    if (text_)
        text_->SetText(Text());
}

}  // namespace Game
