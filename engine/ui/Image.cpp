#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/ui/Sprites.h"

namespace Engine {
namespace {

struct UvRect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

UvRect SpriteUv(const Sprite* sprite) {
    if (!sprite)
        return {};
    return {sprite->U0(), sprite->V0(), sprite->U1(), sprite->V1()};
}

// Maps a point of the rectangle to the matching texture coordinate.
UIVertex MapVertex(float x, float y, const Engine::Rect& rect, const UvRect& uv, Color32 color) {
    float fx = rect.width != 0 ? (x - rect.x) / rect.width : 0;
    float fy = rect.height != 0 ? (y - rect.y) / rect.height : 0;
    return {x, y, color, uv.u0 + (uv.u1 - uv.u0) * fx, uv.v0 + (uv.v1 - uv.v0) * fy};
}

// Where a ray from a point inside (or on the edge of) the rectangle leaves it.
Vector2 RayExit(Vector2 c, float degrees, const Engine::Rect& r) {
    double radians = degrees * 3.14159265358979323846 / 180.0;
    float dx = static_cast<float>(std::cos(radians));
    float dy = static_cast<float>(std::sin(radians));
    if (std::fabs(dx) < 1e-6f)
        dx = 0;
    if (std::fabs(dy) < 1e-6f)
        dy = 0;
    float t = std::numeric_limits<float>::infinity();
    if (dx > 0)
        t = std::min(t, (r.XMax() - c.x) / dx);
    if (dx < 0)
        t = std::min(t, (r.XMin() - c.x) / dx);
    if (dy > 0)
        t = std::min(t, (r.YMax() - c.y) / dy);
    if (dy < 0)
        t = std::min(t, (r.YMin() - c.y) / dy);
    if (!std::isfinite(t))
        t = 0;
    return {std::clamp(c.x + dx * t, r.XMin(), r.XMax()), std::clamp(c.y + dy * t, r.YMin(), r.YMax())};
}

}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (Change(sprite_, std::move(sprite)))
        SetLayoutDirty();  // the sprite's size is the image's preferred size
}

void Image::SetSprite(const std::string& path) {
    SetSprite(Sprites::Load(path));
}

void Image::SetFillAmount(float amount) {
    Change(fillAmount_, std::clamp(amount, 0.0f, 1.0f));
}

void Image::SetNativeSize() {
    if (!sprite_)
        return;
    Transform().SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, sprite_->Rect().width);
    Transform().SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, sprite_->Rect().height);
}

MeshPage Image::Page(int) const {
    MeshPage page;
    if (sprite_)
        page.texture = sprite_->GetTexture();
    return page;
}

float Image::PreferredWidth() {
    if (!sprite_)
        return 0;
    if (type_ == Type::Sliced)
        return sprite_->Border().left + sprite_->Border().right;
    return sprite_->Rect().width;
}

float Image::PreferredHeight() {
    if (!sprite_)
        return 0;
    if (type_ == Type::Sliced)
        return sprite_->Border().bottom + sprite_->Border().top;
    return sprite_->Rect().height;
}

void Image::OnPopulateMesh(VertexStream& stream) {
    Engine::Rect rect = Transform().Rect();
    if (type_ == Type::Sliced && sprite_ && !sprite_->Border().IsZero()) {
        PopulateSliced(stream, rect);
    } else if (type_ == Type::Filled) {
        PopulateFilled(stream, rect);
    } else {
        PopulateSimple(stream, rect);
    }
    if (gradient_)
        ApplyGradient(stream, rect);
}

void Image::ApplyGradient(VertexStream& stream, Engine::Rect rect) const {
    for (UIVertex& v : stream.Vertices()) {
        float fx = rect.width != 0 ? (v.x - rect.x) / rect.width : 0;
        float fy = rect.height != 0 ? (v.y - rect.y) / rect.height : 0;
        v.color = (Color::FromColor32(v.color) * gradient_->At(fx, fy)).ToColor32();
    }
}

void Image::PopulateSimple(VertexStream& stream, Engine::Rect rect) const {
    if (preserveAspect_ && sprite_ && sprite_->Rect().width > 0 && sprite_->Rect().height > 0) {
        float spriteRatio = sprite_->Rect().width / sprite_->Rect().height;
        float rectRatio = rect.height != 0 ? rect.width / rect.height : 0;
        if (spriteRatio > rectRatio) {
            float height = rect.width / spriteRatio;
            rect.y += (rect.height - height) * Transform().Pivot().y;
            rect.height = height;
        } else {
            float width = rect.height * spriteRatio;
            rect.x += (rect.width - width) * Transform().Pivot().x;
            rect.width = width;
        }
    }
    UvRect uv = SpriteUv(sprite_.get());
    stream.AddRect(rect.XMin(), rect.YMin(), rect.XMax(), rect.YMax(), uv.u0, uv.v0, uv.u1, uv.v1,
                   GetColor().ToColor32());
}

void Image::PopulateSliced(VertexStream& stream, Engine::Rect rect) const {
    const Sprite& sprite = *sprite_;
    SpriteBorder border = sprite.Border();
    // Borders wider than the rectangle shrink in proportion, so the corners never overlap.
    float horizontal = border.left + border.right;
    if (horizontal > rect.width && horizontal > 0) {
        float f = rect.width / horizontal;
        border.left *= f;
        border.right *= f;
    }
    float vertical = border.bottom + border.top;
    if (vertical > rect.height && vertical > 0) {
        float f = rect.height / vertical;
        border.bottom *= f;
        border.top *= f;
    }
    const SpriteBorder& source = sprite.Border();
    float texW = sprite.GetTexture() ? static_cast<float>(sprite.GetTexture()->Width()) : 1.0f;
    float texH = sprite.GetTexture() ? static_cast<float>(sprite.GetTexture()->Height()) : 1.0f;
    float xs[4] = {rect.XMin(), rect.XMin() + border.left, rect.XMax() - border.right, rect.XMax()};
    float ys[4] = {rect.YMin(), rect.YMin() + border.bottom, rect.YMax() - border.top, rect.YMax()};
    float us[4] = {sprite.U0(), sprite.U0() + source.left / texW, sprite.U1() - source.right / texW,
                   sprite.U1()};
    float vs[4] = {sprite.V0(), sprite.V0() + source.bottom / texH, sprite.V1() - source.top / texH,
                   sprite.V1()};
    Color32 color = GetColor().ToColor32();
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            if (!fillCenter_ && x == 1 && y == 1)
                continue;
            if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0)
                continue;
            stream.AddRect(xs[x], ys[y], xs[x + 1], ys[y + 1], us[x], vs[y], us[x + 1], vs[y + 1], color);
        }
    }
}

void Image::PopulateFilled(VertexStream& stream, Engine::Rect rect) const {
    if (fillAmount_ <= 0)
        return;
    if (fillMethod_ != FillMethod::Horizontal && fillMethod_ != FillMethod::Vertical) {
        PopulateRadial(stream, rect);
        return;
    }
    UvRect uv = SpriteUv(sprite_.get());
    Engine::Rect part = rect;
    if (fillMethod_ == FillMethod::Horizontal) {
        part.width = rect.width * fillAmount_;
        if (fillOrigin_ == 1)
            part.x = rect.XMax() - part.width;
    } else {
        part.height = rect.height * fillAmount_;
        if (fillOrigin_ == 1)
            part.y = rect.YMax() - part.height;
    }
    Color32 color = GetColor().ToColor32();
    UIVertex bl = MapVertex(part.XMin(), part.YMin(), rect, uv, color);
    UIVertex tr = MapVertex(part.XMax(), part.YMax(), rect, uv, color);
    stream.AddRect(part.XMin(), part.YMin(), part.XMax(), part.YMax(), bl.u, bl.v, tr.u, tr.v, color);
}

void Image::PopulateRadial(VertexStream& stream, Engine::Rect rect) const {
    // The filled part is a sector around a centre (the middle, an edge's middle or a corner),
    // drawn as a fan of triangles from the centre to the rectangle's outline.
    Vector2 center;
    float start;
    float sweep;
    int origin = std::clamp(fillOrigin_, 0, 3);
    switch (fillMethod_) {
        case FillMethod::Radial90: {
            const Vector2 corners[4] = {
                rect.Min(), {rect.XMin(), rect.YMax()}, rect.Max(), {rect.XMax(), rect.YMin()}};
            center = corners[origin];
            sweep = 90;
            start = fillClockwise_ ? 90.0f - 90.0f * origin : -90.0f * origin;
            break;
        }
        case FillMethod::Radial180: {
            const Vector2 edges[4] = {{rect.Center().x, rect.YMin()},
                                      {rect.XMin(), rect.Center().y},
                                      {rect.Center().x, rect.YMax()},
                                      {rect.XMax(), rect.Center().y}};
            center = edges[origin];
            sweep = 180;
            start = fillClockwise_ ? 180.0f - 90.0f * origin : -90.0f * origin;
            break;
        }
        default:
            center = rect.Center();
            sweep = 360;
            start = -90.0f + 90.0f * origin;
            break;
    }
    float direction = fillClockwise_ ? -1.0f : 1.0f;
    float extent = sweep * fillAmount_;

    std::vector<float> steps{0};
    for (Vector2 corner :
         {rect.Min(), Vector2{rect.XMin(), rect.YMax()}, rect.Max(), Vector2{rect.XMax(), rect.YMin()}}) {
        Vector2 d = corner - center;
        if (std::fabs(d.x) < 1e-6f && std::fabs(d.y) < 1e-6f)
            continue;
        float angle = static_cast<float>(std::atan2(d.y, d.x) * 180.0 / 3.14159265358979323846);
        float along = std::fmod((angle - start) * direction + 720.0f, 360.0f);
        if (along > 0 && along < extent)
            steps.push_back(along);
    }
    steps.push_back(extent);
    std::sort(steps.begin(), steps.end());

    UvRect uv = SpriteUv(sprite_.get());
    Color32 color = GetColor().ToColor32();
    UIVertex middle = MapVertex(center.x, center.y, rect, uv, color);
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        Vector2 a = RayExit(center, start + direction * steps[i], rect);
        Vector2 b = RayExit(center, start + direction * steps[i + 1], rect);
        stream.AddTriangle(middle, MapVertex(a.x, a.y, rect, uv, color),
                           MapVertex(b.x, b.y, rect, uv, color));
    }
}

}  // namespace Engine
