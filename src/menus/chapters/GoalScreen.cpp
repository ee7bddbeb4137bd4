/*
 * Stages the entry of a goal screen and finds worn-out roles among those in use. PlayIntro hides
 * the parts and hands three timed steps to the intro: the role, the buy button and the start
 * button. Input stays closed through isClick until the start button has finished popping in.
 */
#include "menus/chapters/GoalScreen.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Register.h"
#include "flow/teach/PanelTeach.h"
#include "menus/chapters/GoalPush.h"
#include "state/Data.h"
#include "state/GameDataSave.h"

REGISTER(GoalScreen, StackedPanel,
         FIELDS(goalPush, initAni, rolesTF, roleShadowTF, roleBuyBtnTF, btnStartTF, btnExitTF, rolesAniAppearTM,
                roleBuyBtnAniAppearTM, btnStartAniAppearTM),
         STATE(isClick), CALLS(BtnStart));

namespace {

constexpr float kPopSeconds = 0.2f;
constexpr float kStartPopSeconds = 0.15f;

}  // namespace

void GoalScreen::OnLoaded(const Json& source) {
    // Checking the largest of the three covers them all. A start step that is never reached would
    // leave isClick false and the screen without working buttons.
    if (std::max({rolesAniAppearTM, roleBuyBtnAniAppearTM, btnStartAniAppearTM}) > 1) {
        source.Fail("an appear time above 1 is never reached");
    }
}

void GoalScreen::PlayIntro(int hintAfterChapter) {
    goalPush->showPushDetails();
    // Closed before the parts are hidden, so a replayed intro cannot be clicked through.
    isClick = false;
    goalPush->Owner().Hide();
    for (const Ref<Object>& part : {rolesTF, roleShadowTF, roleBuyBtnTF, btnStartTF, btnExitTF}) {
        part->Hide();
    }
    intro.Play(*this, initAni,
               {{rolesAniAppearTM, [this] { ShowRole(); }},
                {roleBuyBtnAniAppearTM, [this] { StagedIntro::PopIn(roleBuyBtnTF, kPopSeconds); }},
                {btnStartAniAppearTM, [this, hintAfterChapter] { ShowStart(hintAfterChapter); }}});
}

void GoalScreen::ShowRole() {
    goalPush->Owner().Show();
    // The shadow waits for the end of the pop, as it would otherwise lie at full size under a role
    // still growing.
    StagedIntro::PopIn(rolesTF, kPopSeconds).OnComplete(Guarded([this] { roleShadowTF->Show(); }));
    goalPush->showPushDetails();
}

void GoalScreen::ShowStart(int hintAfterChapter) {
    StagedIntro::PopIn(btnStartTF, kStartPopSeconds).OnComplete(Guarded([this, hintAfterChapter] {
        // The finger appears only while the last passed chapter is exactly the given one, and only
        // once the button it points at is in place.
        if (GameDataSave::GetPassChapterI() == hintAfterChapter) {
            PanelTeach::PointBeside(btnStartTF, TeachFingerDic::F_RightDown);
        }
        isClick = true;
    }));
    // The exit button shows at once, but BtnBack ignores it until the start button's pop has
    // ended.
    btnExitTF->Show();
}

void GoalScreen::BtnBack() {
    if (isClick) {
        Leave();
    }
}

void GoalScreen::TakeFingerBack() {
    PanelTeach::SetFreeTeach(nullptr, {}, false, TeachFingerDic::F_RightUp);
}

std::optional<Role> GoalScreen::BrokenRole(bool checksTank, bool checksPlane) {
    // The tank comes first, so if both are checked and both have 0 Hp, the tank is returned. With
    // checksTank false, the same state returns the plane.
    for (const RoleType type : {RoleType::T_Tank, RoleType::T_Plane}) {
        const int roleI = Data::self->RoleInUse(type);
        const bool isChecked = type == RoleType::T_Tank ? checksTank : checksPlane;
        if (isChecked && Data::self->SaveOf(type, roleI).Hp <= 0) {
            return Role{type, roleI};
        }
    }
    // An empty result means that no checked role is broken, not that both roles are whole.
    return std::nullopt;
}
