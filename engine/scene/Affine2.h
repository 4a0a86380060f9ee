#pragma once
// A 2D affine map (linear part a b / c d, then translation), for local-to-world transforms:
// x' = a x + b y + tx, y' = c x + d y + ty.

#include <cmath>
#include <optional>

#include "engine/scene/Vector2.h"

namespace Engine {

struct Affine2 {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f;
    float tx = 0.0f, ty = 0.0f;

    // Translate, then rotate by degrees counter-clockwise, then scale: T * R * S.
    static Affine2 TranslateRotateScale(Vector2 translation, float degrees, Vector2 scale) {
        constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;
        float cosine = 1.0f, sine = 0.0f;
        if (degrees != 0.0f) {
            double radians = degrees * kRadiansPerDegree;
            cosine = static_cast<float>(std::cos(radians));
            sine = static_cast<float>(std::sin(radians));
        }
        return {cosine * scale.x, -sine * scale.y, sine * scale.x,
                cosine * scale.y, translation.x,   translation.y};
    }

    // This map applied after `inner`.
    Affine2 operator*(const Affine2& inner) const {
        return {a * inner.a + b * inner.c,        a * inner.b + b * inner.d,
                c * inner.a + d * inner.c,        c * inner.b + d * inner.d,
                a * inner.tx + b * inner.ty + tx, c * inner.tx + d * inner.ty + ty};
    }

    Vector2 ApplyPoint(Vector2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + b * v.y, c * v.x + d * v.y}; }

    // None for a map that squashes the plane (a scale of zero).
    std::optional<Affine2> Inverse() const {
        float det = a * d - b * c;
        if (det == 0.0f || !std::isfinite(det))
            return std::nullopt;
        float inv = 1.0f / det;
        Affine2 r{d * inv, -b * inv, -c * inv, a * inv, 0.0f, 0.0f};
        r.tx = -(r.a * tx + r.b * ty);
        r.ty = -(r.c * tx + r.d * ty);
        return r;
    }
};

}  // namespace Engine
