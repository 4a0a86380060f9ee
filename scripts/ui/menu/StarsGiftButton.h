#pragma once
// The stars gift's progress in the main menu: a bar of the stage's stars with the stars that fly
// in from a won level, and a tooltip with the stars still missing.

#include <cstdint>

#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "libs/lang/LangText.h"
#include "scripts/ui/components/TooltipBehavior.h"

namespace Engine {
class GameObject;
class RectTransform;
}  // namespace Engine

namespace Game::Feature::StarsGift {

class StarsGiftButton : public Engine::Component {
public:
    static constexpr const char* TooltipKey = "#stars_gift_tooltip";

    Engine::Weak<Engine::Text> progressText;
    Engine::Weak<Engine::Image> progressImage;
    // A full stage fills the bar to this fraction.
    float overrideMaxProgress = 1;
    Engine::Weak<Engine::CanvasGroup> canvasGroup;
    Engine::Weak<Engine::Button> mainButton;
    Engine::Weak<Core::Ui::TooltipBehavior> tooltip;
    Engine::Weak<VardixGames::Lang::LangText> tooltipText;
    // Where the stars of a won level land.
    Engine::Weak<Engine::RectTransform> flyTarget;
    Engine::Tween scaleTween;
    Engine::Tween progressTween;
    // Added to the stage's stars while stars are in flight (negative until they land).
    std::int32_t transitionStars = 0;

    // The button's tree under `parent`, at `position`.
    static StarsGiftButton* Build(Engine::GameObject* parent, Engine::Vector2 position);

    std::int32_t currentStars() const;
    // The bar first shows the stars before the level; each landing star adds one back.
    void SetTransitionValue(std::int32_t earnedStars);
    void AddStar(bool last);
    void AnimationComplete();
    void UpdateStarProgress(bool animated);
    void Show();
    void Hide();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnMainButtonClicked();
};

}  // namespace Game::Feature::StarsGift
