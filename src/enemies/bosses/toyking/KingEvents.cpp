#include "enemies/bosses/toyking/BossKingOfTool.h"
#include "enemies/bosses/toyking/KingParts.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/core/Time.h"
#include "engine/reflect/Register.h"
#include "flow/chapters/ChapterMgr.h"
#include "framework/base/WDebug.h"
#include "framework/pool/Pool.h"
#include "player/plane/FollowC.h"
#include "player/tank/Player.h"
#include "state/Data.h"

using KingState = MonsterKingTool::KingToolState;
using SoldierState = MonsterKingSoldier::KingSoldierState;

/// The events of the king's clips.
class MonsterKingToolAni : public Component {
public:
    float deadMoveDis = 0;
    float deadMoveTime = 1;

    // The zone held the player and the partner for the drive-in: he lets both go.
    void OnIdleEnd() {
        WDebug::WLog("出场动画结束");
        MonsterKingTool::self->SetState(KingState::嘲讽);
        BossKingOfTool::self->isAwake = true;
        Player::self->IsDisControl = false;
        if (FollowC::self) {
            FollowC::self->isStandBy = false;
        }
    }

    void OnSneerStart() { WDebug::WLog("嘲讽动画开始"); }

    void OnSneerEnd() {
        WDebug::WLog("嘲讽动画结束");
        MonsterKingTool::self->SetState(KingState::攻击);
    }

    void OnAttackEnd() {
        WDebug::WLog("攻击动作结束");
        MonsterKingTool::self->SetState(KingState::待机);
        MonsterKingSoldier::self->SetAniState(SoldierState::扔炸弹);
    }

    void OnShiverEnd() {
        WDebug::WLog("害怕发抖动作结束");
        MonsterKingTool::self->SetState(KingState::待机);
    }

    void OnDeadAni() {
        const Ref<Object> king = MonsterKingTool::self->Owner();
        Tween::MoveZ(king, Owner().Position().z + deadMoveDis, deadMoveTime).OnComplete([] {
            if (BossKingOfTool::self) {
                Pool::SetRecycleOrDestroy(BossKingOfTool::self->Owner());
            }
        });
    }
};

/// The events of the soldiers' clips, on each soldier.
class MonsterKingSoldierAni : public Component {
public:
    Ref<Object> bombObj;
    Ref<Object> firePoint;
    bool isKingSoldier = false;  // the one whose clips lead the others

    void OnComeEnd() {
        if (isKingSoldier) {
            MonsterKingSoldier::self->SetAniState(SoldierState::待机);
        }
    }

    void OnAttackEnd() {
        WDebug::WLog("扔炸弹动作结束");
        Data::self->objectPool->SetSpawn(bombObj, firePoint->Position());
        if (isKingSoldier) {
            MonsterKingSoldier::self->SetAniState(SoldierState::待机);
        }
    }
};

/// The event of the car's clips.
class MonsterKingCarAni : public Component {
public:
    void OnDeadEnd() {
        WDebug::WLog("当前汽车死亡动画播放结束");
        BossKingOfTool& boss = *BossKingOfTool::self;
        boss.kingCar->Hide();
        if (const Ref<Object>& effect = boss._Dead[0].EffectObj) {
            effect->Show();
        }
    }
};

/// Counts down the king's idle: he shivers when it is over, or at once when he has lost a bar of hit points.
class KingIdleAni : public StateBehaviour {
public:
    float reducehHp = 0;
    float baseHp = 0;
    float recordAttackInterval = 0;

private:
    void OnEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) override {
        bossKingTool = BossKingOfTool::self;
        reducehHp = static_cast<float>(bossKingTool->curHp);
        baseHp = static_cast<float>(OneBar(*bossKingTool));
        recordAttackInterval = bossKingTool->attackInterval;
    }

    void OnUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) override {
        if (!bossKingTool) {
            return;
        }
        recordAttackInterval -= Time::Delta();
        const float lost = reducehHp - static_cast<float>(bossKingTool->curHp);
        if (recordAttackInterval <= 0 || lost >= baseHp) {
            recordAttackInterval = bossKingTool->attackInterval;
            reducehHp = static_cast<float>(bossKingTool->curHp);
            MonsterKingTool::self->SetState(KingState::发抖);
        }
    }

    // The chapter's entry at the place of his type; a chapter without one leaves him the bar's own.
    static int OneBar(const BossKingOfTool& boss) {
        const auto& entries = ChapterMgr::self->chaptersCtrl[Data::self->selectChapterI].BossHpConfigues;
        const int index = static_cast<int>(boss.bossType);
        return entries.HasIndex(index) ? entries[index].BossHpOfOne : boss.CurChapterBossHpOfOne;
    }

    Ref<BossKingOfTool> bossKingTool;
};

/// Ends the shiver with a taunt, unless the clip ends first.
class KingShiverAni : public StateBehaviour {
public:
    float shiveTime = 1;
    float recordShiverTime = 0;

private:
    void OnEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) override { recordShiverTime = shiveTime; }

    void OnUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) override {
        recordShiverTime -= Time::Delta();
        if (recordShiverTime <= 0) {
            WDebug::WLog("发抖结束进入嘲讽动作");
            MonsterKingTool::self->SetState(KingState::嘲讽);
        }
    }
};

REGISTER(MonsterKingToolAni, Component, FIELDS(deadMoveDis, deadMoveTime),
         CALLS(OnIdleEnd, OnSneerStart, OnSneerEnd, OnAttackEnd, OnShiverEnd, OnDeadAni));
REGISTER(MonsterKingSoldierAni, Component, FIELDS(bombObj, firePoint, isKingSoldier), CALLS(OnComeEnd, OnAttackEnd));
REGISTER(MonsterKingCarAni, Component, CALLS(OnDeadEnd));
REGISTER(KingIdleAni, StateBehaviour, STATE(reducehHp, baseHp, recordAttackInterval));
REGISTER(KingShiverAni, StateBehaviour, FIELDS(shiveTime), STATE(recordShiverTime));
