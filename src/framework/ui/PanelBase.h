#pragma once

#include "framework/ui/Panel.h"

class PanelInAni;

/// A panel that leaves its depth and the back key to a UIMgrControl on its object. Derive as `Panel<T, PanelBase>`.
class PanelBase : public Component {
public:
    Ref<PanelInAni> panelInAni;

    // The state of a staged entrance, for the subclasses.
    bool beInAniOver = false;
    bool canClick = false;
    bool bePanelAni = false;
    bool bePanelAniOver = false;

    virtual void OnButtonClick(Object& /*pressed*/) {}
    virtual void BtnBack() {}

    /// Sends the buttons' clicks through the click gate to OnButtonClick.
    void AddBtnEventListener(const List<Ref<Object>>& btns);

    /// Makes BtnBack the back action of the panel's UIMgrControl, if it has one.
    void SetBtnBack();
};
