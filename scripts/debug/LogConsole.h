#pragma once
// A small in-game console of the engine's last log lines, for testers: it keeps recording while
// hidden, so it shows the recent past as soon as it is shown. Made on its own overlay canvas that
// takes no taps, so the game stays playable under it.

#include <deque>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Game {

class LogConsole : public Engine::Component {
public:
    static constexpr std::size_t kShownLines = 16;

    // The recording component on `parent`'s new object "LogConsole"; its view is the child
    // "View", made hidden.
    static LogConsole* Build(Engine::GameObject* parent);

    Engine::GameObject& View() const { return *view_; }
    // The kept lines, oldest first, one a line.
    std::string Text() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnLog(Engine::LogLevel level, std::string_view text);
    Engine::Log::Listener Listener() { return Engine::Log::Listener::Bind(this, &LogConsole::OnLog); }

    Engine::GameObject* view_ = nullptr;
    Engine::Text* text_ = nullptr;
    std::deque<std::string> lines_;
};

}  // namespace Game
