/*
 * Multiplies opacity and combines hit flags, so two nested groups at 0.5 draw at 0.25.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/reflect/Register.h"

REGISTER(CanvasGroup, Component, FIELDS(alpha, takesHits));

void CanvasGroup::Modify(CanvasState& state) const {
    state.tint.a *= Clamp01(alpha);
    state.takesHits = state.takesHits && takesHits;
}
