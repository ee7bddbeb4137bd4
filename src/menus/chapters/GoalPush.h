#pragma once

#include "engine/scene/Component.h"
#include "state/RoleType.h"

class PushRoleShow;
class Text;

/// The showcase of a goal screen, with a tab for a tank and a tab for a plane.
class GoalPush : public Component {
public:
    Ref<Object> selectrole1;  // the marks of the two tabs
    Ref<Object> selectrole2;
    Ref<PushRoleShow> pushRoleShow;
    Ref<Text> tankWorn;  // the durability left of the tank and the plane in use, shown by their tabs while below full
    Ref<Text> planeWorn;

    void showPushDetails();
    void BtnRole1() { PickTab(RoleType::T_Tank); }
    void BtnRole2() { PickTab(RoleType::T_Plane); }

private:
    void OnEnable() override;

    void PickTab(RoleType type);
    static void ShowWorn(const Ref<Text>& share, RoleType type);
};
