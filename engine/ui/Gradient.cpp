#include "engine/ui/Gradient.h"

#include <algorithm>

namespace Engine {
namespace {

// Index of the first key at or after t, with keys sorted by time.
template <typename Key>
std::size_t NextKey(const std::vector<Key>& keys, float t) {
    std::size_t i = 0;
    while (i < keys.size() && keys[i].time < t)
        ++i;
    return i;
}

template <typename Key, typename Value, typename Lerp>
Value Sample(const std::vector<Key>& keys, float t, Gradient::Mode mode, Value Key::*field, Lerp lerp) {
    if (t <= keys.front().time)
        return keys.front().*field;
    if (t >= keys.back().time)
        return keys.back().*field;
    std::size_t next = NextKey(keys, t);
    const Key& to = keys[next];
    if (mode == Gradient::Mode::Fixed)
        return to.*field;
    const Key& from = keys[next - 1];
    float span = to.time - from.time;
    float f = span > 0 ? (t - from.time) / span : 1.0f;
    return lerp(from.*field, to.*field, f);
}

template <typename Key>
void SortByTime(std::vector<Key>& keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

}  // namespace

Gradient::Gradient() : Gradient({{Color::White(), 0}, {Color::White(), 1}}, {{1, 0}, {1, 1}}) {}

Gradient::Gradient(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys, Mode mode)
    : mode_(mode) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

Gradient Gradient::TwoColors(Color from, Color to) {
    return Gradient({{from, 0}, {to, 1}}, {{from.a, 0}, {to.a, 1}});
}

void Gradient::SetKeys(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys) {
    if (colorKeys.empty())
        colorKeys = {{Color::White(), 0}};
    if (alphaKeys.empty())
        alphaKeys = {{1, 0}};
    SortByTime(colorKeys);
    SortByTime(alphaKeys);
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    float t = std::clamp(time, 0.0f, 1.0f);
    Color rgb = Sample(colorKeys_, t, mode_, &ColorKey::color,
                       [](Color a, Color b, float f) { return Color::Lerp(a, b, f); });
    float alpha = Sample(alphaKeys_, t, mode_, &AlphaKey::alpha,
                         [](float a, float b, float f) { return a + (b - a) * f; });
    return rgb.WithAlpha(alpha);
}

}  // namespace Engine
