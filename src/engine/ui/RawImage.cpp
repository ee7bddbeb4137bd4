/*
 * Draws one texture as a single quad over the object's rectangle.
 */
#include "engine/ui/RawImage.h"

#include "engine/reflect/Register.h"
#include "engine/ui/Brush.h"

REGISTER(RawImage, Graphic, FIELDS(texture), CALLS(SetNativeSize));

void RawImage::SetNativeSize() {
    if (texture) {
        Area().SetSize(Vec2(texture.Width(), texture.Height()));
    }
}

void RawImage::Draw(Brush& brush) const {
    // The v coordinate runs from 1 to 0, which flips the picture vertically.
    brush.Quad(Area().LocalRect(), {texture, {0, 1}, {1, 0}}, color);
}
