/*
 * Tints the light of the picture while it is prepared, so that several lights multiply.
 */
#include "engine/render/stage/Light.h"

#include "engine/reflect/Register.h"
#include "engine/render/DrawList.h"

REGISTER(Light, Drawable, FIELDS(color, intensity));

void Light::Prepare(DrawList& list) {
    list.atmosphere.light = list.atmosphere.light * color * Color{intensity, intensity, intensity, 1};
}
