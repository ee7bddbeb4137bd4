/*
 * Gives the draw list a fog colour and a plane whose value rises from 0 at `start` to 1 at `end`.
 */
#include "engine/render/stage/Fog.h"

#include "engine/reflect/Register.h"
#include "engine/render/DrawList.h"

REGISTER(Fog, Drawable, FIELDS(color, start, end, strength));

void Fog::OnLoaded(const Json& source) {
    // Equal distances would make Prepare divide by zero.
    if (end <= start) {
        source.Fail("fog must end further away than it starts");
    }
}

void Fog::Prepare(DrawList& list) {
    const Vec3 away = list.GetView().LevelForward();
    list.atmosphere.fog = color.WithAlpha(strength);
    // With 12 and 240, a point 126 units behind gets (126 - 12) / 228 = 0.5.
    list.atmosphere.fogPlane = Vec4(away, -Dot(away, Owner().Position()) - start) / (end - start);
}
