/*
 * Plays whole boss fights: a zone sends the boss, the test waits until it has started and then
 * attacks, kills it and waits for the zone to end. A table gives each boss its own predicates for
 * those waits and is crossed with what befalls the tank and its partner. Both lives run in one
 * level, so that what the first leaves behind shows in the second. A second suite reuses the
 * fixture in an open zone and checks who holds the tank after the kill.
 */
#include "enemies/bosses/toyking/BossKingOfTool.h"
#include "enemies/bosses/toyking/KingParts.h"
#include "enemies/bosses/vrk/BOSS_vrk.h"
#include "engine/animation/Animator.h"
#include "flow/chapters/ChapterMgr.h"
#include "tests/enemies/bosses/BossFightTest.h"

namespace {

using State = Enemy::StateEnum;

/// What a fight does to the tank and its partner.
enum class Odds { None, TankDies, NoPartner };

// A test that reads just the kind may leave the two predicates empty; calling an empty one throws
// std::bad_function_call.
struct BossCase {
    const char* kind;
    bool isFree;  // the zone that sends it
    float ahead;
    std::function<bool(Biont&)> hasStarted;
    std::function<bool(Biont&)> isAttacking;
};

// The cast is unchecked, so the boss must really be an Enemy.
bool IsEnemyIn(Biont& boss, std::initializer_list<State> states) {
    const State state = static_cast<Enemy&>(boss).curStateType;
    return std::find(states.begin(), states.end(), state) != states.end();
}

const BossCase kBosses[] = {
    {"BOSS_vrk", true, 27, [](Biont& boss) { return IsEnemyIn(boss, {State::Idle}); },
     [](Biont& boss) {
         return IsEnemyIn(boss, {State::Attack, State::Roar, State::Laugh});
     }},
    {"BossKingOfTool", false, 70, [](Biont& boss) { return boss.isAwake; },
     [](Biont& /*boss*/) {
         // The boss passed in is not asked: this attack shows in the animator of the one soldier
         // that the singleton holds.
         return MonsterKingSoldier::self->kingSoldierAni->GetInteger("StateI") ==
                static_cast<int>(MonsterKingSoldier::KingSoldierState::扔炸弹);
     }},
};

/// Each boss comes, fights, falls and opens its zone, twice over, whatever befalls the tank and its partner.
class BossLifeTest : public BossFightTest, public testing::WithParamInterface<std::tuple<BossCase, Odds>> {
protected:
    BossLifeTest() {
        ChapterMgr::self->chaptersCtrl[0].BossHpConfigues = {{BossType::Boss0, 1000}, {BossType::Boss1, 1000}};
    }

    Ref<Biont> Fight(const BossCase& boss) {
        Summon<Biont>(boss.kind, boss.isFree, boss.ahead);
        const Ref<Biont> found = FindBoss();
        RunUntil([&] { return boss.hasStarted(*found); });
        EXPECT_TRUE(IsPlayerFree());
        return found;
    }

    // The first boss among the ground enemies, or null if there is none; Fight dereferences the
    // result, so the boss must be listed once Summon returns.
    static Ref<Biont> FindBoss() {
        for (const Ref<Biont>& enemy : Data::self->curGroundEnemyBionts) {
            if (enemy->isBoss) {
                return enemy;
            }
        }
        return nullptr;
    }
};

TEST_P(BossLifeTest, ItFightsFallsAndOpensItsZoneAgainAndAgain) {
    const auto& [boss, odds] = GetParam();
    if (odds == Odds::NoPartner) {
        FollowC::self->Owner().Destroy();
    }
    Ref<Biont> first;
    for (int life = 0; life < 2; life++) {
        const Ref<Biont> found = Fight(boss);
        // A boss still counted from the first life would make this 2 in the second.
        EXPECT_EQ(Data::self->curAttackBossNum, 1);
        if (life == 0) {
            first = found;
        } else {
            EXPECT_EQ(found, first) << "a copy from the pool";
        }
        // The tank dies before the boss is awaited in its attack, and in the first life alone, so
        // the second shows a normal fight after a revival.
        if (odds == Odds::TankDies && life == 0) {
            Kill(*Player::self);
            ASSERT_TRUE(Player::self->isDead);
        }
        RunUntil([&] { return boss.isAttacking(*found); });
        Kill(*found);
        RunUntil([&] { return !found->Owner().IsShown(); });
        AwaitTheZonesEnd();
        if (odds == Odds::TankDies && life == 0) {
            Player::self->SetRevive();
            RunUntil([] { return !Player::self->isDead; });
        }
    }
}

std::string CaseName(const testing::TestParamInfo<std::tuple<BossCase, Odds>>& info) {
    static const std::map<Odds, std::string> kOdds = {
        {Odds::None, "Plain"}, {Odds::TankDies, "TankDies"}, {Odds::NoPartner, "NoPartner"}};
    // For example BOSS_vrkTankDies; GoogleTest needs each name to be unique in its suite.
    return std::get<0>(info.param).kind + kOdds.at(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossLifeTest,
                         testing::Combine(testing::ValuesIn(kBosses),
                                          testing::Values(Odds::None, Odds::TankDies, Odds::NoPartner)),
                         CaseName);

// These bosses take the tank from the player as they fall and leave it to their zone to give back, also when the
// zone is an open one halfway along the level.
class OpenZoneBossTest : public BossLifeTest {};

TEST_P(OpenZoneBossTest, AfterItsFallTheOpenZoneGivesThePlayerTheTankBack) {
    const std::string kind = std::get<0>(GetParam()).kind;
    Summon<Biont>(kind, /*isFree=*/true, 40);
    const Ref<Biont> boss = FindBoss();
    // The player must hold the tank first, or the check after the kill would prove nothing.
    RunUntil([&] { return IsPlayerFree() && !boss->BeInvincible; });
    boss->curHp = std::min(boss->curHp, 1000);
    Kill(*boss);
    EXPECT_TRUE(Player::self->IsDisControl);
    RunUntil([&] { return !boss->Owner().IsShown(); }, 40);
    AwaitTheZonesEnd();
}

// Just the kind is set: the predicates stay empty and the distance 0, and the test reads neither.
const BossCase kTakers[] = {{"BossKingOfTool"}, {"BossShoePig"}, {"BossXunkai"}};

INSTANTIATE_TEST_SUITE_P(Bosses, OpenZoneBossTest,
                         testing::Combine(testing::ValuesIn(kTakers), testing::Values(Odds::None)), CaseName);

}  // namespace
