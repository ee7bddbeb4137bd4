// What content may write on a Player, and what it must.

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Register.h"
#include "player/skills/TankSkill.h"
#include "player/tank/CarTransformRobotAni.h"
#include "player/tank/Player.h"
#include "player/tank/PlayerSkillData.h"
#include "player/tank/SetGunTFRotate.h"
#include "state/Data.h"

// Registers the tank's enums, records and members for content, then checks a loaded tank before it
// is played. OnLoaded is the entry: it tests the plain fields first, then the animators, the
// skills and the form, and each test goes through Require, which reports an unmet need to the
// source. Many of the needs mirror what the state code waits for or indexes, so a new clip wait or
// skill index there calls for a matching check here.
ENUM(Player::StateEnum, Move, Dead, Attack, SpecialHurt, HardHurt, Skill, Up, Revive, Stun, Win, SpecialAttack,
     ShowTankCome, SkillPre, SkillEnd, PaQi, ShouBiCircle, Transform, SpecialPose, TransformCar, UIPose, RushReady,
     Rushing, RushEnd, FlyAway);

RECORD(Player::TSkill, FIELDS(SkillTF, delay));
// SpecialAttackAnima is a normalised clip time: at 0.4, SpecialAttackTF is shown once 40% of the
// clip has played. The curve gives the animator's speed over that same time.
RECORD(Player::SpecialAttack, FIELDS(SpecialAttackTF, SpecialAttackAnima, curve));
RECORD(Player::SkillData, FIELDS(aniTM, aniObjEffect, moveEvent));

// SetState is wrapped in a lambda because the method has a second parameter, isNeedAni, which a
// call from content leaves at its default.
REGISTER(Player, Biont,
         FIELDS(id, WalkSpeed, RunSpeed, temporaryHpMutiple, BiontHpAddHeigh, HpWarningNum, MaxStayTm, comePosZ,
                flyAwaySpeed, rotateSpeed, levitateFouce, hurtAcCD, DialogueDis),
         FIELDS(MySkill, IsHaveSkillAnima, IsHaveSpecialAttack, isCancleAngryAttack, isGoldJiJia, skillHigh,
                MySpecialAttack, skillPreData),
         FIELDS(MyTFBody, GunTF, Gun2TF, GunTFRotate, GunRAnimator, GunLAnimator, NormalAttackTF, EffectAnima,
                ShouBiCircle, ZhuaiZiEffectTF, GoldSkillPre, GoldSkillEnd, shieldBuffEffectTF, stunEffectTF,
                HardHurtEffectTF, ReviveEffectTF, rushEffect, redBody, SpawnParentTF, DeadEffect, CoinEffectObj),
         FIELDS(reviveAC, DeadAudio, HardHurtAudio, BeChangeAudio, moveAC, rushReadyAC, rushingAC, rushEndAC),
         FIELDS(BePlayerTransform, BeTransformRobot, curDragonGodState, MaxTransformCD, MaxSpecialPoseDelayTM,
                initScale_Car, initScale_Robot, TransformRobotAni, aniCarTFs, aniRobotTFs, bianShenCamera),
         STATE(self, curStateType, curLevel, curAttack, curAngry, curTransformCD, curMoveSpeed, curShieldBuffTime,
               curStunTime, IsDisControl, IsShiYong, isKeyBoardControl, isLookRight, isRun, beMoveIng, isAttack,
               isInSkill, isShowTank, isGuideMove, isOnPlane, isCanShowDialogue, isShowDialogueOver, isShowGameStart,
               BeTransformRobotAni, BeTransformCarAni, AutoAttackEnemy, MyHPTF),
         CALLS(SetControlMove, SetControlAttack, SetControlSkill, SetAddAnger, SetRotation, SetDead, SetRevive,
               SetShieldBuff, SetWinState, SetAddCoin, TransfromDragonGod, SetTransformRobot, SetTransformCar,
               IsImmune),
         CALL_AS("SetState", [](Player& player, Player::StateEnum state) { player.SetState(state); }));

namespace {

// The checks use what they have just required, such as the animator, so they rely on Fail not
// returning. The condition is evaluated before the call and must guard its own null pointers.
void Require(bool holds, const Json& source, const std::string& what) {
    if (!holds) {
        source.Fail("a tank needs " + what);
    }
}

/// The states whose clips the tank waits for, so that it would hang without one.
List<std::string> RequiredStates(const Player& player) {
    // Move and Dead are absent because WatchState waits for no clip in them.
    List<std::string> states{"SpecialHurt", "HardHurt",  "Skill",   "Stun",    "ShowTankCome",
                             "PaQi",        "RushReady", "Rushing", "RushEnd", "FlyAway"};
    // WatchAttack accepts three attack clips from a robot in place of "Attack", according to how
    // it is moving.
    if (player.BeTransformRobot) {
        states.insert(states.end(),
                      {"IdleAttack", "MoveAttackForward", "MoveAttackBack", "TransformCar", "SpecialPose"});
    } else {
        states.Add("Attack");
    }
    // This is the car of a two-form role, the form that has to play its way into the robot.
    if (player.BePlayerTransform && !player.BeTransformRobot) {
        states.Add("Transform");
    }
    // With a special attack, WatchSkill goes from Skill to SkillEnd; without one it returns
    // straight to Move and needs neither clip.
    if (player.IsHaveSpecialAttack) {
        states.insert(states.end(), {"SpecialAttack", "SkillPre", "SkillEnd"});
    }
    return states;
}

void CheckAnimators(const Player& player, const Json& source) {
    const Ref<Animator> animator = player.Owner().GetInChildren<Animator>();
    Require(static_cast<bool>(animator), source, "an animator on its body");
    for (const std::string& state : RequiredStates(player)) {
        Require(animator->HasState(state), source, "the animator state \"" + state + "\"");
    }
    // A gun's animator is optional, but one that is set gets both clips from PlayGuns.
    for (const Ref<Animator>& gun : {player.GunRAnimator, player.GunLAnimator}) {
        Require(!gun || (gun->HasState("Attack") && gun->HasState("Idle")), source,
                "the states \"Attack\" and \"Idle\" in a gun's animator");
    }
}

void CheckSkills(const Player& player, const Json& source) {
    // EnterSkill picks entry 1 for a robot outside a locked fight and for the dragon inside one,
    // so a single entry would be indexed past its end.
    const bool hasTwoSkills = player.BeTransformRobot || player.id == Player::kDragonId;
    Require(player.MySkill.Count() >= (hasTwoSkills ? 2 : 1), source,
            hasTwoSkills ? "two entries in MySkill" : "an entry in MySkill");
    for (const Player::TSkill& skill : player.MySkill) {
        // EnterSkill starts a skill by showing its SkillTF, so it has to begin hidden.
        Require(skill.SkillTF && !skill.SkillTF->IsActive(), source, "a hidden SkillTF for each skill");
        Require(!player.IsHaveSpecialAttack || skill.SkillTF->GetInChildren<TankSkill>(), source,
                "a TankSkill on each skill, since it has a special attack");
    }
    if (!player.IsHaveSpecialAttack) {
        return;
    }
    const Player::SpecialAttack& special = player.MySpecialAttack;
    Require(static_cast<bool>(special.SpecialAttackTF), source, "a SpecialAttackTF for its special attack");
    // The curve becomes the animator's speed. At 0 the clip would stop advancing, its normalised
    // time would stay put, and the tank would never leave the special attack.
    const auto moves = [](const Curve::Key& key) { return key.value > 0; };
    Require(special.curve.Evaluate(1) == 1 && std::ranges::all_of(special.curve.Keys(), moves), source,
            "a special-attack curve that stays above 0 and ends at 1");
}

void CheckForm(const Player& player, const Json& source) {
    const bool isCar = player.BePlayerTransform && !player.BeTransformRobot;
    // Both sides must agree: a car marked 非机甲 passes as true == true, while a one-form tank marked
    // 非机甲 fails as false == true.
    Require(isCar == (player.curDragonGodState == LongShenState::非机甲), source,
            "curDragonGodState 非机甲 on the car of a two-form role, and 机甲 anywhere else");
    Require(!isCar || player.MaxTransformCD > 0, source, "a MaxTransformCD above 0");
    Require(!player.BeTransformRobot || player.MaxSpecialPoseDelayTM > 0, source, "a MaxSpecialPoseDelayTM above 0");
}

}  // namespace

void Player::OnLoaded(const Json& source) {
    // The id indexes Data's PlayerPropertys, hence the range from 0 to MaxPlayer - 1.
    Require(id >= 0 && id < Data::MaxPlayer, source, "the id of a role");
    Require(Has<CapsuleCollider>() && Has<Rigidbody>(), source, "a CapsuleCollider and a Rigidbody");
    Require(MyTFBody && GunTF && DeadEffect, source, "MyTFBody, GunTF and DeadEffect");
    Require(NormalAttackTF && !NormalAttackTF->IsActive(), source, "a hidden NormalAttackTF");
    Require(comePosZ < 0, source, "a comePosZ below 0");
    // WatchDriveIn moves the body by RunSpeed until it reaches 0, so a tank with no speed would
    // never finish its arrival.
    Require(WalkSpeed > 0 && RunSpeed > 0 && temporaryHpMutiple > 0, source,
            "WalkSpeed, RunSpeed and temporaryHpMutiple above 0");
    CheckAnimators(*this, source);
    CheckSkills(*this, source);
    CheckForm(*this, source);
}
