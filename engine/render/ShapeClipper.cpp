#include "engine/render/ShapeClipper.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float kHalfPixel = 0.5f;
constexpr double kPi = 3.14159265358979323846;

// Points around the outline of a rectangle whose corners are arcs of this radius, corner by
// corner, each arc in the given number of steps.
std::vector<Vector2> Outline(const Rect& r, float radius, int steps) {
    const Vector2 centers[4] = {{r.XMax() - radius, r.YMax() - radius},
                                {r.XMin() + radius, r.YMax() - radius},
                                {r.XMin() + radius, r.YMin() + radius},
                                {r.XMax() - radius, r.YMin() + radius}};
    std::vector<Vector2> points;
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= steps; ++i) {
            double angle = (corner + static_cast<double>(i) / steps) * kPi / 2;
            points.push_back({centers[corner].x + static_cast<float>(std::cos(angle)) * radius,
                              centers[corner].y + static_cast<float>(std::sin(angle)) * radius});
        }
    }
    return points;
}

Rect Grown(const Rect& r, float by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

bool Close(Vector2 a, Vector2 b) {
    return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f;
}

float Cross(Vector2 a, Vector2 b, Vector2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

std::uint8_t Mix(std::uint8_t a, std::uint8_t b, float t) {
    return static_cast<std::uint8_t>(std::nearbyint(a + (b - a) * t));
}

DrawVertex Lerp(const DrawVertex& a, const DrawVertex& b, float t) {
    return {a.x + (b.x - a.x) * t,
            a.y + (b.y - a.y) * t,
            {Mix(a.color.r, b.color.r, t), Mix(a.color.g, b.color.g, t), Mix(a.color.b, b.color.b, t),
             Mix(a.color.a, b.color.a, t)},
            a.u + (b.u - a.u) * t,
            a.v + (b.v - a.v) * t};
}

template <typename Point>
Rect BoundsOf(const std::vector<Point>& points) {
    float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (const Point& p : points) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void AddFan(const std::vector<DrawVertex>& polygon, std::vector<DrawVertex>& out) {
    for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
        out.push_back(polygon[0]);
        out.push_back(polygon[i]);
        out.push_back(polygon[i + 1]);
    }
}

}  // namespace

ShapeClipper::ShapeClipper(const RoundedRect& shape) : shape_(shape) {
    float radius = shape.CornerRadius();
    // Fine enough that the straight pieces stay within a twentieth of a pixel of the arc.
    int steps = std::clamp(static_cast<int>(std::ceil(radius / 3)), 1, 24);
    outerBounds_ = Grown(shape.bounds, kHalfPixel);
    inner_ = Outline(Grown(shape.bounds, -kHalfPixel), std::max(radius - kHalfPixel, 0.0f), steps);
    std::vector<Vector2> outer = Outline(outerBounds_, radius + kHalfPixel, steps);
    winding_ = Cross(outer[0], outer[1], shape.bounds.Center()) >= 0 ? 1.0f : -1.0f;
    // Point for point, neighbours on both outlines span one piece of the ring. Where the sides
    // between the corners have no length (a circle, a pill's ends) neighbouring corners meet in
    // one point, which would give a piece of no width: it is kept once.
    std::vector<Vector2> inner;
    for (std::size_t i = 0; i < inner_.size(); ++i) {
        std::size_t next = (i + 1) % inner_.size();
        if (Close(inner_[i], inner_[next]) && Close(outer[i], outer[next]))
            continue;
        inner.push_back(inner_[i]);
        std::vector<Vector2> piece{outer[i], outer[next], inner_[next], inner_[i]};
        Rect bounds = BoundsOf(piece);
        ring_.push_back({std::move(piece), bounds});
    }
    inner_ = std::move(inner);
}

ShapeClipper::Polygon ShapeClipper::ClipTo(Polygon polygon, const std::vector<Vector2>& outline) const {
    Polygon kept;
    for (std::size_t e = 0; e < outline.size() && !polygon.empty(); ++e) {
        Vector2 from = outline[e];
        Vector2 to = outline[(e + 1) % outline.size()];
        if (Close(from, to))
            continue;
        kept.clear();
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const DrawVertex& previous = polygon[(i + polygon.size() - 1) % polygon.size()];
            const DrawVertex& current = polygon[i];
            float dp = Cross(from, to, {previous.x, previous.y}) * winding_;
            float dc = Cross(from, to, {current.x, current.y}) * winding_;
            if ((dp < 0) != (dc < 0))
                kept.push_back(Lerp(previous, current, dp / (dp - dc)));
            if (dc >= 0)
                kept.push_back(current);
        }
        polygon.swap(kept);
    }
    return polygon;
}

void ShapeClipper::Clip(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c,
                        std::vector<DrawVertex>& out) const {
    Polygon triangle{a, b, c};
    Rect bounds = BoundsOf(triangle);
    if (!bounds.Overlaps(outerBounds_))
        return;
    // The shape is convex: corners all well inside keep the whole triangle.
    if (std::all_of(triangle.begin(), triangle.end(), [&](const DrawVertex& v) {
            return shape_.SignedDistance({v.x, v.y}) <= -kHalfPixel;
        })) {
        out.insert(out.end(), triangle.begin(), triangle.end());
        return;
    }
    AddFan(ClipTo(triangle, inner_), out);
    for (const RingPiece& piece : ring_) {
        if (!bounds.Overlaps(piece.bounds))
            continue;
        Polygon part = ClipTo(triangle, piece.outline);
        for (DrawVertex& v : part) {
            float coverage = std::clamp(kHalfPixel - shape_.SignedDistance({v.x, v.y}), 0.0f, 1.0f);
            v.color.a = static_cast<std::uint8_t>(std::nearbyint(v.color.a * coverage));
        }
        AddFan(part, out);
    }
}

}  // namespace Engine
