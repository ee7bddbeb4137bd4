#pragma once

#include <optional>
#include <string>

#include "framework/ui/Panel.h"
#include "framework/ui/StagedIntro.h"
#include "state/RoleType.h"

class GoalPush;

/// The last screen before play. It offers a role, comes in by stages, and takes no presses until its start button is
/// in.
class GoalScreen : public StackedPanel {
public:
    Ref<GoalPush> goalPush;
    Ref<Animator> initAni;
    Ref<Object> rolesTF;
    Ref<Object> roleShadowTF;
    Ref<Object> roleBuyBtnTF;
    Ref<Object> btnStartTF;
    Ref<Object> btnExitTF;

    // Shares of the intro's clip
    float rolesAniAppearTM = 0;
    float roleBuyBtnAniAppearTM = 0;
    float btnStartAniAppearTM = 0;

    bool isClick = false;  // presses and the back key are accepted

    /// A broken role for which its flag is set opens the repair panel instead, which calls this again when it closes.
    virtual void BtnStart(bool showRepairTank, bool showRepairPlane) = 0;

    void BtnBack() final;

protected:
    /// The finger points at the start button of a player whose last passed chapter is `hintAfterChapter`.
    void PlayIntro(int hintAfterChapter);

    virtual void Leave() { exitPanel(); }

    static void TakeFingerBack();

    /// The tank or else the plane, if it is in question and has no durability left.
    static std::optional<Role> BrokenRole(bool checksTank, bool checksPlane);

private:
    void OnLoaded(const Json& source) override;

    void ShowRole();
    void ShowStart(int hintAfterChapter);

    StagedIntro intro;
};
