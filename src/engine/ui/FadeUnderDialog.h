#pragma once

#include "engine/scene/Component.h"

class Canvas;
class CanvasGroup;

/// Fades its object, such as a panel's close button, out while a dialog lies over the panel that holds it: through the
/// dialog's veil it would look like a second close button beside the dialog's own.
///
/// A panel is a canvas just inside an outermost one, and a dialog is a panel with a shown child named "Veil". One
/// covers when its order is greater, or when it lies on an outermost canvas that a later camera draws.
class FadeUnderDialog : public Component {
private:
    void OnCreate() override;
    void LateUpdate() override;

    bool IsCovered() const;

    Ref<CanvasGroup> group;
};
