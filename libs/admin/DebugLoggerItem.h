#pragma once
// One popup line of the log keeper: coloured by the line's kind; a tap puts the line, its stack
// trace and the log recorded when it appeared on the clipboard and closes it.

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Color.h"
#include "engine/ui/PointerHandlers.h"
#include "libs/admin/LogType.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace VardixGames::Admin {

class DebugLoggerItem : public Engine::Component, public Engine::IPointerClickHandler {
public:
    Engine::Text* label = nullptr;
    Engine::Image* bg = nullptr;
    std::string stackTrace;
    std::string log;

    // A new item at the end of `parent`'s list.
    static DebugLoggerItem* Create(Engine::GameObject* parent);
    static Engine::Color GetColor(LogType type);

    void Show(LogType type, std::string_view text, std::string_view trace);
    // What a tap copies.
    std::string ClipboardText() const;

    void OnPointerClick(Engine::PointerEventData& data) override;
};

}  // namespace VardixGames::Admin
