/*
 * Stores one corner and a size and computes the opposite corner and the center on request.
 * Contains and Overlaps expect a width and height that are not negative: with a negative width,
 * XMax lies left of XMin and no point is contained.
 */
#pragma once
// An axis-aligned rectangle given by its lower-left corner and its size.

#include <algorithm>

#include "engine/scene/Vector2.h"

namespace Engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float xValue, float yValue, float w, float h)
        : x(xValue), y(yValue), width(w), height(h) {}
    constexpr Rect(Vector2 position, Vector2 size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Position() const { return {x, y}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // Edges included, so a point on the border of two touching rectangles hits both.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr bool Overlaps(const Rect& o) const {
        // Strict, unlike Contains: spans 0 to 10 and 10 to 20 touch without overlapping. A
        // rectangle of zero size strictly inside another does overlap it.
        return o.XMax() > XMin() && o.XMin() < XMax() && o.YMax() > YMin() && o.YMin() < YMax();
    }
    // Compares floats exactly, so a tiny rounding difference makes two rectangles unequal.
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace Engine
