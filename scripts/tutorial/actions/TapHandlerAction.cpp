/*
 * Waits on a tap handler or a predicate, and takes down the tint recorded in the step's public
 * fields. RemoveTint fades it and then reaches DestroyTint, while Clear goes there directly when
 * autoClear is set. The had and before fields must describe the state prior to the tint, because
 * DestroyTint relies on them to choose between restoring and destroying.
 */
#include "scripts/tutorial/actions/TapHandlerAction.h"

#include "engine/anim/UiTweens.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "libs/ui/TapHandler.h"

namespace Game {

TapHandlerAction::TapHandlerAction(VardixGames::UI::TapHandler& tapHandler,
                                   std::function<bool()> completePredicate)
    : tapHandler(&tapHandler) {
    // A predicate replaces the tap wait: with one given, a tap alone does not end the step.
    if (completePredicate)
        WaitPredicate(std::move(completePredicate));
    else
        WaitSignal(tapHandler.onTap, {}, tapHandler.LifeWatch());
}

TapHandlerAction::~TapHandlerAction() {
    // Stops the fade but leaves the tint object itself in place; destroying that is left to Clear
    // and DestroyTint.
    tintTween.Kill();
}

TapHandlerAction& TapHandlerAction::ToggleClear(bool value) {
    autoClear = value;
    return *this;
}

TapHandlerAction& TapHandlerAction::RemoveTint() {
    tintTween.Kill();
    auto* image = tint ? tint->GetComponent<Engine::Image>() : nullptr;
    // Without an image there is nothing to fade, so the tint goes at once; with no tint at all
    // this just resets the fields.
    if (!image) {
        DestroyTint();
        return *this;
    }
    tintTween = Engine::UiTweens::Fade(*image, 0, TintFadeSeconds)
                    .SetLink(LifeWatch())
                    .OnComplete(Engine::Action::Bind(this, &TapHandlerAction::DestroyTint));
    return *this;
}

void TapHandlerAction::DestroyTint() {
    tintTween.Kill();
    if (tint) {
        if (!hadRaycaster && raycaster)
            Engine::Scene::Destroy(raycaster.Get());
        // A canvas that was there before gets its former sorting back; one added for the tint is
        // destroyed.
        if (hadCanvas && canvas) {
            canvas->SetOverrideSorting(overrideSortingBefore);
            canvas->SetSortingOrder(sortingOrderBefore);
        } else if (canvas) {
            Engine::Scene::Destroy(canvas.Get());
        }
        Engine::Scene::Destroy(tint.Get());
    }
    tint.Reset();
    canvas.Reset();
    raycaster.Reset();
}

void TapHandlerAction::Clear() {
    TutorialAction::Clear();
    if (autoClear)
        DestroyTint();
}

}  // namespace Game
