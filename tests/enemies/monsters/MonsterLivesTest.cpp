#include <fmt/format.h>

#include "enemies/base/Enemy.h"
#include "enemies/zones/EnemyCreat.h"
#include "engine/core/Strings.h"
#include "framework/base/Tool.h"
#include "player/plane/FollowC.h"
#include "player/tank/Player.h"
#include "tests/game_support/LevelTest.h"

namespace {

enum class Ending { WithPartner, WithoutPartner, TankDies };

struct Life {
    std::string kinds;  // the entries of one wave, in order
    Ending ending;
};

std::string Name(const testing::TestParamInfo<Life>& info) {
    constexpr const char* kEndings[] = {"WithPartner", "WithoutPartner", "TankDies"};
    std::string name = info.param.kinds + "_" + kEndings[static_cast<int>(info.param.ending)];
    std::ranges::replace(name, ',', '_');
    return name;
}

/// Each kind in a zone of two waves, the second of which takes the first's copies from the pool again.
class MonsterLivesTest : public LevelTest, public testing::WithParamInterface<Life> {
protected:
    static constexpr int kPlentyOfHp = 1000000;

    MonsterLivesTest() {
        LeaveOutReliveOffer();
        StartLevel(3);
        for (const Ref<Biont>& role : Roles()) {
            role->maxHp = kPlentyOfHp;
            role->curHp = kPlentyOfHp;
        }
        if (GetParam().ending == Ending::WithoutPartner) {
            FollowC::self->Owner().Destroy();
            RunFrames(1);
        }
    }

    static List<Ref<Biont>> Roles() {
        List<Ref<Biont>> roles = {Player::self};
        if (FollowC::self) {
            roles.Add(FollowC::self);
        }
        return roles;
    }

    static int HpOfRoles() {
        int hp = 0;
        for (const Ref<Biont>& role : Roles()) {
            hp += role->curHp;
        }
        return hp;
    }

    Ref<EnemyCreat> Enter() {
        std::string entries;
        for (const std::string_view kind : Split(GetParam().kinds, ",")) {
            // A shielded entry starts with its shielded attack, and a balloon rises within the view.
            entries += fmt::format(R"({{"who": "{}", "attack": {}, "views": {}}},)", kind,
                                   kind == "shield_guard" ? 1 : 0, kind.starts_with("balloon_pig") ? -0.2 : 0.06);
        }
        entries.pop_back();
        const std::string wave = fmt::format(R"({{"send": [{}], "wait": 0.3}})", entries);
        const Vec3 at = Player::self->Owner().Position();
        return Spawn(fmt::format(R"({{"base": "zones/fight", "at": [0, 0, {}], "with": {{"behind": 20, "ahead": 55,
                                    "waves": [{}, {}]}}}})",
                                 at.z, wave, wave))
            ->Get<EnemyCreat>();
    }

    List<Ref<Biont>> AwaitWave(const Ref<EnemyCreat>& zone) {
        const int count = Split(GetParam().kinds, ",").Count();
        RunUntil(
            [&] {
                for (const Ref<Biont>& monster : zone->biontCreated) {
                    DropFromHigh(monster);
                }
                return zone->biontCreated.Count() == count;
            },
            10);
        wave = zone->biontCreated;
        vanished.assign(wave.Count(), false);
        return wave;
    }

    /// A parachute comes from high up, as from an airship.
    static void DropFromHigh(const Ref<Biont>& monster) {
        constexpr float kDropHeight = 40;
        const Ref<Enemy> enemy = monster.As<Enemy>();
        if (enemy->curStateType == Enemy::StateEnum::Born && enemy->Owner().Position().y < kDropHeight / 2) {
            Tool::SetPositionY(enemy->Owner(), kDropHeight);
        }
    }

    /// Notes which of the wave have gone, since the pool may already have sent them out again.
    bool Track() {
        for (int i = 0; i < wave.Count(); ++i) {
            if (!vanished[i]) {
                DropFromHigh(wave[i]);
            }
            vanished[i] = vanished[i] || !wave[i]->Owner().IsShown();
        }
        return std::ranges::all_of(vanished, std::identity());
    }

    void Wait(float seconds, const std::function<bool()>& isDone) {
        RunUntil(
            [&] {
                Track();
                return isDone();
            },
            seconds);
    }

    /// Waits until the wave's attacks land on the tank or the plane.
    void AwaitAHit() {
        const int hp = HpOfRoles();
        Wait(30, [&] { return HpOfRoles() < hp; });
    }

    void KillTheTankForAWhile() {
        Player::self->SetReceiveAttack(kPlentyOfHp, kZero, false, HurtType::Red, 0, false);
        ASSERT_TRUE(Player::self->isDead);
        float time = 0;
        Wait(2, [&] { return (time += kFrame) >= 1; });
        Player::self->SetRevive();
        // So that a monster that goes for it at once does not waste its attack on the shield.
        Player::self->SetShieldBuff(0);
    }

    /// Hits every monster of the wave until none is left: a shield breaks first, and followers wait for their captain.
    void KillAll() {
        Wait(20, [&] {
            for (int i = 0; i < wave.Count(); ++i) {
                if (!vanished[i]) {
                    wave[i]->SetReceiveAttack(kMaxInt, kZero, false, HurtType::Red, 0, false);
                }
            }
            return Track();
        });
    }

    List<Ref<Biont>> wave;
    std::vector<bool> vanished;
};

TEST_P(MonsterLivesTest, ItComesAttacksDiesAndDoesItAllAgainFromThePool) {
    const Ref<EnemyCreat> zone = Enter();
    zone->TriggerSpawnEnemy();
    const List<Ref<Biont>> first = AwaitWave(zone);
    AwaitAHit();
    if (GetParam().ending == Ending::TankDies) {
        KillTheTankForAWhile();
    }
    KillAll();

    const List<Ref<Biont>> second = AwaitWave(zone);
    EXPECT_EQ(second, first);
    AwaitAHit();
    KillAll();
    RunUntil([&] { return zone->isModeOver; }, 5);
    EXPECT_EQ(Data::self->curAttakEnemyNum, 0);
    EXPECT_EQ(Data::self->curAttackBossNum, 0);
    EXPECT_TRUE(Data::self->curGroundEnemyBionts.empty());
    EXPECT_TRUE(Data::self->curSkyEnemyBionts.empty());
}

std::vector<Life> AllLives() {
    std::vector<Life> lives;
    for (const char* kinds : {"dasher", "icefox", "mole", "wasp", "bat", "yarn_chick", "drummer", "flag_soldier",
                              "flag_captain,flag_follower,flag_follower", "mouse", "shield_guard", "toy_plane",
                              "balloon_pig", "balloon_pig_sinking", "parachute"}) {
        for (const Ending ending : {Ending::WithPartner, Ending::WithoutPartner, Ending::TankDies}) {
            lives.push_back({kinds, ending});
        }
    }
    return lives;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, MonsterLivesTest, testing::ValuesIn(AllLives()), Name);

}  // namespace
