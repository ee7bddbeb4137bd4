/*
 * Passes its own rectangle to the state, which intersects it with any outer clip.
 */
#include "engine/ui/ClipArea.h"

#include "engine/reflect/Register.h"

REGISTER(ClipArea, Component);

void ClipArea::Modify(CanvasState& state) const {
    state.ClipTo(Owner(), Area().LocalRect());
}
