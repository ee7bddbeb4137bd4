/*
 * Places flat rectangles in the world and queues them in a draw list as textured quads. A card
 * starts as a unit square and may be lifted towards the camera. The painter then drops it if it
 * cannot be seen, and otherwise draws it with the one atlas region chosen for the first visible
 * card.
 */
#include "engine/render/effects/Card.h"

#include "engine/render/Renderer.h"

Card Card::UnitSquare(const Object& object, bool billboard, const View& view) {
    if (!billboard) {
        return {object.Position(), Vec3(object.WorldMatrix()[0]), Vec3(object.WorldMatrix()[1])};
    }
    const Quat roll = AngleAxis(object.LocalEulerAngles().z, view.forward);
    const Vec3 scale = object.WorldScale();
    return {object.Position(), roll * view.right * scale.x, roll * view.up * scale.y};
}

void Card::Lift(float distance, const View& view) {
    const float depth = view.Depth(center);
    if (view.IsParallel()) {
        center -= view.forward * distance;
    } else if (depth > 0) {
        constexpr float kNearest = 0.5f;  // of the way from the camera, which keeps it behind the near plane
        // At depth 10 a distance of 2 gives 0.8: offset from the camera, width and height all
        // shrink alike, so the picture stays the same. A distance of 8 would give 0.2 and is held
        // at 0.5.
        const float nearness = std::max(1 - distance / depth, kNearest);
        center = view.position + (center - view.position) * nearness;
        across *= nearness;
        upward *= nearness;
    }
}

CardPainter::CardPainter(DrawList& list, Sprite sprite, Blend blend, float fullWidth)
    : list(list), sprite(sprite), fullWidth(fullWidth), paint{.blend = blend} {}

void CardPainter::Add(const Card& card) {
    const Vec3 right = card.across / 2.0f;
    const Vec3 up = card.upward / 2.0f;
    if (!sprite || card.color.a <= 0 || !list.GetView().Sees(card.center, Length(right) + Length(up))) {
        return;
    }
    if (!region.texture) {
        constexpr float kWidestPicture = 720;  // pixels
        const float pixels = std::min(fullWidth * PixelsPerUnitAt(list.GetView(), card.center), kWidestPicture);
        region = sprite.Region(pixels / sprite.Size().x);
        paint.texture = region.texture;
    }
    // Only what is not transparent is drawn: in software, a transparent pixel costs as much as any other.
    const Rect& shown = region.shown;
    if (shown.max.x <= shown.min.x || shown.max.y <= shown.min.y) {
        return;
    }
    // Maps 0 to 1 onto -1 to 1 half extents: an x of 0.25 lies half of right to the left of the
    // centre.
    const auto corner = [&](float x, float y) {
        return FlatVertex{card.center + right * (2 * x - 1) + up * (2 * y - 1), region.Uv({x, y}), card.color};
    };
    list.AddQuad(paint, {corner(shown.min.x, shown.min.y), corner(shown.min.x, shown.max.y),
                         corner(shown.max.x, shown.max.y), corner(shown.max.x, shown.min.y)});
}

Surface TintedSurface(const Renderer& renderer, Color tint) {
    Surface surface;
    surface.color = tint;
    renderer.ApplyMaterials(surface);
    return surface;
}

float PixelsPerUnitAt(const View& view, Vec3 point) {
    // A depth below 1, even one behind the camera, counts as 1.
    return view.PixelsPerUnit(std::max(view.Depth(point), 1.0f));
}
