#pragma once
// A colour gradient: colour keys and alpha keys over 0..1, blended or stepped between keys.

#include <vector>

#include "engine/ui/Color.h"

namespace Engine {

class Gradient {
public:
    struct ColorKey {
        Color color;
        float time = 0;
    };
    struct AlphaKey {
        float alpha = 1;
        float time = 0;
    };
    enum class Mode { Blend, Fixed };

    // White, opaque at both ends.
    Gradient();
    Gradient(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys, Mode mode = Mode::Blend);
    static Gradient TwoColors(Color from, Color to);

    void SetKeys(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys);
    const std::vector<ColorKey>& ColorKeys() const { return colorKeys_; }
    const std::vector<AlphaKey>& AlphaKeys() const { return alphaKeys_; }
    Mode GetMode() const { return mode_; }
    void SetMode(Mode mode) { mode_ = mode; }

    Color Evaluate(float time) const;

private:
    std::vector<ColorKey> colorKeys_;
    std::vector<AlphaKey> alphaKeys_;
    Mode mode_ = Mode::Blend;
};

}  // namespace Engine
