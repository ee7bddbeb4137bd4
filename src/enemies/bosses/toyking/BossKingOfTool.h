#pragma once

#include "enemies/base/Enemy.h"
#include "flow/chapters/ChapterContrl.h"

class Rigidbody;

/// The toy king's body, which takes the hits. He rides in on his car, and his parts act on their own animators.
class BossKingOfTool : public Biont {
public:
    static inline Ref<BossKingOfTool> self;

    List<Ref<Object>> RedBodyTF;  // shown by a red hit; they hide themselves
    Ref<Object> BossCamera;
    float bodyWidth = 0;
    BossType bossType = BossType::Boss0;
    float HurtNumY = 2;
    float HurtNumZ = 2;
    List<Enemy::DeadClass> _Dead;  // the first effect comes on when the car is wrecked
    int baseBlood = 0;
    int bloodAdd = 0;
    float attackInterval = 0;  // seconds that he idles before he shivers
    float moveDis = 0;         // of the drive-in
    float moveTime = 0;
    Ref<Object> kingCar;
    int CurChapterBossHpOfOne = 0;  // one bar of the HUD, unless the chapter says otherwise

    // Run time
    float bodyRadius = 0;
    Vec3 capsuleColliderCenterV3;

    void SetReceiveAttack(int attack, Vec3 force, bool isCrit, HurtType hurtType, float debuffTm,
                          bool isSetDeadLine) override;

    void setDead();

private:
    void OnLoaded(const Json& source) override;
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    void ComeBoss();
    Routine StartDead();

    Ref<Rigidbody> myRigidbody;
};
