#include "engine/render/HeadlessRecorder.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

std::string KindOf(const Graphic& graphic) {
    if (dynamic_cast<const Text*>(&graphic))
        return "Text";
    if (dynamic_cast<const Image*>(&graphic))
        return "Image";
    if (dynamic_cast<const RawImage*>(&graphic))
        return "RawImage";
    return "Graphic";
}

}  // namespace

void HeadlessRecorder::Record() {
    records_.clear();
    for (const DrawnGraphic& drawn : DrawOrder::Collect()) {
        Graphic& graphic = *drawn.graphic;
        Color color = graphic.GetColor() * graphic.Tint();
        color.a *= drawn.alpha;
        if (!drawn.visible || color.a <= 0)
            continue;
        const VertexStream& mesh = graphic.Mesh();
        if (mesh.Empty())
            continue;
        Affine2 toWorld = graphic.Transform().LocalToWorld();
        Vector2 first = toWorld.ApplyPoint({mesh.Vertices()[0].x, mesh.Vertices()[0].y});
        Vector2 min = first, max = first;
        bool outsideShape = false;
        for (const UIVertex& v : mesh.Vertices()) {
            Vector2 p = toWorld.ApplyPoint({v.x, v.y});
            min = {std::min(min.x, p.x), std::min(min.y, p.y)};
            max = {std::max(max.x, p.x), std::max(max.y, p.y)};
            outsideShape = outsideShape || (drawn.clipShape && !drawn.clipShape->Contains(p));
        }
        DrawRecord record;
        record.object = &graphic.Object();
        record.path = graphic.Object().Path();
        record.kind = KindOf(graphic);
        record.screenRect = {min, max - min};
        if (drawn.clip) {
            record.clipped = !drawn.clip->Contains(min) || !drawn.clip->Contains(max) || outsideShape;
            if (!drawn.clip->Overlaps(record.screenRect))
                continue;
        }
        record.color = color;
        if (auto* text = dynamic_cast<const Text*>(&graphic)) {
            record.text = text->GetText();
            record.outline = text->Outline();
            record.shadow = text->Shadow();
        }
        records_.push_back(std::move(record));
    }
}

const DrawRecord* HeadlessRecorder::Find(std::string_view name) const {
    auto it = std::find_if(records_.begin(), records_.end(),
                           [&](const DrawRecord& r) { return r.object && r.object->Name() == name; });
    return it == records_.end() ? nullptr : &*it;
}

}  // namespace Engine
