#pragma once

#include "engine/render/sprites/Sprite.h"
#include "framework/ui/Panel.h"
#include "state/RoleType.h"
#include "state/items/ItemID.h"

class Animator;
class Image;
class ShowCostBtn;
class Text;
struct LPayItem;

/// A role that the stations sell: at wave `waveBaseNum`, and again 4 × `waveFlag` waves later.
struct SupplyRole {
    ItemEnum itemEnum = ItemEnum::NONE;
    int waveBaseNum = 0;
    int waveFlag = 0;
};

/// The supply station's offer between two waves of an endless run: a role that the player lacks, or else a repair of
/// both roles to full. The first panel ever shown gives the repair for free. The game waits while it is open.
class PanelSupply : public Panel<PanelSupply> {
public:
    static constexpr auto kPanelName = "PanelEndLessSupply";
    static constexpr int kFreeRepairKeyValue = 1;

    bool BeChangeBuyRole = true;
    Ref<Image> ShowSupplyItem;
    Ref<Object> ShowRepairWord;
    Ref<Object> ShowBuyWord;
    List<Ref<Object>> roleLightAni;
    List<Ref<Object>> RewardTipWords;
    List<Ref<Text>> RepairTX;
    List<Ref<Text>> BuyTX;  // either may be absent
    Ref<Animator> BgAni;
    Ref<Object> BtnRepairTF;
    Ref<Object> BtnBuyTF;
    Ref<Object> TipWords;  // not read
    Ref<Animator> repairRoleAni;
    Ref<ShowCostBtn> btnBuyCost;
    Ref<Object> btnRepair;
    Ref<Object> btnBuy;
    Ref<Object> btnGet;
    Ref<Object> btnBack;
    List<Sprite> SupplyItemIMGs;  // the tanks by index, then the planes by index from 6
    List<SupplyRole> supplyRoleList;

    bool beSupplyRepair = false;
    bool beRepairFree = false;
    bool initAni = false;
    bool beRepairRoleAni = false;
    int repairCostNum = 0;
    RoleType buyRoleType = RoleType::T_Tank;
    int buyRoleI = 0;
    const LPayItem* buyRolePayItem = nullptr;

    static inline bool BeHasRepairFree = false;

    void openPanel();
    void exitPanel() override;

    bool CheckRepairRole() const;
    bool CheckBuyRole();
    void ShowDetials();
    void HideTransform();

    void OnButtonClick(Object& clicked);
    void BtnRepair();
    void BtnBuy();

    /// The picture of a role among `SupplyItemIMGs`.
    static int PictureIndex(RoleType type, int roleI) { return type == RoleType::T_Tank ? roleI : roleI + 6; }

private:
    friend Registration<PanelSupply>;

    void OnLoaded(const Json& source) override;
    void OnCreate() override;
    void OnOpened() override;
    void OnClosed() override;
    void Update() override;
    bool PausesGame() const override { return true; }

    void ShowPicture(int index);
    void ShowRepairTexts();
    void ShowBuyTexts();
    Routine ShowButtons();
    void SwapBoughtRole();
    void SwapPlane();
    void SwapTank();
};
