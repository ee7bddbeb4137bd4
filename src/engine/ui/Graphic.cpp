/*
 * Registers the shared fields and reports a second graphic on one object at load, since a canvas
 * visits only the one that Get returns.
 */
#include "engine/ui/Graphic.h"

#include "engine/reflect/Register.h"

REGISTER(Graphic, Component, FIELDS(color, raycastTarget));

void Graphic::OnLoaded(const Json& source) {
    if (Owner().Get<Graphic>() != this) {
        source.Fail("an object can have only one image or text");
    }
    Widget::OnLoaded(source);
}
