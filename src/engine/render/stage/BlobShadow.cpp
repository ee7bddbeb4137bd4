/*
 * Draws a level quad with a round, soft-edged texture at the ground height below its owner. One
 * factor, `nearness`, both shrinks and fades it with height; without a ground height it is 1.
 */
#include "engine/render/stage/BlobShadow.h"

#include "engine/reflect/Register.h"
#include "engine/render/DrawList.h"

REGISTER(BlobShadow, Renderer, FIELDS(size, opacity, ground));

namespace {

constexpr Color kShade = Color::Hex(0x4A2A5E);
constexpr float kSolidShare = 0.72f;  // of the radius
constexpr int kTextureSize = 64;
// Nearness is 25 / (25 + height): a half at 25 units up, a quarter at 75.
constexpr float kHalvingHeight = 25;

/// The shadow slides this share of the way to the eye: it looks the same, but no longer fights with uneven ground.
constexpr float kLift = 0.015f;

Bitmap PaintBlob() {
    Bitmap blob(kTextureSize, kTextureSize);
    for (int y = 0; y < kTextureSize; y++) {
        for (int x = 0; x < kTextureSize; x++) {
            const float radius = Length((Vec2(x, y) + 0.5f) / (kTextureSize / 2.0f) - 1.0f);
            // Full up to 0.72 of the radius, then falling to 0 at the rim: at 0.86 the share is
            // 0.5 and the level 127.
            const auto level = static_cast<uint8_t>(255 * InverseLerp(1, kSolidShare, radius));
            blob.At(x, y) = {level, level, level, level};
        }
    }
    return blob;
}

}  // namespace

void BlobShadow::Submit(DrawList& list) {
    const View& view = list.GetView();
    const Vec3 position = Owner().Position();
    const Vec3 center = WithY(position, ground.value_or(position.y));
    // The lower bound keeps the shadow from growing when the object sinks below the ground.
    const float nearness = kHalvingHeight / (kHalvingHeight + std::max(position.y - center.y, 0.0f));
    const Vec3 scale = glm::abs(Owner().WorldScale());
    const Vec2 radii = size * Vec2(scale.x, scale.z) * nearness / 2.0f;
    if (!view.Sees(center, std::max(radii.x, radii.y))) {
        return;
    }
    const Vec3 heading = Normalized(Cross(Owner().Right(), kUp));
    // The cross product vanishes when the object's right points straight up or down.
    const Vec3 along = heading == kZero ? kForward : heading;
    const Vec3 across = Cross(kUp, along);
    const auto corner = [&](float u, float v) {
        const Vec3 point = center + across * radii.x * (2 * u - 1) + along * radii.y * (2 * v - 1);
        return FlatVertex{Lerp(point, view.position, kLift), {u, v}, kShade.WithAlpha(opacity * nearness)};
    };
    // Painted on first use and shared by all blob shadows.
    static const Texture blob(kTextureSize, kTextureSize, PaintBlob);
    list.Begin(sortingOrder, center, DrawList::Pass::Shadow);
    list.AddQuad({.texture = blob}, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
}
