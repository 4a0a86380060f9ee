/*
 * Builds tweens that read and write one property of a UI widget. Each function wraps the property
 * in a getter and a setter and passes them to Widget, which makes the tween and ties it to the
 * widget through SetTarget. The lambdas hold a plain pointer, and the tweener checks that its
 * watched objects are alive before it calls them.
 */
#include "engine/anim/UiTweens.h"

#include "engine/anim/Tweens.h"

namespace Engine {
namespace {

// Floats through the tween's own getter and setter, watched and keyed by the widget.
template <typename W, typename T>
Tween Widget(W& widget, std::function<T()> get, std::function<void(const T&)> set, T end, float duration,
             float (*distance)(const T&, const T&)) {
    return Tweens::To<T>(std::move(get), std::move(set), end, duration, distance).SetTarget(widget);
}

}  // namespace

Tween UiTweens::Fade(CanvasGroup& group, float alpha, float duration) {
    CanvasGroup* g = &group;
    return Widget<CanvasGroup, float>(
        group, [g] { return g->Alpha(); }, [g](const float& v) { g->SetAlpha(v); }, alpha, duration,
        &TweenDistance);
}

// Every step reads the current colour again and replaces just the alpha, so a change to the other
// channels during the fade is kept.
Tween UiTweens::Fade(Graphic& graphic, float alpha, float duration) {
    Graphic* g = &graphic;
    return Widget<Graphic, float>(
        graphic, [g] { return g->GetColor().a; },
        [g](const float& v) { g->SetColor(g->GetColor().WithAlpha(v)); }, alpha, duration, &TweenDistance);
}

// Without a distance function a speed-based tween measures a length of 0, gets a duration of 0 and
// lands on the end colour at its first step.
Tween UiTweens::ToColor(Graphic& graphic, Color color, float duration) {
    Graphic* g = &graphic;
    return Widget<Graphic, Color>(
        graphic, [g] { return g->GetColor(); }, [g](const Color& v) { g->SetColor(v); }, color, duration,
        nullptr);
}

// The distance function serves speed-based tweens: a distance of 0.6 with a duration of 0.3, read
// as speed, takes 2 seconds.
Tween UiTweens::FillAmount(Image& image, float amount, float duration) {
    Image* i = &image;
    return Widget<Image, float>(
        image, [i] { return i->FillAmount(); }, [i](const float& v) { i->SetFillAmount(v); }, amount,
        duration, &TweenDistance);
}

Tween UiTweens::Value(Slider& slider, float value, float duration) {
    Slider* s = &slider;
    return Widget<Slider, float>(
        slider, [s] { return s->Value(); }, [s](const float& v) { s->SetValue(v); }, value, duration,
        &TweenDistance);
}

Tween UiTweens::NormalizedPosition(ScrollRect& scroll, Vector2 position, float duration) {
    ScrollRect* s = &scroll;
    return Widget<ScrollRect, Vector2>(
        scroll, [s] { return s->NormalizedPosition(); },
        [s](const Vector2& v) { s->SetNormalizedPosition(v); }, position, duration, &TweenDistance);
}

// Shares its key with the other scroll tweens, so Tweens::Kill on the scroll rect ends them
// together.
Tween UiTweens::VerticalNormalizedPosition(ScrollRect& scroll, float position, float duration) {
    ScrollRect* s = &scroll;
    return Widget<ScrollRect, float>(
        scroll, [s] { return s->VerticalNormalizedPosition(); },
        [s](const float& v) { s->SetVerticalNormalizedPosition(v); }, position, duration, &TweenDistance);
}

Tween UiTweens::HorizontalNormalizedPosition(ScrollRect& scroll, float position, float duration) {
    ScrollRect* s = &scroll;
    return Widget<ScrollRect, float>(
        scroll, [s] { return s->HorizontalNormalizedPosition(); },
        [s](const float& v) { s->SetHorizontalNormalizedPosition(v); }, position, duration, &TweenDistance);
}

}  // namespace Engine
