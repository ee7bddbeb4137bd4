/*
 * Carries a sky boss through the shared steps of its fight, from its arrival to its death, with
 * functions that keep no state of their own. What they change lives in the boss passed in and in
 * shared objects such as `Data::self`: `HoldForComing` turns the buttons off, `BeginFightInView`
 * gives them back and `StopFight` takes them again. During the fight, path points choose the
 * boss's states, and hits can break in with Hurt.
 */
#include "enemies/bosses/frame/SkyBoss.h"

#include <algorithm>
#include <array>

#include "enemies/base/NormalSkill.h"
#include "enemies/bosses/BossFly.h"
#include "enemies/fly/MovePathControl.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "flow/story/PanelStoryDialog.h"
#include "framework/base/Tool.h"
#include "framework/sound/SoundEffectMgr.h"
#include "hud/GamePanel.h"
#include "player/plane/FollowC.h"
#include "state/Data.h"

namespace {

using State = ObjectBase::StateEnum;

constexpr float kHitInFront = 5;

}  // namespace

void SkyBoss::TakePathPoint(ObjectBase& boss, State state, int index) {
    // The swap comes before the switch, so `index` then lands in `curHappyI` and `curStartI` keeps
    // its value. The variant is stored before the state changes, since `SkyBossAttack` picks its
    // attack by `curAttackI` on entering.
    if (!Data::self->isDirectStart && GamePanel::self->beTeachFlySkill && state == State::AttackStart) {
        state = State::Happy;
    }
    switch (state) {
        case State::Attack:
            boss.curAttackI = index;
            break;
        case State::Happy:
            boss.curHappyI = index;
            break;
        case State::AttackStart:
            boss.curStartI = index;
            break;
        default:
            break;
    }
    boss.SetState(state);
}

Vec3 SkyBoss::HitEffectPosition(const Biont& boss, Vec3 hitPoint) {
    const Ref<CapsuleCollider>& capsule = boss.thisCapsuleCollider;
    const float height = capsule ? capsule->height : 0;
    const float radius = capsule ? capsule->radius : 0;
    const Vec3 center = boss.bodyCenterV3;
    // With the centre at height 2, a capsule height of 2 and a radius of 0.5, the range is 1 to
    // 3.5, so a hit at 4 shows at 3.5. Without a capsule the effect sits at the centre's height.
    const float y = std::clamp(hitPoint.y, center.y - height * 0.5f, center.y + height * 0.5f + radius);
    return Vec3(hitPoint.x + kHitInFront, y, center.z - radius * 0.5f);
}

bool SkyBoss::CanFlinchIn(State state) {
    static constexpr std::array kBusy{State::Hurt,        State::Attack,    State::Happy,
                                      State::AttackStart, State::AttackEnd, State::FlyMoveIn};
    return std::ranges::find(kBusy, state) == kBusy.end();
}

bool SkyBoss::BeginFightInView(ObjectBase& boss) {
    if (!Tool::CheckInCamera(boss.Owner(), boss.distanceCamera)) {
        return false;
    }
    Data::self->beBtnDisable = false;
    boss.BeInvincible = false;
    boss.SetState(State::SkyMove);
    BossFly::SetPartnerFighting(true);
    PanelStoryDialog::OpenPanel(Data::self->selectChapterI, DialogPath::Path_WqAppear);
    return true;
}

void SkyBoss::FlinchOnHit(ObjectBase& boss, float& sinceFlinch, float flinchPause) {
    // Hurt is itself a barred state, so a hit can't restart a flinch under way. With a pause of 3,
    // a hit 2 seconds after the last flinch is ignored and doesn't extend the timer, which is
    // counted down outside this function.
    if (sinceFlinch > 0 || !CanFlinchIn(boss.curStateType)) {
        return;
    }
    sinceFlinch = flinchPause;
    boss.SetState(State::Hurt);
    SoundEffectMgr::self->SetPlayEffectAC(boss.HurtAudioClip);
}

void SkyBoss::StopFight(ObjectBase& boss) {
    boss.isDead = true;
    Data::self->beBtnDisable = true;
    if (FollowC::self) {
        FollowC::self->SetCanShoot(false);
        FollowC::self->SetState(FollowC::StateEnum::FlyShoot_Idle);
    }
}

bool SkyBoss::IsPlayingAttack(const ObjectBase& boss) {
    // The state can be Attack while the animator still plays an earlier clip, so both must agree.
    return boss.curStateType == State::Attack &&
           boss.curAnimatorStateInfo.IsName(fmt::format("Attack{}", boss.curAttackI));
}

void SkyBoss::PutAttacksAway(const List<Ref<NormalSkill>>& attacks, Animator* animator) {
    for (const Ref<NormalSkill>& attack : attacks) {
        if (attack) {
            attack->Owner().Hide();
        }
    }
    if (animator) {
        animator->speed = 1;
    }
}

void SkyBoss::HoldForComing(ObjectBase& boss) {
    Data::self->beBtnDisable = true;
    boss.BeInvincible = false;
    if (boss.myRigidbody) {
        boss.myRigidbody->useGravity = false;
    }
    if (boss.movePathControl) {
        boss.movePathControl->SetStop(true);
    }
    FollowC::BringBackForSky().SetFlyControl(false);
    if (!Data::self->isDirectStart) {
        GamePanel::self->SetFlyBossComeWarn();
    }
    // Being held twice must not enter the boss twice in the list.
    if (!Data::self->curSkyEnemyBionts.Contains(&boss)) {
        Data::self->curSkyEnemyBionts.Add(&boss);
    }
}

void SkyBoss::FlyIn(ObjectBase& boss) {
    SoundEffectMgr::self->SetPlayBgAC(SoundEffectMgr::self->M_BG_SkyBoss);
    boss.SetState(State::FlyMoveIn);
}
