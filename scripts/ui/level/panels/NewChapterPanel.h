#pragma once
// The popup before the first level of a new chapter: the chapter's card turns from locked to open
// while the level screen's old picture fades into the new chapter's, then the level goes on.

#include "engine/anim/Sequence.h"
#include "engine/base/Delegate.h"
#include "engine/scene/Weak.h"
#include "libs/tav/PanelBehaviour.h"

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine

namespace VardixGames::Lang {
class LangText;
}

namespace Game {

class NewChapterPanel : public Tav::PanelBehaviour {
public:
    static constexpr float WaitSeconds = 1.0f;
    static constexpr float TurnSeconds = 0.5f;
    static constexpr float RevealPauseSeconds = 0.3f;
    static constexpr float FadeSeconds = 0.5f;
    static constexpr float EndPauseSeconds = 0.5f;

    Engine::Weak<Engine::Image> mainImage;
    Engine::Weak<VardixGames::Lang::LangText> locationNameText;
    Engine::Weak<Engine::GameObject> lockCardState;
    Engine::Weak<Engine::GameObject> activeCardState;
    // The level screen's picture as it was, laid over the screen until it fades.
    Engine::Weak<Engine::Image> oldBackground;

    static Engine::GameObject* Build(Engine::GameObject* parent);

    // The arguments are the new chapter and what to run once the popup has closed.
    void OnShow(const Tav::ShowData& data) override;

private:
    void CoverLevelScreen();
    void Finish();

    Engine::Sequence sequence_;
    Engine::Action onFinished_;
};

}  // namespace Game
