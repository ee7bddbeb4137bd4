#pragma once

#include "engine/render/sprites/Sprite.h"
#include "framework/ui/FormBase.h"
#include "state/RoleType.h"
#include "state/tables/RoleCostData.h"

class Image;
class RolePortrait;
class ShowCostBtn;
class Text;

/// Asks whether to spend the shown price on a role of the garage, or, in a level, on the crossover pack.
class PanelBuyRoleTips : public Panel<PanelBuyRoleTips, FormBase> {
public:
    static constexpr auto panelName = "PanelBuyRoleTips";

    Ref<RolePortrait> portrait;  // of the role asked about
    Sprite mergedPicture;        // the crossover robot: its pack, and either of its halves
    Ref<Image> roleHeadImg;
    Ref<Text> roleName;
    Ref<Text> buyWord;
    Ref<ShowCostBtn> btnBuy;
    Ref<Object> btnBack;
    Ref<Object> btnBuyTF;
    Ref<Object> buyNum;      // the price
    Ref<Object> buyTX;       // in its place, words alone
    Ref<Object> showInfoTF;  // the face of a role that only a pack sells

    RoleCost roleCost;
    RoleType roleType = RoleType::T_Tank;
    int roleI = 0;
    bool beBuyUseDebris = false;

    void openPanel(RoleType type, int index);
    void exitPanel() override;
    void BtnBack() override { exitPanel(); }
    void BtnBuy();
    void consumeUnLockBack() { exitPanel(); }

private:
    friend Registration<PanelBuyRoleTips>;

    void OnCreate() override;

    void showDetials();
    void ShowGift();
    void ShowRolePrice();
    void ShowQuestion(bool withPrice);
    void ShowPriceFace();
    bool IsOwned() const;
    void BuyGift();
    void BuyWithDebris();

    bool holdsGiftPause = false;
};
