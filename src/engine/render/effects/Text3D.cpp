/*
 * Lays out the text, then places each of its quads on a plane that follows the object or faces the
 * camera.
 */
#include "engine/render/effects/Text3D.h"

#include "engine/reflect/Register.h"
#include "engine/render/effects/Card.h"

REGISTER(Text3D, Renderer, FIELDS(text, size, style, align, billboard));

void Text3D::Submit(DrawList& list) {
    const View& view = list.GetView();
    const Card plane = Card::UnitSquare(Owner(), billboard, view);
    const TextLayout layout = Font::Layout(text, size, {.align = align});
    // The radius is the whole diagonal, not half of it, since the alignment may put all of the
    // text to one side of the centre.
    if (!view.Sees(plane.center, Length(plane.across * layout.size.x + plane.upward * layout.size.y))) {
        return;
    }
    std::vector<TextQuad> quads;
    Font::AppendQuads(layout, style, PixelsPerUnitAt(view, plane.center) * Length(plane.upward), quads);
    const Surface surface = TintedSurface(*this, kWhite);
    for (const TextQuad& quad : quads) {
        // `which` is 0 or 1 on each axis: {0, 1} is the top left corner and takes the top colour.
        const auto corner = [&](Vec2 which) {
            const Vec2 point = glm::mix(quad.bottomLeft, quad.topRight, which);
            return FlatVertex{plane.center + plane.across * point.x + plane.upward * point.y, quad.region.Uv(which),
                              (which.y > 0 ? quad.topColor : quad.bottomColor) * surface.color};
        };
        list.AddQuad({quad.region.texture, surface.blend},
                     {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
    }
}
