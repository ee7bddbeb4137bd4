/*
 * Turns a form, its style and its placement into vertices and triangles at the end of a mesh. The
 * form is measured first, since its size on screen decides whether it is built at all and how wide
 * its outline may be. Colours and texture points are worked out in the form's own coordinates,
 * while positions and normals go through the placement. Triangles come last, as their winding is
 * judged from the finished vertices.
 */
#include "engine/render/shapes/Piece.h"

#include <algorithm>

#include "engine/render/MeshData.h"

namespace shapes {

namespace {
constexpr float kLeastOutlinedPixels = 5;
constexpr float kOutlinePerPixel = 0.06f;  // a small piece would drown in the outline of a large one
constexpr float kThinnestOutline = 1.2f;
constexpr float kFlatTriangle = 1e-4f;  // the sine of an angle

// A point's own colour wins, then its share along the form, then its height along the fade axis.
// For a ball of radius 1 fading upwards, the tips give 1.1 and -0.1, so 1 and 0 are reached at
// heights of about 0.83 and -0.83.
Color ColorOf(const SheetPoint& point, const Style& style, const Bounds& bounds) {
    if (point.color) {
        return *point.color;
    }
    const float height = glm::dot(bounds.Size(), glm::abs(style.fade));
    const float aboveMiddle = glm::dot(point.position - bounds.Center(), style.fade);
    constexpr float kContrast = 1.2f;  // lets both end colours show on a round thing
    return Blend(style.color, point.along.value_or(height > 0 ? 0.5f + kContrast * aboveMiddle / height : 0));
}

/// Adds the triangle so that it faces the way of its normals, unless it has no area.
void AddTriangle(MeshData& mesh, uint32_t a, uint32_t b, uint32_t c) {
    const std::vector<Vertex>& vertices = mesh.vertices;
    const Vec3 ab = vertices[b].position - vertices[a].position;
    const Vec3 ac = vertices[c].position - vertices[a].position;
    const Vec3 facing = glm::cross(ab, ac);
    // The cross product is measured against the longer edge squared, so size does not matter;
    // corners that coincide give zero and are dropped too.
    if (glm::length(facing) <= kFlatTriangle * std::max(glm::dot(ab, ab), glm::dot(ac, ac))) {
        return;
    }
    // A mirrored placement reverses the winding, and this turns it back.
    if (glm::dot(facing, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) {
        std::swap(b, c);
    }
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}
/// A texture is stretched over a form's own x and y, upright.
Vec2 TexturePoint(Vec3 position, const Bounds& bounds) {
    return {InverseLerp(bounds.min.x, bounds.max.x, position.x), InverseLerp(bounds.max.y, bounds.min.y, position.y)};
}

}  // namespace

Style Style::Painted(Gradient paint, float paintUnlit) const {
    Style style = *this;
    style.color = std::move(paint);
    style.fade = kUp;
    style.outline = 0;
    style.gloss = 0;
    style.unlit = paintUnlit;
    return style;
}

void Piece::AddTo(MeshData& mesh, float pixelsPerUnit) const {
    const Vec3 scale(glm::length(placement[0]), glm::length(placement[1]), glm::length(placement[2]));
    const Bounds bounds = form->Measure();
    const float pixels = LargestOf(bounds.Size() * scale) * pixelsPerUnit;
    // A scale of zero would also leave the matrix below without an inverse.
    if (pixels < style.hideBelow || scale.x * scale.y * scale.z == 0) {
        return;
    }
    const Sheet sheet = form->Build({pixelsPerUnit * LargestOf(scale) * style.detail});
    // Keeps normals square to the surface when the scale is uneven.
    const glm::mat3 turnNormal = glm::transpose(glm::inverse(glm::mat3(placement)));
    // The limit grows with size: 1.5 at 5 pixels, and the default outline of 3 is reached at 30.
    const float widestOutline = pixels < kLeastOutlinedPixels ? 0 : kThinnestOutline + pixels * kOutlinePerPixel;

    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (const SheetPoint& point : sheet.points) {
        mesh.vertices.push_back({.position = Vec3(placement * Vec4(point.position, 1)),
                                 .normal = glm::normalize(turnNormal * point.normal),
                                 .color = ColorOf(point, style, bounds),
                                 .outline = std::min(style.outline, widestOutline),
                                 .gloss = style.gloss,
                                 .unlit = style.unlit,
                                 .uv = TexturePoint(point.position, bounds)});
    }
    for (size_t i = 0; i < sheet.triangles.size(); i += 3) {
        AddTriangle(mesh, first + sheet.triangles[i], first + sheet.triangles[i + 1], first + sheet.triangles[i + 2]);
    }
}

// The new placement goes on the left, so it acts after the piece's own. `to` and `pieces` must be
// different lists, as growing one would upset the loop over it.
void AddPlaced(Pieces& to, const Pieces& pieces, const Mat4& placement) {
    for (const Piece& piece : pieces) {
        to.push_back({piece.form, piece.style, placement * piece.placement});
    }
}

}  // namespace shapes
