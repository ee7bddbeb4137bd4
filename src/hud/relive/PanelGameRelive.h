#pragma once

#include "framework/ui/Panel.h"
#include "state/RoleType.h"

class ShowPlanes;
class ShowTanks;
class Text;

/// Offers to bring a destroyed tank or plane back. It stays open until no role waits, or the player gives up.
class PanelGameRelive : public Panel<PanelGameRelive> {
public:
    Ref<Text> reliveWordTX;
    Ref<ShowTanks> showTanks;
    Ref<ShowPlanes> showPlanes;
    Ref<Object> btnBack;
    Ref<Object> btnRepair;
    Ref<Object> btnUpLv;
    Ref<Object> RepairTF;  // the relive button's look when it has a price, and when it has none
    Ref<Object> freeRepairTF;
    Ref<Object> renderLigtht;

    bool beFreeRepair = false;  // the tutorial's gift

    /// A role that dies while it is open waits for its turn.
    void openPanel();
    void exitPanel() override;

    /// Gives up.
    void BtnBack() override;
    void BtnRelive();
    void BtnUpdate();

    /// From now on a video pays in place of coins, if one is ready.
    void GetIsVideoRepair();

private:
    friend Registration<PanelGameRelive>;

    void OnCreate() override;
    bool PausesGame() const override { return true; }

    void Offer(RoleType type);
    void OpenLesson();
    void showDetials();
    bool PayCoins() const;
    void RoleRelive();

    RoleType roleType = RoleType::T_Tank;
    int roleI = 0;
    bool beTankDead = false;
    bool bePlaneDead = false;
    bool isVideoRepair = false;
};
