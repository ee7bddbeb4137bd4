/*
 * Puts the rival mecha through its entrance, its punch and skill, its death and its return from
 * the pool, in a real level with the tank and the plane. Summon builds a zone and triggers it by
 * hand, and Face also waits until the entrance is over; before that the boss ignores hits and
 * requests for another state. Progress is read from the animator's state number, and SkillRange is
 * set to force one attack or the other. The last part repeats the fight twice for different
 * partners and tanks, to show that one pooled boss serves both rounds.
 */
#include <deque>
#include <set>

#include "enemies/bosses/xunkai/BossXunkai.h"
#include "enemies/zones/EnemyCreat.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshData.h"
#include "engine/render/Model.h"
#include "engine/scene/World.h"
#include "player/plane/FollowC.h"
#include "player/tank/Player.h"
#include "tests/game_support/LevelTest.h"

namespace {

using XState = BossXunkaiState;

/// The rival mecha against a tank that stands where it is put, and its plane.
class XunkaiFight : public LevelTest {
protected:
    static constexpr int kPlentyOfHp = 1000000;

    // Both roles get a reserve that the boss's attacks cannot use up, so the tank dies only in the
    // cases that kill it on purpose.
    XunkaiFight() {
        LeaveOutReliveOffer();
        StartLevel();
        for (const Ref<Biont>& role : {Ref<Biont>(Player::self), Ref<Biont>(FollowC::self)}) {
            role->maxHp = kPlentyOfHp;
            role->curHp = kPlentyOfHp;
        }
    }

    /// Its zone stands that far ahead of the tank.
    Ref<BossXunkai> Summon(bool isFinal = false, float ahead = 0) {
        // Doubled braces come out as single ones; the two plain pairs take the zone's place and
        // the final flag, which is printed as true or false and so fits the text.
        constexpr const char* kZone = R"({{ "base": "zones/fight", "at": [0, 0, {}],
                                            "with": {{ "final": {}, "waves": [{{ "boss": "BossXunkai" }}] }} }})";
        zone = Spawn(fmt::format(kZone, Player::self->Owner().Position().z + ahead, isFinal))->Get<EnemyCreat>();
        zone->TriggerSpawnEnemy();
        // Both halves count: the boss must exist and also be shown, as a boss back in the pool is
        // hidden.
        RunUntil([] { return BossXunkai::self && BossXunkai::self->Owner().IsShown(); });
        const Ref<BossXunkai> boss = BossXunkai::self;
        boss->maxHp = kPlentyOfHp;
        boss->curHp = kPlentyOfHp;
        return boss;
    }

    // Reads the number given to the animator, which need not be the clip now playing. Checks of
    // the death therefore ask for the current clip instead.
    static XState StateOf(const BossXunkai& boss) { return static_cast<XState>(boss.myAnimator->GetInteger("StateI")); }

    void AwaitState(const BossXunkai& boss, XState state, float seconds = 20) {
        RunUntil([&] { return StateOf(boss) == state; }, seconds);
    }

    Ref<BossXunkai> Face(bool isFinal = false) {
        const Ref<BossXunkai> boss = Summon(isFinal);
        // The flag and not a state is awaited, because it marks the point where hits count and the
        // tank and the plane are free again.
        RunUntil([&] { return boss->hasComeBoss; });
        return boss;
    }

    static void Hit(Biont& victim, int attack, HurtType hurtType = HurtType::Stun) {
        victim.SetReceiveAttack(attack, kZero, false, hurtType, 0, false);
    }
    // Deals exactly the hit points that are left. On a boss still in its entrance this does
    // nothing, so call Face first.
    static void Kill(Biont& victim) { Hit(victim, victim.curHp); }

    void AwaitTheZonesEnd(const BossXunkai& boss) {
        // The zone can open before the fallen boss is put away or the tank is released, so all
        // three are awaited before the counts are read.
        RunUntil([&] { return zone->isModeOver && !Player::self->IsDisControl && !boss.Owner().IsShown(); });
        EXPECT_EQ(Data::self->curAttackBossNum, 0);
        EXPECT_EQ(Data::self->curAttakEnemyNum, 0);
        EXPECT_EQ(Data::self->curGroundEnemyBionts.Count(), 0);
    }

    // Belongs to the latest Summon, which replaces it; AwaitTheZonesEnd needs one to have run.
    Ref<EnemyCreat> zone;
};

TEST_F(XunkaiFight, ItStridesInUnharmedAndThenFreesTheTankAndThePlane) {
    const Ref<BossXunkai> boss = Summon();
    EXPECT_EQ(StateOf(*boss), XState::开场动画);
    EXPECT_TRUE(Player::self->IsDisControl && FollowC::self->isStandBy && boss->BossCamera->IsShown());
    const float start = boss->Owner().Position().z;
    // A request for another state is refused during the entrance, so the number must not change.
    boss->SetBossXunkaiState(XState::技能攻击前摇);
    EXPECT_EQ(StateOf(*boss), XState::开场动画);
    Hit(*boss, 100);
    AwaitState(*boss, XState::移动, 3);
    Hit(*boss, 100);
    // One check covers both hits, the one in the opening clip and the one while it strides in.
    EXPECT_EQ(boss->curHp, boss->maxHp);

    RunUntil([&] { return boss->hasComeBoss; });
    // It walks toward lower z, where the tank is, by exactly moveDis.
    EXPECT_NEAR(boss->Owner().Position().z, start - boss->moveDis, 0.01f);
    EXPECT_FALSE(Player::self->IsDisControl || FollowC::self->isStandBy || boss->BossCamera->IsShown());
    EXPECT_EQ(StateOf(*boss), XState::待机);
    EXPECT_TRUE(LogContains("人物进场"));
}

// The entrance's close-up pulls back as he strides in, to show him with the tank and the plane where they wait. For its
// last second they stand whole in it: the plane's tail, behind the tank, was cut off at the picture's left edge until
// he had nearly arrived.
TEST_F(XunkaiFight, TheLastSecondOfHisEntrancesCloseUpShowsTheTankAndThePlaneWhole) {
    constexpr float kLastSeconds = 1;
    constexpr float kBeforeTheArena = 7;  // where a tank that drives up to it stops
    const Ref<BossXunkai> boss = Summon(false, kBeforeTheArena);
    const Camera& closeUp = *boss->BossCamera->Get<Camera>();
    const auto reach = [&closeUp](const Object& role) {
        // Starts inside out, so the first point sets both corners and each further one can only
        // widen the rectangle. Vertices and not positions are measured, since a tail can be cut
        // off while its owner's centre is well in the picture.
        Rect pixels{Vec2(kInfinity), Vec2(-kInfinity)};
        for (const Ref<Model>& model : role.GetAllInChildren<Model>()) {
            for (const Vertex& vertex : model->ReadMesh().vertices) {
                const Vec2 point(closeUp.WorldToScreenPoint(model->Owner().TransformPoint(vertex.position)));
                pixels = {glm::min(pixels.min, point), glm::max(pixels.max, point)};
            }
        }
        return pixels;
    };
    std::deque<Rect> shown;  // the tank and the plane, frame by frame
    while (boss->BossCamera->IsShown()) {
        shown.push_back(reach(Player::self->Owner()));
        shown.push_back(reach(FollowC::self->Owner()));
        // Each frame adds two entries, so the limit is twice the frames in a second: with frames
        // of 1/60 s, 120 entries. Older ones drop off the front, leaving the last second when the
        // close-up ends.
        while (shown.size() > 2 * kLastSeconds / kFrame) {
            shown.pop_front();
        }
        RunFrames(1);
    }
    // Without an entry the loop below would pass without looking at anything.
    ASSERT_FALSE(shown.empty());
    for (const Rect& role : shown) {
        EXPECT_GE(role.min.x, 0);
        EXPECT_LE(role.max.x, Screen::Size().x);
    }
}

TEST_F(XunkaiFight, TheRollPicksThePunchOrTheSkillAndEachEndsInIdle) {
    const Ref<BossXunkai> boss = Face();
    for (const auto& [range, first] : {std::pair{-1, XState::普通攻击}, {99, XState::技能攻击前摇}}) {
        // A range of -1 makes the roll choose the punch and 99 the skill. It is set while the boss
        // is idle, before the roll it should govern.
        boss->SkillRange = range;
        AwaitState(*boss, first);
        EXPECT_FALSE(boss->canUseSkill);
        if (first == XState::普通攻击) {
            EXPECT_TRUE(boss->normalAttack1->IsShown());
        } else {
            RunFrames(1);
            // The body is lifted by 4 during the wind-up and must be back at 0 once the skill is
            // over, or the boss would go on fighting in the air.
            EXPECT_EQ(boss->BossSelf->LocalPosition().y, 4);
            AwaitState(*boss, XState::技能攻击);
            RunSeconds(0.4f);
            EXPECT_TRUE(boss->skill->IsShown());
            AwaitState(*boss, XState::技能攻击后摇);
            EXPECT_EQ(boss->BossSelf->LocalPosition().y, 0);
        }
        AwaitState(*boss, XState::待机);
        EXPECT_FALSE(boss->normalAttack1->IsShown() || boss->skill->IsShown());
        // The flag drops with the start of an attack and must return in Idle, else no further
        // attack could be expected.
        EXPECT_TRUE(boss->canUseSkill);
    }
}

// The skill's plasma comes on with an event of the wind-up clip: an event that finds no receiver would rain nothing.
TEST_F(XunkaiFight, ItsSkillRainsPlasmaOnTheRoad) {
    const Ref<BossXunkai> boss = Face();
    boss->SkillRange = 99;
    AwaitState(*boss, XState::技能攻击);
    int orbsSeen = 0;
    std::set<const Object*> before;
    RunUntil([&] {
        std::set<const Object*> now;
        // Counts the orbs that appear. One is counted when it is shown now but was not in the
        // frame before, so an orb that is hidden and used again counts anew. The pointers are only
        // compared, never followed, so an orb that has gone does no harm.
        World::Visit(Hidden::Skip, [&](const Object& object) {
            if (object.Name().starts_with("xunkai_orb") && object.Parent() && object.Parent()->Name() == "xunkai_orb") {
                now.insert(&object);
                orbsSeen += before.contains(&object) ? 0 : 1;
            }
            return true;
        });
        before = now;
        // The count works only because this condition is evaluated again and again while the skill
        // plays; it ends with the recovery.
        return StateOf(*boss) == XState::技能攻击后摇;
    });
    EXPECT_GE(orbsSeen, 3);
}

TEST_F(XunkaiFight, ABurningHitShowsTheScorchAndTheAttackGoesOn) {
    const Ref<BossXunkai> boss = Face();
    boss->SkillRange = -1;
    AwaitState(*boss, XState::普通攻击);
    const int before = boss->curHp;
    // Red instead of the default Stun: the damage is taken in full and the scorch shown, but the
    // punch goes on.
    Hit(*boss, 50, HurtType::Red);
    EXPECT_EQ(boss->curHp, before - 50);
    EXPECT_TRUE(boss->RedBodyTF[0]->IsShown());
    EXPECT_EQ(StateOf(*boss), XState::普通攻击);
}

// Its clocks and the punch still write states after the death; the death clip must hold.
TEST_F(XunkaiFight, KilledInMidPunchItFallsOnceAndTheZoneOpens) {
    const Ref<BossXunkai> boss = Face();
    boss->SkillRange = -1;
    AwaitState(*boss, XState::普通攻击);
    // Far enough into the punch that it is under way when the boss dies. The second that follows
    // gives late state changes time to disturb the fall.
    RunSeconds(0.3f);
    Kill(*boss);
    EXPECT_TRUE(Player::self->IsDisControl);
    RunSeconds(1);
    EXPECT_TRUE(boss->myAnimator->CurrentState().IsName("Dead"));
    AwaitTheZonesEnd(*boss);
    EXPECT_TRUE(LogContains("boss dead"));
}

// The win hides every enemy in the next frame, so the boss counts until its fall has played.
TEST_F(XunkaiFight, KilledInTheLastZoneItFallsBeforeTheLevelIsWon) {
    const Ref<BossXunkai> boss = Face(/*isFinal=*/true);
    Kill(*boss);
    // The boss is still lying there after 1.8 s and gone after 2.1 s, so the fall ends in between.
    // Only then may the count reach 0 and the win follow, within one more second.
    RunSeconds(1.8f);
    EXPECT_TRUE(boss->Owner().IsShown());
    EXPECT_TRUE(boss->myAnimator->CurrentState().IsName("Dead"));
    EXPECT_EQ(Data::self->curAttackBossNum, 1);
    EXPECT_FALSE(Data::self->isGameWin);
    RunSeconds(0.3f);
    EXPECT_FALSE(boss->Owner().IsShown());
    EXPECT_EQ(Data::self->curAttackBossNum, 0);
    RunUntil([] { return Data::self->isGameWin; }, 1);
    EXPECT_TRUE(Data::self->isGameWin);
}

struct Case {
    const char* name;
    bool hasPartner;
    bool isTankDead;
};

class XunkaiRounds : public XunkaiFight, public testing::WithParamInterface<Case> {};

TEST_P(XunkaiRounds, ItAttacksFallsAndComesBackFromThePool) {
    if (!GetParam().hasPartner) {
        FollowC::self->Owner().Destroy();
    }
    // Filled in the first round and compared in the second, where a different object would mean
    // that the pool was bypassed.
    Ref<BossXunkai> first;
    for (int round = 0; round < 2; round++) {
        const Ref<BossXunkai> boss = Face();
        first = round == 0 ? boss : first;
        EXPECT_EQ(boss, first);
        if (GetParam().isTankDead) {
            // Killed only after the entrance, so the boss walks in on a living tank and must then
            // attack a dead one.
            Kill(*Player::self);
        }
        // No range is forced here, so the punch may come only after some skills; the wait's 20
        // seconds leave room for that.
        AwaitState(*boss, XState::普通攻击);
        Kill(*boss);
        AwaitTheZonesEnd(*boss);
        // Set directly, without the game's own way of reviving, so that the next round starts with
        // a living tank.
        Player::self->isDead = false;
        Player::self->curHp = kPlentyOfHp;
    }
}

// The names become part of the test names, so they must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Fights, XunkaiRounds,
                         testing::Values(Case{"WithThePlane", true, false}, Case{"Alone", false, false},
                                         Case{"OverADeadTank", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
