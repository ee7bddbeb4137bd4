#pragma once

#include "engine/scene/Component.h"

class CanvasGroup;

/// Fades a panel's close button out while a dialog lies over the panel: through that dialog's veil it would look like
/// a second close button beside the dialog's own.
class CloseUnderDialog : public Component {
private:
    void OnCreate() override;
    void LateUpdate() override;

    bool IsCovered() const;

    Ref<CanvasGroup> group;
};
