#pragma once

#include "framework/ui/Panel.h"

/// A stacked panel that may be destroyed when it closes, and ignores the back key unless it says otherwise.
/// Derive as `Panel<T, FormBase>`.
class FormBase : public StackedPanel {
public:
    bool BeDestroyClose = false;

    void BtnBack() override {}

    /// On true the panel is gone by the end of the frame: clear `self`, so that the next opening makes a new one.
    bool DestroyClose();
};
