#include "engine/ui/Brush.h"

#include "engine/scene/Object.h"

Brush::Brush(DrawList& list, const Object& object, const CanvasState& state) : list(list), tint(state.tint) {
    const Mat4& placement = object.WorldMatrix();
    right = Vec3(placement[0]) * state.zoom;
    up = Vec3(placement[1]) * state.zoom;
    origin = Vec3(placement[3]) * state.zoom + state.shift;

    // What is shrunk keeps the canvas's own fineness, so that a pop-in does not paint its pictures at every size.
    const Object& root = *state.root;
    const View& view = list.GetView();
    const float scale = std::max(std::abs(object.WorldScale().y), std::abs(root.WorldScale().y));
    pixelsPerUnit = scale * view.PixelsPerUnit(view.Depth(root.Position()));

    paint.depthTest = false;
    if (state.clip) {
        paint.clip = {root.TransformPoint(Vec3(state.clip->min, 0)), root.TransformPoint(Vec3(state.clip->max, 0))};
    }
}

void Brush::Quad(const Rect& rect, const AtlasRegion& picture, Color color, const Rect& part) {
    GradientQuad(rect, picture, color, color, part);
}

void Brush::GradientQuad(const Rect& rect, const AtlasRegion& picture, Color bottom, Color top, const Rect& part) {
    if (rect.max.x <= rect.min.x || rect.max.y <= rect.min.y || !Use(picture)) {
        return;
    }
    const Vec2 from = picture.Uv(part.min);
    const Vec2 to = picture.Uv(part.max);
    list.AddQuad(paint, {Vertex(rect.min, from, bottom), Vertex({rect.max.x, rect.min.y}, {to.x, from.y}, bottom),
                         Vertex(rect.max, to, top), Vertex({rect.min.x, rect.max.y}, {from.x, to.y}, top)});
}

void Brush::Fan(const Rect& rect, const AtlasRegion& picture, Color color, std::span<const Vec2> rim) {
    if (!Use(picture)) {
        return;
    }
    const auto at = [&](Vec2 share) { return Vertex(rect.min + rect.Size() * share, picture.Uv(share), color); };
    constexpr std::array<uint32_t, 3> kTriangle{0, 1, 2};
    for (size_t i = 1; i < rim.size(); ++i) {
        list.AddTriangles(paint, std::array{at(Vec2(0.5f)), at(rim[i - 1]), at(rim[i])}, kTriangle);
    }
}

FlatVertex Brush::Vertex(Vec2 point, Vec2 uv, Color color) const {
    return {origin + right * point.x + up * point.y, uv, color * tint};
}

bool Brush::Use(const AtlasRegion& picture) {
    // A plain colour is drawn with no texture: in software, reading it costs as much again as the rest of a pixel.
    paint.texture = picture.isPlain ? Texture() : picture.texture;
    return static_cast<bool>(picture.texture);
}
