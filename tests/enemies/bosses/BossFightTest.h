#pragma once

#include <fmt/format.h>

#include "enemies/zones/EnemyCreat.h"
#include "framework/base/Tool.h"
#include "player/plane/FollowC.h"
#include "player/tank/Player.h"
#include "state/Data.h"
#include "tests/game_support/LevelTest.h"
#include "world/camera/CameraMgr.h"

/// A boss fight in a level, against a tank and a plane that the boss cannot wear down.
class BossFightTest : public LevelTest {
protected:
    static constexpr int kPlentyOfHp = 1000000;

    BossFightTest() {
        LeaveOutReliveOffer();
        StartLevel();
        for (const Ref<Biont>& role : {Ref<Biont>(Player::self), Ref<Biont>(FollowC::self)}) {
            role->maxHp = kPlentyOfHp;
            role->curHp = kPlentyOfHp;
        }
    }

    template <class Kind>
    static Ref<Kind> Find() {
        for (const Ref<Biont>& enemy : Data::self->curGroundEnemyBionts) {
            if (const Ref<Kind> boss = enemy->Get<Kind>()) {
                return boss;
            }
        }
        return nullptr;
    }

    /// Sets off a zone around the tank whose one wave is the boss, and waits for it. A zone that is not `free` locks
    /// the camera, and gets the boss from `ahead` + 24 before the tank.
    template <class Kind>
    Ref<Kind> Summon(const std::string& templateName, bool isFree = true, float ahead = 27) {
        constexpr const char* kZone = R"({{ "base": "zones/fight", "at": [0, 0, {}],
            "with": {{ "free": {}, "ahead": {}, "waves": [{{ "boss": "{}" }}] }} }})";
        zone = Spawn(fmt::format(kZone, TankZ(), isFree, ahead, templateName))->template Get<EnemyCreat>();
        zone->TriggerSpawnEnemy();
        RunUntil([] { return static_cast<bool>(Find<Kind>()); });
        return Find<Kind>();
    }

    static void Hit(Biont& victim, int attack, HurtType type = HurtType::Stun) {
        victim.SetReceiveAttack(attack, kZero, false, type, 5, true);
    }
    static void Kill(Biont& victim) { Hit(victim, victim.curHp); }

    static bool IsPlayerFree() {
        return !Player::self->IsDisControl && !Data::self->beBtnDisable && !Data::self->BeBossComeCamera &&
               (!FollowC::self || !FollowC::self->isStandBy);
    }

    void AwaitTheZonesEnd() {
        RunUntil([&] { return zone->isModeOver && IsPlayerFree(); });
        EXPECT_EQ(Data::self->curAttackBossNum, 0);
        EXPECT_EQ(Data::self->curAttakEnemyNum, 0);
        EXPECT_EQ(Data::self->curGroundEnemyBionts.Count(), 0);
        EXPECT_EQ(CameraMgr::self->CurDoorEPos.z, kLength);
    }

    static float TankZ() { return Player::self->Owner().Position().z; }

    static void PutTankBefore(const Biont& boss, float distance) {
        Tool::SetPositionZ(Player::self->Owner(), boss.Owner().Position().z - distance);
    }

    Ref<EnemyCreat> zone;
};
