#include "engine/ui/Brush.h"

#include "engine/scene/Object.h"

namespace {

/// Cuts one axis of a quad to the shares of its picture that show. `ends` are the quad's edges and `part` the shares
/// of the picture between them; a part of no size, stretched over the quad, is left as it is. False when none shows.
bool CutToShown(Vec2& ends, Vec2& part, Vec2 shown) {
    const float size = part.y - part.x;
    if (size <= 0) {
        return true;
    }
    const Vec2 cut(std::max(part.x, shown.x), std::min(part.y, shown.y));
    if (cut.x >= cut.y) {
        return false;
    }
    // An edge that is not cut stays where it was to the last bit, so that it meets its neighbour without a crack.
    const Vec2 cutEnds = ends.x + (ends.y - ends.x) * (cut - part.x) / size;
    ends = {cut.x > part.x ? cutEnds.x : ends.x, cut.y < part.y ? cutEnds.y : ends.y};
    part = cut;
    return true;
}

/// Of one axis of a quad that shows `part` of a picture, the shares of it that show the picture's `opaque` part.
Vec2 OpaqueShare(Vec2 part, Vec2 opaque) {
    const float size = part.y - part.x;
    if (size <= 0) {
        // One line of the picture, stretched over the whole quad.
        return part.x >= opaque.x && part.x <= opaque.y ? Vec2(0, 1) : Vec2(0);
    }
    return (glm::clamp(opaque, part.x, part.y) - part.x) / size;
}

}  // namespace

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
    // Only what is not transparent is drawn: in software, a transparent pixel costs as much as any other.
    Vec2 across(rect.min.x, rect.max.x);
    Vec2 upward(rect.min.y, rect.max.y);
    Vec2 partAcross(part.min.x, part.max.x);
    Vec2 partUpward(part.min.y, part.max.y);
    if (!CutToShown(across, partAcross, {picture.shown.min.x, picture.shown.max.x}) ||
        !CutToShown(upward, partUpward, {picture.shown.min.y, picture.shown.max.y})) {
        return;
    }
    const auto shade = [&](float y) { return Lerp(bottom, top, (y - rect.min.y) / rect.Size().y); };
    const Color low = shade(upward.x);
    const Color high = shade(upward.y);
    const Vec2 from = picture.Uv({partAcross.x, partUpward.x});
    const Vec2 to = picture.Uv({partAcross.y, partUpward.y});
    std::array<Rect, 2> opaque{};
    for (size_t i = 0; i < opaque.size(); i++) {
        const Rect& whole = picture.opaque[i];
        if (!(whole.min.x < whole.max.x && whole.min.y < whole.max.y)) {
            continue;
        }
        const Vec2 shareAcross = OpaqueShare(partAcross, {whole.min.x, whole.max.x});
        const Vec2 shareUpward = OpaqueShare(partUpward, {whole.min.y, whole.max.y});
        opaque[i] = {{shareAcross.x, shareUpward.x}, {shareAcross.y, shareUpward.y}};
    }
    list.AddQuad(paint,
                 {Vertex({across.x, upward.x}, from, low), Vertex({across.y, upward.x}, {to.x, from.y}, low),
                  Vertex({across.y, upward.y}, to, high), Vertex({across.x, upward.y}, {from.x, to.y}, high)},
                 opaque);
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
