#pragma once
// The console's text window: a header, a multi-line text field, and save, paste, copy and close.
// Opened from a text-area row it edits that row's text (read-only rows offer copy and close only);
// opened by ShowLog it only shows a text.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace VardixGames::Admin {

class AdminTextArea;

class AdminTextAreaPanel : public Engine::Component {
public:
    static constexpr const char* ResourcePath = "AdminTextAreaPanel";

    Engine::Text* header = nullptr;
    Engine::InputField* textArea = nullptr;
    Engine::Button* saveBtn = nullptr;
    Engine::Button* closeBtn = nullptr;
    Engine::Button* copyBtn = nullptr;
    Engine::Button* pasteBtn = nullptr;
    Engine::Weak<AdminTextArea> component;

    // Over the whole of `parent`, or over the whole screen at the top of the scene without one.
    static AdminTextAreaPanel* Create(Engine::GameObject* parent);
    static Engine::GameObject* Build(Engine::GameObject* parent) { return &Create(parent)->Object(); }

    void Init(AdminTextArea* row);
    void InitText(const std::string& text, const std::string& headerText);
    void WhenSave();
    void WhenCopy();
    void WhenPaste();
    void Close();

private:
    void WireShown(bool editable);
};

}  // namespace VardixGames::Admin
