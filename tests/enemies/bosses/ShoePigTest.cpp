#include <set>
#include <vector>

#include "enemies/base/NormalSkill.h"
#include "enemies/bosses/frame/BossFrame.h"
#include "enemies/bosses/shoepig/BossShoePig.h"
#include "enemies/bosses/shoepig/PigShoeBullet.h"
#include "enemies/bosses/shoepig/ThreePigMgr.h"
#include "enemies/zones/EnemyCreat.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "framework/base/Tool.h"
#include "framework/pool/Pool.h"
#include "player/plane/FollowC.h"
#include "player/tank/Player.h"
#include "tests/game_support/LevelTest.h"
#include "world/camera/CameraMgr.h"

namespace {

using State = Enemy::StateEnum;
using Show = PigShow::ShowEnum;

/// The pig king against a tank that stands where it is put, and its plane.
class ShoePigFight : public LevelTest {
protected:
    static constexpr int kPlentyOfHp = 1000000;

    ShoePigFight() {
        LeaveOutReliveOffer();
        StartLevel();
        for (const Ref<Biont>& role : {Ref<Biont>(Player::self), Ref<Biont>(FollowC::self)}) {
            role->maxHp = kPlentyOfHp;
            role->curHp = kPlentyOfHp;
        }
    }

    static Ref<BossShoePig> Find() {
        for (const Ref<Biont>& enemy : Data::self->curGroundEnemyBionts) {
            if (const Ref<BossShoePig> boss = enemy->Get<BossShoePig>()) {
                return boss;
            }
        }
        return nullptr;
    }

    /// Sets off a zone that sends the boss, and gives it hit points that the plane cannot wear down.
    Ref<BossShoePig> Summon() {
        constexpr const char* kZone =
            R"({{ "base": "zones/fight", "at": [0, 0, {}], "with": {{ "waves": [{{ "boss": "BossShoePig" }}] }} }})";
        zone = Spawn(fmt::format(kZone, Player::self->Owner().Position().z))->Get<EnemyCreat>();
        zone->TriggerSpawnEnemy();
        RunUntil([] { return static_cast<bool>(Find()); });
        const Ref<BossShoePig> boss = Find();
        boss->maxHp = kPlentyOfHp;
        boss->curHp = kPlentyOfHp;
        return boss;
    }

    void AwaitState(Ref<BossShoePig> boss, State state, float seconds = 20) {
        RunUntil([&] { return boss->curStateType == state; }, seconds);
    }

    /// Up to its first gun attack, which ends the entrance.
    Ref<BossShoePig> Face() {
        const Ref<BossShoePig> boss = Summon();
        AwaitState(boss, State::Attack);
        return boss;
    }

    /// The attacks that follow, each as it starts.
    std::vector<int> NextAttacks(Ref<BossShoePig> boss, int count) {
        std::vector<int> attacks;
        while (std::ssize(attacks) < count) {
            AwaitState(boss, State::Attack);
            attacks.push_back(boss->curAttackI);
            RunUntil([&] { return boss->curStateType != State::Attack; });
        }
        return attacks;
    }

    static PigShow& Pig(const BossShoePig& boss, int index) { return *boss.threePigMgr->pigShows[index]; }

    static void Hit(Biont& victim, int attack, HurtType hurtType = HurtType::Stun) {
        victim.SetReceiveAttack(attack, kZero, false, hurtType, 0, false);
    }
    static void Kill(Biont& victim) { Hit(victim, victim.curHp); }

    /// Its skill shots would make the boss flinch, which starts the cycle over.
    static void GroundThePlane() { FollowC::self->Owner().Destroy(); }

    static bool IsPlayerFree() {
        return !Player::self->IsDisControl && !Data::self->beBtnDisable && !Data::self->BeBossComeCamera;
    }

    /// From the killing hit to the pigs' getaway, which ends the fight.
    void AwaitTheEscape(Ref<BossShoePig> boss) {
        RunUntil([&] { return Pig(*boss, 0).curShowEnum == Show::LandEscape; });
        for (int pig = 0; pig < 3; pig++) {
            EXPECT_EQ(Pig(*boss, pig).Owner().Parent(), &boss->Owner());
        }
        RunUntil([&] { return zone->isModeOver && IsPlayerFree(); });
        EXPECT_FALSE(boss->Owner().IsShown());
        EXPECT_FALSE(boss->carAni->Owner().IsActive());
        EXPECT_EQ(Data::self->curAttackBossNum, 0);
        EXPECT_EQ(Data::self->curAttakEnemyNum, 0);
        EXPECT_EQ(Data::self->curGroundEnemyBionts.Count(), 0);
    }

    Ref<EnemyCreat> zone;
};

TEST_F(ShoePigFight, OnlyTheEndOfTheProvocationGivesThePlayerTheTankBack) {
    const Ref<BossShoePig> boss = Summon();
    Hit(*boss, 100);
    EXPECT_EQ(boss->curHp, boss->maxHp);
    EXPECT_TRUE(Player::self->IsDisControl && FollowC::self->isStandBy && Data::self->beBtnDisable);
    EXPECT_TRUE(boss->telescopeObj->IsShown() && boss->BossCamera->IsShown());
    RunUntil([&] { return Pig(*boss, 1).curShowEnum == Show::ComeProvocation; });

    AwaitState(boss, State::Provocation);
    EXPECT_FALSE(FollowC::self->isStandBy || Data::self->beBtnDisable || Data::self->BeBossComeCamera);
    EXPECT_FALSE(boss->telescopeObj->IsShown());
    EXPECT_TRUE(Player::self->IsDisControl && boss->BeInvincible);
    EXPECT_EQ(Pig(*boss, 2).curShowEnum, Show::CarProvocation);

    AwaitState(boss, State::Attack);
    EXPECT_TRUE(IsPlayerFree());
    EXPECT_EQ(boss->curAttackI, 0);
    RunFrames(2);
    EXPECT_TRUE(boss->gunAni->GetBool("Attack"));
    Hit(*boss, 100, HurtType::NON);
    EXPECT_EQ(boss->curHp, boss->maxHp - 100);
    EXPECT_EQ(boss->curStateType, State::Attack);
}

// It stops some way before the tank and sets no doors of its own, so the camera does not come to it: where the tank
// stands near the far edge of a locked fight's view, as a player who holds it forward leaves it, the boss would stop
// beyond that edge, out of the picture and out of the tank's aim. It stops short of the edge instead.
TEST_F(ShoePigFight, ItsWalkInEndsWithinTheView) {
    constexpr float kSpeed = 4;
    constexpr float kHalfLength = 8;
    const float edge = CameraMgr::self->ViewEndZ();
    const float tank = Player::self->Owner().Position().z;
    const Vec3 from{0, 0, edge + 20};
    const struct {
        float viewsAhead;
        float stop;
    } cases[] = {
        {0.3f, tank + 0.3f * CameraMgr::self->TheCameraZArea},
        {0.8f, edge - kHalfLength},
    };
    ASSERT_LT(cases[0].stop, edge - kHalfLength);
    for (const auto& [viewsAhead, stop] : cases) {
        const float seconds = BossFrame::WalkInEndTimeInView(from, kSpeed, viewsAhead, kHalfLength) - Tool::time;
        EXPECT_NEAR(from.z - kSpeed * seconds, stop, 0.01f) << viewsAhead;
    }
}

// A player who holds the tank forward in a locked fight leaves it at the view's far edge, where the king's stop in the
// view lies on it: the tank rolls back out of his way as he drives in, and he stops before it, both in the picture.
TEST_F(ShoePigFight, ATankAtTheViewsEdgeRollsBackOutOfHisWay) {
    constexpr const char* kZone = R"({{ "base": "zones/fight", "at": [0, 0, {}],
        "with": {{ "delay": 3, "waves": [{{ "boss": "BossShoePig" }}] }} }})";
    zone = Spawn(fmt::format(kZone, Player::self->Owner().Position().z))->Get<EnemyCreat>();
    zone->TriggerSpawnEnemy();
    RunFrames(90);
    Player& tank = *Player::self;
    Tool::SetPositionZ(tank.Owner(), CameraMgr::self->ViewEndZ() - tank.myTFWidth - 2);
    RunUntil([] { return static_cast<bool>(Find()); });
    const Ref<BossShoePig> boss = Find();
    const float edge = CameraMgr::self->ViewEndZ();
    ASSERT_LT(edge - tank.Owner().Position().z, boss->myTFWidth * 2 + tank.myTFWidth);
    AwaitState(boss, State::Provocation);
    RunFrames(30);
    const float bossZ = boss->Owner().Position().z;
    const float tankZ = tank.Owner().Position().z;
    EXPECT_GE(bossZ - tankZ, boss->myTFWidth + tank.myTFWidth + 1);
    constexpr float kLastStep = 0.5f;  // the walk ends in the frame after its time
    EXPECT_LE(bossZ + boss->myTFWidth, edge + kLastStep);
    EXPECT_GT(tankZ - tank.myTFWidth, CameraMgr::self->getCornersPos()[0].z);
    EXPECT_FALSE(tank.isGuideMove);
}

TEST_F(ShoePigFight, ThePigsAnnounceAndCloseEachRunOfTheCycle) {
    GroundThePlane();
    const Ref<BossShoePig> boss = Face();
    const struct {
        int special1;
        int special2Min;
        int special2Max;
        std::vector<int> attacks;
    } cases[] = {
        {0, 2, 2, {1, 2, 2, 0}},
        {3, 1, 1, {1, 1, 1, 2, 0}},
    };
    for (const auto& [special1, min, max, attacks] : cases) {
        boss->specialAttack1Time = special1;
        boss->specialAttack2Min = min;
        boss->specialAttack2Max = max;
        RunUntil([&] { return boss->curStateType == State::Idle; });
        EXPECT_EQ(Pig(*boss, 0).curStartI, 2);
        EXPECT_EQ(boss->threePigMgr->attackI, 1);
        EXPECT_EQ(NextAttacks(boss, std::ssize(attacks)), attacks) << special1;
        EXPECT_EQ(boss->speciaAttack2Time, min);
        EXPECT_EQ(Pig(*boss, 2).curEndI, 0);
    }
}

TEST_F(ShoePigFight, APigAskedForWhatItPlaysKeepsItsSubIndex) {
    const Ref<BossShoePig> boss = Face();
    PigShow& announcer = Pig(*boss, 2);
    RunUntil([&] { return announcer.curShowEnum == Show::SpecialStart; });
    const int first = announcer.curStartI;
    announcer.SetSpecialStart(1 - first);
    EXPECT_EQ(announcer.animator->GetInteger("StartI"), first);
    EXPECT_EQ(announcer.curStartI, 1 - first);
}

TEST_F(ShoePigFight, HitsBurnFlinchOrOnlyCount) {
    const Ref<BossShoePig> boss = Face();
    boss->attacks[0]->SkillAnimSpeed = Curve(0.5f);
    RunFrames(3);
    ASSERT_EQ(boss->myAnimator->speed, 0.5f);

    Hit(*boss, 10, HurtType::Red);
    EXPECT_TRUE(boss->RedBodyTF[0]->IsShown());
    EXPECT_EQ(boss->curStateType, State::Attack);

    Hit(*boss, 10, HurtType::Stun);
    EXPECT_EQ(boss->curStateType, State::Hurt);
    RunFrames(2);
    EXPECT_EQ(boss->myAnimator->speed, 1);
    EXPECT_FALSE(boss->attacks[0]->Owner().IsActive());
    for (int pig = 0; pig < 3; pig++) {
        EXPECT_EQ(Pig(*boss, pig).curShowEnum, Show::Hurt);
    }
    AwaitState(boss, State::Attack, 3);
    EXPECT_EQ(boss->curAttackI, 0);
    RunUntil([&] { return Pig(*boss, 0).curShowEnum == Show::Idle; });
    EXPECT_EQ(boss->curStateType, State::Attack);
}

// A repeat that is still waiting when the boss falls must leave the pigs to their fall, or they never carry it off.
TEST_F(ShoePigFight, KilledBetweenTwoRepeatsItIsStillCarriedOff) {
    GroundThePlane();
    const Ref<BossShoePig> boss = Face();
    boss->specialAttack1Time = 2;
    boss->specialAttack1Interval = 1.5f;
    RunUntil([&] { return boss->curAttackI == 1 && boss->curStateType == State::Idle; });
    Kill(*boss);
    EXPECT_TRUE(Player::self->IsDisControl);
    RunSeconds(2);
    EXPECT_NE(boss->curStateType, State::Attack);
    EXPECT_EQ(boss->mSpecialAttack1Time, 1);
    AwaitTheEscape(boss);
}

// The gun's shots and the gas leave on events of the car's clips: an event that finds no receiver would fire nothing.
// The gun's third shot flies straight at the tank.
TEST_F(ShoePigFight, TheGunFiresThreeShotsOneOfThemStraightAndTheGasOneCloud) {
    GroundThePlane();
    const Ref<BossShoePig> boss = Face();
    for (const auto& [attackI, lobs, straight, clouds] : {std::tuple{0, 3, 1, 0}, {1, 0, 0, 1}}) {
        RunUntil([&] { return boss->curAttackI == attackI && boss->curStateType == State::Attack; });
        int lobsSeen = 0;
        int straightSeen = 0;
        int cloudsSeen = 0;
        std::set<PigShoeBullet*> before;
        RunUntil([&] {
            std::set<PigShoeBullet*> now;
            for (const Ref<PigShoeBullet>& shot : World::All<PigShoeBullet>()) {
                now.insert(shot.Pointer());
                if (!before.contains(shot.Pointer())) {
                    (shot->type == PigShoeBullet::BulletType::毒气 ? cloudsSeen : lobsSeen) += 1;
                    straightSeen += shot->DistanceToTarget > 0 ? 1 : 0;
                }
            }
            before = now;
            return boss->curStateType != State::Attack;
        });
        EXPECT_EQ(lobsSeen, lobs) << attackI;
        EXPECT_EQ(straightSeen, straight) << attackI;
        EXPECT_EQ(cloudsSeen, clouds) << attackI;
    }
}

struct Case {
    const char* name;
    bool hasPartner;
    bool isTankDead;
};

class ShoePigRounds : public ShoePigFight, public testing::WithParamInterface<Case> {};

TEST_P(ShoePigRounds, ItAttacksFallsAndComesBackFromThePool) {
    if (!GetParam().hasPartner) {
        FollowC::self->Owner().Destroy();
    }
    Ref<BossShoePig> first;
    for (int round = 0; round < 2; round++) {
        const Ref<BossShoePig> boss = Face();
        if (round == 0) {
            first = boss;
        }
        EXPECT_EQ(boss, first);
        EXPECT_TRUE(boss->carAni->Owner().IsActive());
        EXPECT_EQ(Pig(*boss, 0).Owner().Parent()->Name(), "Seat0");
        if (GetParam().isTankDead) {
            Kill(*Player::self);
        }
        EXPECT_EQ(NextAttacks(boss, 2).front(), 0);
        Kill(*boss);
        AwaitTheEscape(boss);
        if (GetParam().isTankDead) {
            Player::self->isDead = false;
            Player::self->curHp = kPlentyOfHp;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fights, ShoePigRounds,
                         testing::Values(Case{"WithThePlane", true, false}, Case{"Alone", false, false},
                                         Case{"OverADeadTank", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShoePigFight, OnlyEndlessModeAndTheLastEndlessChapterGiveControlBackAtTheEscape) {
    for (const auto& [chapter, isEndless, isGivenBack] :
         {std::tuple{24, false, true}, {3, true, true}, {3, false, false}}) {
        const Ref<BossShoePig> boss = Face();
        Data::self->selectChapterI = chapter;
        Data::self->endlessMode = isEndless;
        Kill(*boss);
        RunUntil([&] { return !boss->Owner().IsShown(); });
        EXPECT_EQ(!Player::self->IsDisControl, isGivenBack) << chapter;
        RunUntil([&] { return zone->isModeOver && IsPlayerFree(); });
        Data::self->selectChapterI = 0;
        Data::self->endlessMode = false;
    }
}

TEST_F(ShoePigFight, TheFirstChapterOffersTheRobotTankAndTeachesTheSkillOnce) {
    const Ref<BossShoePig> boss = Face();
    const struct {
        int chapter;
        int tank;
        float share;
        bool isOffered;
        bool isTaught;
    } cases[] = {{1, 0, 0.1f, false, false}, {0, 4, 0.5f, false, false}, {0, 0, 0.91f, false, false},
                 {0, 0, 0.9f, true, false},  {0, 0, 0.31f, true, false}, {0, 0, 0.3f, true, true}};
    for (const auto& [chapter, tank, share, isOffered, isTaught] : cases) {
        Data::self->selectChapterI = chapter;
        Data::self->curPlayerI = tank;
        boss->curHp = static_cast<int>(static_cast<float>(kPlentyOfHp) * share);
        RunFrames(1);
        EXPECT_EQ(boss->IsUseRobotTank, isOffered) << share;
        EXPECT_EQ(boss->IsTeachSkill, isTaught) << share;
    }
}

/// One of the player's side that is neither the tank nor the plane; it writes down each blow.
class Bystander : public Biont {
public:
    List<std::pair<int, HurtType>> blows;

    void SetReceiveAttack(int attack, Vec3, bool, HurtType hurtType, float, bool) override {
        blows.Add({attack, hurtType});
    }
};

/// The shots on their own, against the tank and the plane.
class ShoePigShots : public ShoePigFight {
protected:
    Ref<PigShoeBullet> Shoot(const char* kind, Vec3 at) {
        return Data::self->objectPool->SetSpawn(Templates::Get(std::string("bosses/shoepig/") + kind), at)
            ->Get<PigShoeBullet>();
    }

    /// Fired straight at `target`, as the gun's third shot is.
    Ref<PigShoeBullet> FireAt(Ref<Object> target, Vec3 at, int shootAngle) {
        const Ref<Object> shot =
            Data::self->objectPool->SetSpawn(Templates::Get("bosses/shoepig/garbage"), at, kNoRotation, nullptr, false);
        const Ref<PigShoeBullet> bullet = shot->Get<PigShoeBullet>();
        bullet->shootAngle = shootAngle;
        bullet->fixPos = kZero;
        bullet->isMove = true;
        shot->Show();
        bullet->SetTarget(target);
        bullet->ShootGarbage();
        return bullet;
    }
};

// It leaves pitched up above its line to the target, by no more than 42 degrees, at its own speed, and is not lobbed.
TEST_F(ShoePigShots, AShotFiredStraightLeavesPitchedUpAndLevelsOutOnTheWay) {
    for (const auto& [shootAngle, pitch] : {std::pair{30, 30.0f}, {70, 42.0f}, {0, 0.0f}}) {
        const Ref<Object> mark = Spawn(R"({ "name": "Mark" })");
        mark->SetPosition(Player::self->Owner().Position() + Vec3(0, 20, 40));
        const Vec3 from = mark->Position() + Vec3(0, 0, 40);
        const Ref<PigShoeBullet> shot = FireAt(mark, from, shootAngle);
        const Vec3 line = Normalized(mark->Position() - from);
        const Vec3 heading = shot->Owner().Forward();
        EXPECT_NEAR(Angle(heading, line), pitch, 0.5f) << shootAngle;
        EXPECT_GE(heading.y, line.y) << "up, not down: " << shootAngle;
        EXPECT_NEAR(Distance(shot->Owner().Position(), from), shot->MoveSpeed * Time::Delta(), 0.01f);
        EXPECT_EQ(shot->DistanceToTarget, 40);

        // The last quarter of the way it flies at no more than a quarter of its pitch above its line.
        float lastQuarterPitch = 0;
        RunUntil(
            [&] {
                const Vec3 toMark = mark->Position() - shot->Owner().Position();
                if (Length(toMark) < 10 && Length(toMark) > 1) {
                    lastQuarterPitch = std::max(lastQuarterPitch, Angle(shot->Owner().Forward(), toMark));
                }
                return !shot->isMove;
            },
            4);
        EXPECT_LE(lastQuarterPitch, static_cast<float>(shootAngle) / 4 + 3) << shootAngle;
        EXPECT_LT(Distance(shot->Owner().Position(), mark->Position()), 0.5f) << "it stops where the target stands";
        Pool::SetRecycleOrDestroy(shot->Owner());
        mark->Destroy();
    }
}

TEST_F(ShoePigShots, AShotFiredStraightAtTheTankBurstsOnIt) {
    const Vec3 tank = Player::self->Owner().Position();
    const Ref<PigShoeBullet> shot = FireAt(Player::self->Owner(), tank + Vec3(9, 10, 36), 30);
    EXPECT_NEAR(shot->Owner().Position().x, tank.x, 0.01f) << "it flies in the tank's lane";
    const int before = Player::self->curHp;
    RunUntil([&] { return !shot->Owner().IsActive(); }, 3);
    EXPECT_EQ(before - Player::self->curHp, shot->curDamage);
}

TEST_F(ShoePigShots, GasStingsTheTankAtHalfAndOthersInFull) {
    for (const Ref<Biont>& victim : {Ref<Biont>(Player::self), Ref<Biont>(FollowC::self)}) {
        const Ref<PigShoeBullet> gas = Shoot("gas", victim->Owner().Position());
        gas->curDamage = 15;
        gas->hurtInterval = 10;
        const int before = victim->curHp;
        RunSeconds(0.5f);
        EXPECT_EQ(victim->curHp, before) << "the first sting waits";
        RunSeconds(0.3f);
        const int sting = victim == Ref<Biont>(Player::self) ? 7 : 15;
        EXPECT_EQ(before - victim->curHp, sting);
        RunUntil([&] { return !gas->Owner().IsActive(); }, 3);
        Tool::SetPositionZ(victim->Owner(), victim->Owner().Position().z + 40);
    }
}

// Its first sting, after a wait, has the cloud's own kind of hurt; those that follow, one each interval, have none.
TEST_F(ShoePigShots, OnlyTheGasesFirstStingHasItsKindOfHurt) {
    const Vec3 beside = Player::self->Owner().Position() + Vec3(0, 0, 30);
    const Ref<Object> body = Spawn(R"({ "layer": "Player", "SphereCollider": { "radius": 1 } })");
    body->SetPosition(beside);
    const Ref<Bystander> bystander = body->Add<Bystander>();
    const Ref<PigShoeBullet> gas = Shoot("gas", beside);
    ASSERT_NE(gas->hurtType, HurtType::NON);
    gas->curDamage = 15;
    RunSeconds(0.5f);
    EXPECT_TRUE(bystander->blows.empty());
    RunUntil([&] { return !gas->Owner().IsActive(); }, 4);
    ASSERT_EQ(bystander->blows.Count(), static_cast<int>(gas->exitTime / gas->hurtInterval) + 1);
    EXPECT_EQ(bystander->blows[0], std::pair(15, gas->hurtType));
    for (int i = 1; i < bystander->blows.Count(); ++i) {
        EXPECT_EQ(bystander->blows[i], std::pair(15, HurtType::NON)) << i;
    }
}

// Tank 5's merge takes the plane away, maybe while the gas's first sting is on its way to it.
TEST_F(ShoePigShots, AStingOnItsWayToAPlaneThatIsGoneFallsOnNobody) {
    const Ref<PigShoeBullet> gas = Shoot("gas", FollowC::self->Owner().Position());
    RunSeconds(0.3f);
    FollowC::self->Owner().Destroy();
    RunSeconds(0.5f);
    EXPECT_TRUE(gas->Owner().IsActive());
}

// It rises for the share of its flight time that its rise takes of the whole way up and down, and then falls.
TEST_F(ShoePigShots, ALobLandsWhereTheTankStoodAndBurstsOnIt) {
    const Vec3 tank = Player::self->Owner().Position();
    const Vec3 from = tank + Vec3(9, 6, 30);
    const Ref<PigShoeBullet> egg = Shoot("egg", from);
    EXPECT_NEAR(egg->Owner().Position().x, tank.x, 0.01f) << "it flies in the tank's lane";
    const int before = Player::self->curHp;
    const float rise = egg->MoveDistanceY;
    const float riseTime = egg->MoveTm * rise / (from.y + 2 * rise - tank.y);
    const float start = Tool::time;
    float top = from.y;
    float topAt = 0;
    RunUntil(
        [&] {
            if (egg->Owner().Position().y > top) {
                top = egg->Owner().Position().y;
                topAt = Tool::time - start;
            }
            return !egg->Owner().IsActive();
        },
        3);
    EXPECT_NEAR(top, from.y + rise, 0.05f);
    EXPECT_NEAR(topAt, riseTime, 0.04f);
    EXPECT_EQ(before - Player::self->curHp, egg->curDamage);
    EXPECT_GT(egg->curDamage, 0);
}

}  // namespace
