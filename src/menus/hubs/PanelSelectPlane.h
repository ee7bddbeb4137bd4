#pragma once

#include "menus/hubs/RoleHub.h"

/// The hub on which the player picks the partner plane, between the tank hub and the chapter screen.
class PanelSelectPlane : public Panel<PanelSelectPlane, RoleHub> {
public:
    Ref<Object> panelBtnUI;  // the plane pack's button

    /// As the tank hub's; `bebacktank` means that the player comes from there.
    void openPanel(bool fromChapters, bool showproperty, bool bebacktank, bool isFromCJQv);
    void showDetials(bool change) override;
    void BtnBack() override;
    void BtnBuyPanelGift();

private:
    void GoOn() override;
};
