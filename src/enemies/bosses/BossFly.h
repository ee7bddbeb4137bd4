#pragma once

#include "enemies/fly/ObjectBase.h"
#include "engine/render/Texture.h"

class NormalSkill;
class Renderer;

/// The boss that fights on the ground first, and then in the sky. One pooled copy lives both phases: a zone's boss
/// wave brings it in as a car, it turns into a robot, and when it is worn down it rises and escapes; the fly mode's
/// waves take the same copy again, and it dies in the sky.
class BossFly : public ObjectBase {
public:
    Ref<Object> BossCamera;
    Ref<Object> shootTargetPoint;
    float HurtAniDelayTime = 0.5f;
    Ref<Object> SkyGasAniObj;
    Ref<Object> SkyGasAniPos;
    float GasAniLoops = 1;
    float MoveToSkyOnHp = 0.5f;  // the share of its hit points below which it leaves the ground
    Ref<Object> bossEscapeCamera;
    AudioClip GasAudioClip;
    List<Ref<Object>> ArmTFs;
    List<Ref<Object>> LegTFs;
    List<Ref<Object>> WheelTFs;
    Ref<Renderer> faceRenderer;
    List<Texture> FaceTextures;
    Ref<AnimatorEvent> gasEvent;
    int DeadReadyLoops = 1;
    Vec3 DeadMoveDistance;
    float DeadMoveTime = 1;
    Ref<Object> EscapeEffectTF;
    Ref<Object> EscapeEffectAni;
    int curChapterBossHpOfOne = 0;
    bool BeFlyInSky = false;
    float hurtDelayTime = 0;
    Ref<Object> AttackBackThrowAni;
    float tryPlanePercent = 0.8f;
    float trySkillPercent = 0.5f;
    bool BeCanControl = false;
    List<Ref<NormalSkill>> attacks;
    bool beProvacation = false;  // the next taunt ends the ground phase
    bool isUseRobotPlane = false;
    bool IsTeachSkill = false;
    Ref<Animator> bossEscapeCameraAni;  // the escape camera while it is held
    Ref<Object> skyGasEffect;           // the gas in the sky while it is held

    /// false starts the ground phase, true the sky phase.
    void SetBossFlyInSky(bool beInSky);

    void SetReceiveAttack(int attack, Vec3 force, bool isCrit, HurtType hurtType, float debuffTm,
                          bool isSetDeadLine) override;
    Ref<Object> AimPoint() const override { return shootTargetPoint; }

    /// The tank keeps aiming at it through its entrance and its taunt.
    bool IsAimedAtWhileInvincible() const override { return true; }

    /// Shows the wheels for the car, or the arms and legs for the robot.
    void HideArmAndLeg(bool behide);

    void SetShowEscapeEffect(bool beShow);

    /// The held escape camera is let go.
    void DropEscapeCamera();

    /// The state that a sky path's point asks for.
    void PathControl(StateEnum state, int index) override;

    /// The end of the death: it shrinks, tumbles and flies off, and takes the other fliers with it.
    void SetDead() override;

    /// Brings the dying boss to the middle of the view.
    void AdjustDeadPos();

    /// Kills every flier that no homing shot has locked on.
    static void CheckAllEnemyDead();

    /// The trial plane and the fly-skill lesson, which chapter 2 offers as the boss wears down in the sky.
    void SetTeach();

    Vec3 GetDamagePosition(Vec3 hitPoint) override;
    bool GetIsCanUpdate() override;

    /// The texture index that the face shows in `state`.
    static int FaceIndex(StateEnum state);

    /// Whether a hit may start a hurt reaction now.

    /// Turns the partner to the sky fight, or away from it, if there is one.
    static void SetPartnerFighting(bool isFighting);

protected:
    void OnInit() override;
    void OnDispose() override;
    void UpdateLogic() override;
    void SubSetAnim() override;

    /// A speed-up leaves him on his round: swept away with the other fliers, he would never come back to be beaten, and
    /// the sky could not be won.
    bool GetIsCanDoubleSpeed() const override { return false; }

private:
    void EndGround();
    void StartDeath();
    void SetFace();
};

/// The bar's layer size of the fly-mode bosses: the chapter's first entry, whatever its kind.
int FirstBossLayerSize();

/// Sets the partner's stand-by, if the partner is there: tank 5's merge and the trials go without one.
void SetPartnerStandBy(bool isStandBy);
