#pragma once

#include <functional>
#include <string>

#include "framework/ui/Panel.h"
#include "state/RoleType.h"

class RoleShowPanel;
class Text;

/// Two offers of one role on two panels. The trial lends it for the rest of the level, and can only be accepted; the
/// buy offer sells it for real money.
class PanelTryUseRole : public Panel<PanelTryUseRole> {
public:
    using Action = std::function<void()>;

    static constexpr auto panelName = "PanelTryUseRole";
    static constexpr auto buyPanelName = "PanelBuyRole";

    static void OpenPanel(RoleType roleType, int roleI, bool buy, bool successPop, Action successAction);

    Ref<Object> showRoleParent;
    Ref<Object> RoleShowPanel;  // the template of the stage
    Ref<::RoleShowPanel> roleShowPanelTF;
    Ref<Object> btnBack;
    Ref<Object> btnTry_YG;
    Ref<Object> btnTry_KS;
    Ref<Object> btnBuy_KS;
    Ref<Text> uiPriceTX_KS;
    Ref<Object> btnBuy_YG;
    Ref<Text> uiPriceTX_YG;

    bool buyRole = false;
    RoleType roleType = RoleType::T_Tank;
    int roleI = 0;
    bool canClick = false;  // the panel has been filled
    bool teachTryRole = false;
    bool successPop = false;

    void openPanel(RoleType type, int index);
    void PopPanel(RoleType type, int index, bool buy, bool popSuccess, Action afterBuying);
    void exitPanel() override;
    void BtnBack() override;

private:
    friend Registration<PanelTryUseRole>;

    void OnCreate() override;
    bool PausesGame() const override { return true; }
    void Update() override;

    void WhenClicked(Ref<Object> button, void (PanelTryUseRole::*operation)());
    bool DropsTrial(RoleType type, int index) const;
    void ShowLayout();
    void showDetials();
    void ShowPrice();
    void SetPriceText(const std::string& words) const;
    void BtnTry();
    void TryTank() const;
    void BtnBuy();

    Action successAction;
};
