/*
 * Runs one life of the toy king's body. Enabling him enters him in Data, fills his hit points and
 * starts the drive-in; hits then drain curHp, and the last one starts a death that he passes on to
 * the car, the soldiers and the king figure. OnEnable and OnDisable form a pair, since they raise
 * and lower the same boss count and list.
 */
#include "enemies/bosses/toyking/BossKingOfTool.h"

#include "enemies/bosses/frame/BossFrame.h"
#include "enemies/bosses/toyking/KingParts.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Register.h"
#include "framework/base/WDebug.h"
#include "hud/widgets/UINumber.h"
#include "player/tank/Player.h"
#include "state/Data.h"

REGISTER(BossKingOfTool, Biont,
         FIELDS(RedBodyTF, BossCamera, bodyWidth, bossType, HurtNumY, HurtNumZ, _Dead, baseBlood, bloodAdd,
                attackInterval, moveDis, moveTime, kingCar, CurChapterBossHpOfOne),
         STATE(bodyRadius));

void BossKingOfTool::OnLoaded(const Json& source) {
    if (Owner().IsActive()) {
        source.Fail("a boss must be authored inactive: being hidden counts as its defeat");
    }
    // Later code uses these unchecked: OnEnable shows kingCar, the car's death event takes
    // _Dead[0], and moveTime is the length of the drive-in.
    if (!Has<CapsuleCollider>() || !Has<Rigidbody>() || !kingCar || _Dead.empty() || moveTime <= 0) {
        source.Fail("needs a CapsuleCollider, a Rigidbody, kingCar, one of _Dead and a moveTime above 0");
    }
}

void BossKingOfTool::OnCreate() {
    self = this;
    GetAnimator();
    thisCapsuleCollider = Get<CapsuleCollider>();
    myRigidbody = Get<Rigidbody>();
    // Only x is read, so the body is taken to be scaled evenly: a radius of 2 at scale 1.5 gives
    // 3.
    const float scale = Owner().LocalScale().x;
    bodyRadius = thisCapsuleCollider->radius * scale;
    capsuleColliderCenterV3 = thisCapsuleCollider->center * scale;
    myTFWidth = bodyWidth;
}

void BossKingOfTool::OnEnable() {
    self = this;
    if (BossCamera) {
        BossCamera->Show();
    }
    Data& data = *Data::self;
    data.curAttackBossNum += 1;
    if (!data.curGroundEnemyBionts.Contains(this)) {
        data.curGroundEnemyBionts.Add(this);
    }
    isDead = false;
    BeInvincible = false;
    isAwake = false;
    kingCar->Show();
    Owner().SetRotation(LookRotation(data.isPlayerTrunX ? kRight : -kForward));
    // With baseBlood 1000, bloodAdd 200 and a chapter level of 3 he starts at 1600.
    maxHp = baseBlood + bloodAdd * data.GetChapterLv();
    curHp = maxHp;
    CurChapterBossHpOfOne = BossFrame::LayerSize(bossType, CurChapterBossHpOfOne);
    // Update refreshes this later; it is set here so that it already holds before the first
    // Update.
    bodyCenterV3 = Owner().Position() + capsuleColliderCenterV3;
    SetAttackTarget();
    ComeBoss();
}

void BossKingOfTool::ComeBoss() {
    // The target is relative to where he stands: from z 30 with a moveDis of 12 he stops at 18.
    Tween::MoveZ(Owner(), Owner().Position().z - moveDis, moveTime).OnComplete(Guarded([this] {
        if (BossCamera) {
            BossCamera->Hide();
        }
    }));
}

void BossKingOfTool::Update() {
    curAnimatorStateInfo = myAnimator->CurrentState();
    bodyCenterV3 = Owner().Position() + capsuleColliderCenterV3;
}

void BossKingOfTool::OnDisable() {
    Tween::KillAll(Owner());
    if (!Data::self) {
        return;
    }
    Data::self->curAttackBossNum -= 1;
    Data::self->curGroundEnemyBionts.Remove(this);
}

void BossKingOfTool::SetReceiveAttack(int attack, Vec3 /*force*/, bool isCrit, HurtType hurtType, float /*debuffTm*/,
                                      bool /*isSetDeadLine*/) {
    // Testing curHp as well keeps a further hit from starting the death again after the one that
    // emptied it.
    if (attack <= 0 || curHp <= 0 || BeInvincible) {
        return;
    }
    curHp -= attack;
    // With the default 2 the number appears up to 2 above or below the body's centre and up to 2
    // to either side along z.
    const Vec3 spread(0, Random::Float(-HurtNumY, HurtNumY), Random::Float(-HurtNumZ, HurtNumZ));
    UINumber::ShowDamage(attack, isCrit, bodyCenterV3 + spread);
    BossFrame::ShowBar(*this, CurChapterBossHpOfOne, ChapterBossEnum::Boss_玩具国王);
    if (curHp <= 0) {
        setDead();
    } else if (hurtType == HurtType::Red) {
        for (const Ref<Object>& flash : RedBodyTF) {
            flash->Show();
        }
    }
}

void BossKingOfTool::setDead() {
    if (!isDead) {
        Run(StartDead());
    }
}

Routine BossKingOfTool::StartDead() {
    // The parts come before isDead: SetDaed goes through SetState, which writes nothing once the
    // boss counts as dead.
    MonsterKingCar::self->SetDead();
    MonsterKingSoldier::self->SetDead();
    MonsterKingTool::self->SetDaed();
    isDead = true;
    BeInvincible = true;
    BossFrame::TakeControl("玩家失控_BossKingOfTool");
    // The other enemies are ended only after this frame, when his own flags are already set.
    co_await EndOfFrame();
    Data::self->setAllEnemyDead();
}
