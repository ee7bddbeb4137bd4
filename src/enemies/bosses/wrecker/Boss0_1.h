#pragma once

#include "enemies/bosses/frame/CyclingBoss.h"

/// The wrecking king's robot. Its first two attacks go for the plane and the other two for the ground, and lamps
/// announce which is next. It does not count itself: the fight zone does, or the first form has.
class Boss0_1 : public CyclingBoss {
public:
    struct AttackSign {
        List<Ref<Object>> LightSign;
    };

    List<AttackSign> attackSigns;  // one for each attack
    Ref<Object> MyBodyTF;
    Ref<Object> BigDaoDanTF;     // the missile on its back
    Ref<Animator> TuqoAnimator;  // the rider's
    float CameraSetDeepth = 0;   // the camera's offsets during the fight
    float CameraSetHeigh = 0;
    float loopAttackInterval = 0;
    AudioClip BigDaoDanTip;
    List<AudioClip> TuqoFaile;

    bool IsUseRobotTank = false;  // the mecha has been offered in this fight
    bool IsTeachSkill = false;    // the skill has been taught in this fight

    void EndEntrance() override;
    void GetAttackI() override;
    void OnAttackStarted() override;
    void OnAttackLeft() override;

    /// Lights the lamps of the chosen attack, or puts them out.
    void SetAttackSign(bool isActive);

    /// The rider fumes for a moment, and then the robot falls.
    void SetBossDead();

protected:
    float DoorDistance() const override { return 10; }
    float CycleCooldown() const override { return loopAttackInterval; }
    void ShowHit(int /*attack*/, bool /*isCrit*/) override {}
    void OnLastDeathEffect() override { MyBodyTF->Hide(); }

    void OnLoaded(const Json& source) override;
    void SubOnEnable() override;
    void SubUpdate() override;
    void OnDefeated() override;
    void setDead() override;

private:
    friend Registration<Boss0_1>;

    void FrameTheFight() const;
    void SetTeach();
    void PlayKillVideo();

    bool isFollowCAlreadDead = false;  // for good, once the partner has been shot down
    bool isFirstBoss = false;          // the kill movie has never been shown
};
