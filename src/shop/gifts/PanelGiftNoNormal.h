#pragma once

#include <functional>

#include "framework/ui/Panel.h"
#include "state/RoleType.h"

class Text;

/// Offers a special user a pack of currency, or the highest level of a role, at a fixed price.
class PanelGiftNoNormal : public Panel<PanelGiftNoNormal> {
public:
    /// `itemId` is 49 to 53, or a currency that runs short: 1 for diamonds, 2 for coins. The role is for 49 only.
    static void OpenPanel(int itemId, RoleType roleType, int roleI, std::function<void()> successAction);

    Ref<Object> btnBuyObj;
    Ref<Object> btnBackObj;
    Ref<Text> buyText;
    List<Ref<Object>> giftShows;  // one picture an offer, from 49

    int itemId = 0;
    RoleType roleType = RoleType::T_Tank;
    int roleI = 0;

    void openPanel(int item, RoleType type, int role, std::function<void()> success);
    void BtnBuy();

private:
    void OnCreate() override;
    void OnButtonClick(Object& clicked);
    void ShowDetials();
    void Bought();

    std::function<void()> successAction;
};
