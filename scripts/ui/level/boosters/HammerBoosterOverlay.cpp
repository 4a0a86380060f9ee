/*
 * Takes the hammer from the opened overlay to the removed card. Show lifts the open cards and
 * routes their taps to SelectCard; a tap or the close button first undoes that and hides the
 * overlay. SelectCard then runs a timed sequence, linked to the card, whose last step turns touch
 * input back on and calls RemoveCard. Only there is the hammer consumed, so closing the overlay
 * costs nothing.
 */
#include "scripts/ui/level/boosters/HammerBoosterOverlay.h"

#include <vector>

#include "engine/anim/Ease.h"
#include "engine/anim/ParticleRenderer.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/anim/UiTweens.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "scripts/core/Application.h"
#include "scripts/level/CardField.h"
#include "scripts/level/LevelController.h"
#include "scripts/ui/level/boosters/BoostersBehaviour.h"
#include "scripts/ui/level/boosters/HammerBoosterBehaviour.h"
#include "scripts/ui/level/boosters/WordFinderBoosterBehaviour.h"

namespace Game {

namespace {

// Highlight and Unhighlight each build this list anew, so Unhighlight has to run before the field
// changes: a card covered or moved to the input board in between would keep its raised layer and
// its tap.
std::vector<CardBehaviour*> SelectableCards(const BoostersBehaviour* holder) {
    std::vector<CardBehaviour*> cards;
    if (!holder || !holder->field)
        return cards;
    for (CardBehaviour* card : holder->field->Cards())
        if (!card->Covered() && !card->IsOnInputBoard())
            cards.push_back(card);
    return cards;
}

}  // namespace

void HammerBoosterOverlay::Start() {
    if (closeBtn)
        closeBtn->OnClick().AddListener(Engine::Action::Bind(this, &HammerBoosterOverlay::OnCloseClick));
}

void HammerBoosterOverlay::Show() {
    // The panel is checked first because Highlight already changes the cards. With no open card to
    // pick, the overlay and its dimming are closed instead of shown.
    if (!LevelController::LevelPanel() || !Highlight()) {
        Close();
        return;
    }
    if (auto* canvas = Object().GetComponent<Engine::Canvas>())
        canvas->SetSortingLayerName(SortingLayer);
    Object().SetActive(true);
    if (boosters && boosters->overlayBackground)
        boosters->overlayBackground->SetActive(true);
}

void HammerBoosterOverlay::Close() {
    Object().SetActive(false);
    if (boosters && boosters->overlayBackground)
        boosters->overlayBackground->SetActive(false);
}

bool HammerBoosterOverlay::Highlight() {
    const auto cards = SelectableCards(boosters.Get());
    for (CardBehaviour* card : cards) {
        if (card->canvas) {
            card->canvas->SetSortingLayerName(SortingLayer);
            // Adding one to each card's own order keeps the cards sorted among themselves within
            // the new layer.
            card->canvas->SetSortingOrder(card->canvas->SortingOrder() + 1);
        }
        card->SetSpecialAction(CardBehaviour::SpecialAction::Bind(this, &HammerBoosterOverlay::SelectCard));
    }
    return !cards.empty();
}

void HammerBoosterOverlay::Unhighlight() {
    for (CardBehaviour* card : SelectableCards(boosters.Get())) {
        card->UpdateCardLayer(0);
        // An empty action takes the tap away from SelectCard again.
        card->SetSpecialAction({});
    }
}

void HammerBoosterOverlay::OnCloseClick() {
    Application::snd().tapBtn.PlayEffect();
    if (boosters && boosters->hammerBtn)
        boosters->hammerBtn->Cancel();
    Unhighlight();
    Close();
}

// The overlay is hidden before the swing starts, so everything the animation needs hangs on the
// card, and the steps below check what they use.
void HammerBoosterOverlay::SelectCard(CardBehaviour& card) {
    Unhighlight();
    Close();
    Application::DisableTouchInput(card.LifeWatch());

    // Parented at once, with the picture off until it swings in, so it goes with the card.
    auto& cardTransform = card.Transform();
    const auto size = cardTransform.Size();
    auto* container = Engine::GameObject::Create("hammerContainer", &card.Object());
    // The picture is a square of three quarters of the card's height: 150 by 150 on a card 200
    // high.
    container->Transform().SetSizeDelta({size.y * 0.75f, size.y * 0.75f});
    auto* hammer = container->AddComponent<Engine::Image>();
    hammer->SetSprite(hammerSprite);
    hammer->SetRaycastTarget(false);
    hammer->SetEnabled(false);
    // Unhighlight has just reset this card's layer along with the others, so it is raised again
    // for the swing.
    card.UpdateCardLayer(SmashLayer);

    auto& hammerTransform = container->Transform();
    // The callbacks run up to 1.3 seconds later, when the picture, the card or the overlay may be
    // gone; weak references let them notice.
    Engine::Weak<Engine::Image> hammerImage(hammer);
    Engine::Weak<CardBehaviour> smashed(&card);
    Engine::Weak<HammerBoosterOverlay> self(this);

    auto sequence = Engine::Tweens::NewSequence();
    // The card grows until 0.2, the hammer draws back to -45 degrees until 0.55 and strikes to 60
    // until 0.9. There the sounds and the burst start while the hammer fades and the card shrinks
    // until 1.1; the card is removed at 1.3.
    sequence.Insert(0.0f,
                    Engine::TransformTweens::Scale(cardTransform, cardTransform.LocalScale() * 1.1f, 0.2f));
    sequence.InsertCallback(0.2f, [hammerImage, size] {
        if (!hammerImage)
            return;
        auto& rt = hammerImage->Transform();
        rt.SetLocalScale({1.2f, 1.2f, 1.2f});
        // The pivot in the lower right corner makes the hammer turn about that corner instead of
        // its middle. On a card of 160 by 200 it is placed at (100, 100).
        rt.SetPivot({1, 0});
        rt.SetAnchoredPosition({size.x * 0.5f + 20, size.y * 0.5f});
        hammerImage->SetEnabled(true);
    });
    sequence.Insert(
        0.2f, Engine::TransformTweens::RotateZ(hammerTransform, -45, 0.35f).SetEase(Engine::Ease::InOutSine));
    sequence.Insert(
        0.55f, Engine::TransformTweens::RotateZ(hammerTransform, 60, 0.35f).SetEase(Engine::Ease::InQuad));
    sequence.Insert(0.9f, Engine::UiTweens::Fade(*hammer, 0, 0.2f));
    sequence.Insert(0.9f, Engine::TransformTweens::Scale(cardTransform, {1, 1, 1}, 0.2f));
    sequence.InsertCallback(0.9f, [self, smashed] {
        Application::snd().hummerHit.PlayEffect();
        Application::snd().hummerExplosion.PlayEffect();
        if (self && smashed)
            self->PlayHitEffect(*smashed);
    });
    sequence.InsertCallback(1.1f, [smashed] {
        if (!smashed)
            return;
        // The face goes dark 0.2 seconds before the removal, so the burst plays on over an empty
        // place.
        smashed->UpdateCardLayer(0);
        if (smashed->face)
            smashed->face->SetActive(false);
    });
    sequence.InsertCallback(SmashSeconds, [self, smashed] {
        // Touch input comes back before the check, so it is restored here even when the overlay or
        // the card is gone.
        Application::EnableTouchInput();
        if (self && smashed)
            self->RemoveCard(*smashed);
    });
    sequence.SetLink(card);
}

void HammerBoosterOverlay::PlayHitEffect(CardBehaviour& card) {
    // From the card's middle, on its own canvas so that the sparks fly over the other cards.
    auto* effect = Engine::GameObject::Create("HitEffect", card.Object().Parent());
    // Kept off until the canvas, the settings and the renderer are in place, so the burst does not
    // start half set up. Its parent is the card's parent, which lets it outlive the card, and the
    // stop action makes it destroy itself.
    effect->SetActive(false);
    auto& rt = effect->Transform();
    rt.SetPivot({0.5f, 0.5f});
    rt.SetSizeDelta(card.Transform().SizeDelta());
    const auto corners = card.Transform().WorldCorners();
    // Corners 0 and 2 are opposite, so their average is the middle: (100, 200) and (300, 500) give
    // (200, 350).
    rt.SetPosition({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2, 0});
    auto* canvas = effect->AddComponent<Engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName(SortingLayer);
    auto* system = effect->AddComponent<Engine::ParticleSystem>();
    system->settings = hitEffect;
    system->settings.stopAction = Engine::ParticleSystem::StopAction::Destroy;
    effect->AddComponent<Engine::ParticleRenderer>();
    effect->SetActive(true);
}

// The order matters: the card leaves the field first, so that the word finder's refresh and the
// completion check see the field without it. The check comes last because it may end the level.
// Without a holder nothing is removed and no hammer is consumed.
void HammerBoosterOverlay::RemoveCard(CardBehaviour& card) {
    auto* holder = boosters.Get();
    if (!holder)
        return;
    if (holder->field)
        holder->field->RemoveCardFromField(card);
    if (holder->hammerBtn)
        holder->hammerBtn->ConsumeBooster();
    if (holder->wordFinderBtn)
        holder->wordFinderBtn->RefreshState();
    if (holder->checkComplete.IsAlive())
        holder->checkComplete();
}

}  // namespace Game
