#pragma once

#include <optional>

#include "framework/ui/StagedIntro.h"
#include "state/RoleType.h"

class Image;
class ShowCostBtn;
class Text;
class TweenAnimation;
struct RoleCost;

/// What can be bought for the selected role, and the rules of each purchase: unlock, level, highest level and repair.
class RoleButtons : public Component {
public:
    Ref<ShowCostBtn> btnUnLock;
    Ref<ShowCostBtn> btnUpdate;
    Ref<ShowCostBtn> btnMaxLevel;  // a hub may have none
    Ref<Object> btnRepair;         // on the hubs only
    Ref<Text> repairShare;         // the durability left, on the repair button; may be left out

    // The count of the role's fragments
    Ref<Object> unLockDebris;
    Ref<Text> unLockDebrisCost;
    Ref<Image> unLockDebrisImg;

    // These draw the eye while a level can be bought. Each may be left out.
    Ref<Object> upLVDianTF;
    Ref<TweenAnimation> upLVAniBreath;
    Ref<Object> upLVAniLight;
    Ref<Object> lvUpRedpoint;

    // The two wordings of the unlock button, between which the server chooses
    Ref<Object> buyTF;
    Ref<Object> unLockTF;

    /// The upgrade screens pass true: at the highest level they offer nothing.
    void showBtn(bool beHideUpLVBtn);
    void hideTransform();
    void ShowMaxLevel();

    /// Brings the buttons of an upgrade screen in, one after the other.
    void PlayIntro();

    void BtnUnLock();
    void BtnUpdateLV();
    void BtnMaxLv();
    void BtnRepair();
    void BtnLoadProperty();

protected:
    explicit RoleButtons(RoleType kind) : roleType(kind) {}

private:
    void OnCreate() override;
    void OnHidden() override;

    int RoleI() const;
    bool CanRise() const;
    const RoleCost& Cost() const;
    void ShowOwned(bool beHideUpLVBtn, bool wasRepairShown);
    void GrowMaxLevelIn();
    void ShowForSale();
    void ShowDebris();
    void Highlight(bool isOn);

    RoleType roleType;
    StagedIntro intro;
    std::optional<int> repairShownFor;  // the role whose repair button the last refresh showed, while shown since
    float maxLevelReadyAt = 0;          // real time; a press before it is not taken
};

/// The buttons of the selected tank.
class TanksBtnCntrl : public RoleButtons {
public:
    TanksBtnCntrl() : RoleButtons(RoleType::T_Tank) {}
};

/// The buttons of the selected plane.
class PlaneBtnContrl : public RoleButtons {
public:
    PlaneBtnContrl() : RoleButtons(RoleType::T_Plane) {}
};
