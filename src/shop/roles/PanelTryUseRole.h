#pragma once

#include "framework/ui/Panel.h"
#include "state/RoleType.h"

class Text;

/// Offers a role to try for the rest of the level. The player can only accept.
class PanelTryUseRole : public Panel<PanelTryUseRole> {
public:
    static void OpenPanel(RoleType roleType, int roleI, bool buy, bool successPop, std::function<void()> successAction);

    Ref<Object> btnTry_YG;
    List<Ref<Object>> tanksTF;  // the pictures, by index
    List<Ref<Object>> planesTF;
    Ref<Text> roleName;

private:
    void OnCreate() override { WhenClicked(btnTry_YG, &PanelTryUseRole::BtnTry); }
    bool PausesGame() const override { return true; }
    void BtnBack() override {}
    void Update() override;

    void openPanel(RoleType type, int index);
    void showDetials();
    void BtnTry();
    void TryTank() const;

    RoleType roleType = RoleType::T_Tank;
    int roleI = 0;
};
