#pragma once
// A console category: a header that shows or hides the category's rows below it; every category
// starts collapsed.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace VardixGames::Admin {

class AdminCategory : public Engine::Component {
public:
    Engine::Text* label = nullptr;
    // Shows whether the category is open.
    Engine::Text* marker = nullptr;
    Engine::Button* toggleBtn = nullptr;
    // The rectangle holding the category's rows.
    Engine::GameObject* container = nullptr;
    bool isOpened = false;

    // The header and the empty content rectangle, both appended to `parent`.
    static AdminCategory* Create(Engine::GameObject* parent);
    static Engine::GameObject* CreateContent(Engine::GameObject* parent);

    void Init(const std::string& name, Engine::GameObject* content);
    void ToggleContent();
    void ExpandContent();
    void CollapseContent();
};

}  // namespace VardixGames::Admin
