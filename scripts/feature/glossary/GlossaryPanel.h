#pragma once
// The glossary of a level: the definition of the correct word on the board, or else the
// definitions found in this level, newest first, as pages to walk through.

#include <vector>

#include "engine/scene/Weak.h"
#include "libs/tav/PanelBehaviour.h"
#include "scripts/scheme/GlossaryResponse.h"

namespace Engine {
class Button;
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace Engine

namespace Game {

class GlossaryPage;

class GlossaryPanel : public Tav::PanelBehaviour {
public:
    Engine::Weak<Engine::Button> closeButton;
    Engine::Weak<GlossaryPage> pageTemplate;
    Engine::Weak<Engine::Text> descriptionWord;
    Engine::Weak<Engine::Text> descriptionDefinition;
    Engine::Weak<Engine::GameObject> emptyState;
    Engine::Weak<Engine::Button> nextButton;
    Engine::Weak<Engine::Button> previousButton;
    Engine::Weak<Engine::ScrollRect> scroll;
    Engine::Weak<Engine::RectTransform> scrollContent;
    std::vector<Engine::Weak<GlossaryPage>> pages;
    Engine::Weak<GlossaryPage> currentPage;

    static void Register();
    static Engine::GameObject* Build(Engine::GameObject* parent);

    // The one argument: whether the board holds a correct word (false when absent).
    void OnShow(const Tav::ShowData& data) override;

    void OnResponse(const Scheme::GlossaryResponse* response);
    void OnPageTap(GlossaryPage& page);
    void OnNextButton();
    void OnPreviousButton();

private:
    void ShowBoardWord();
    void ShowPages();
    void ShowEntry(const Scheme::GlossaryResponse& entry);
    void Step(int by);
    int IndexOf(const GlossaryPage* page) const;
    void SetScrollPositionToTarget();
};

}  // namespace Game
