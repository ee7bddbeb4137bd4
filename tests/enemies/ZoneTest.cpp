/*
 * Drives fight zones from spawn to finish and checks whom they send, when the next wave starts and
 * what happens to the camera, doors and buttons. Each test builds a zone from JSON around the
 * tank, waits on the global count of attackers, and kills monsters by their place in the zone's
 * list. Most of what is checked lives in shared state such as Data::self and CameraMgr::self, so
 * the chapter type and other settings must be in place before the zone is spawned.
 */
#include "enemies/zones/EnemyCreat.h"
#include "flow/chapters/ChapterMgr.h"
#include "tests/enemies/MonsterFightTest.h"
#include "world/camera/CameraMgr.h"

namespace {

class ZoneTest : public MonsterFightTest {
protected:
    // The base constructor has already chosen chapter 3, so Chapter() changes the settings of the
    // chapter being played.
    ZoneTest() {
        // Without a HUD to tell of waves and wins.
        Data::self->isDirectStart = true;
        Chapter().chapterType = ChapterTargetType::Reach_End;
    }

    static ChapterContrl& Chapter() { return ChapterMgr::self->chaptersCtrl[Data::self->selectChapterI]; }
    static float Alive() { return Data::self->curAttakEnemyNum; }

    /// Puts a zone where the tank stands.
    void Enter(const std::string& with, const std::string& more = "") {
        // The first argument is spliced in after "ahead", inside "with"; the second follows that
        // object's closing brace, so it must begin with its own comma.
        zone = Spawn(R"({"base": "zones/fight", "at": [0, 0, 150], "with": {"behind": 20, "ahead": 50, )" + with + "}" +
                     more + "}")
                   ->Get<EnemyCreat>();
        Player::self->BeInvincible = true;
    }

    // Waits for exactly this count, not at least it. Under EXPECT_FALSE it runs the whole time and
    // proves that the count was never seen at a frame's end.
    bool Sends(int alive, float seconds) {
        return Within(seconds, [&] { return Alive() == static_cast<float>(alive); });
    }

    // The dead leave the list and later monsters move down, so an index is good only until the
    // next kill. The reference is taken before the hit for that reason.
    void Kill(int index) {
        const Ref<Enemy> enemy = zone->biontCreated[index].As<Enemy>();
        Hit(*enemy, kMaxInt);
        ASSERT_TRUE(Vanishes(enemy, 1));
    }

    Ref<EnemyCreat> zone;
};

TEST_F(ZoneTest, ItHoldsTheTankUntilItsWavesAreBeaten) {
    Enter(R"("waves": [{"send": [{"who": "radish", "hp": 7}, {"who": "carrot", "left": true}]},
                       {"send": [{"who": "snail"}]}])");
    ASSERT_TRUE(Sends(2, 2));
    EXPECT_TRUE(Data::self->isAttackMode);
    EXPECT_EQ(CameraMgr::self->CurDoorEPos.z, 210);
    EXPECT_EQ(zone->biontCreated[0]->curHp, 7);
    EXPECT_GT(zone->biontCreated[0]->Owner().Position().z, TankZ());
    EXPECT_LT(zone->biontCreated[1]->Owner().Position().z, TankZ());
    EXPECT_FALSE(zone->biontCreated[1]->GetBeInCamera());

    // Unhindered, 150 steps of 0.5 would carry the tank 75 on, from 150 to 225; the locked view
    // stops it near 194.
    for (int frame = 0; frame < 150; ++frame) {
        Player::self->Owner().MoveBy({0, 0, 0.5f});
        RunFrames(1);
    }
    EXPECT_NEAR(TankZ(), 194, 3);
    EXPECT_TRUE(zone->biontCreated[0].As<Enemy>()->IsFaceRight());

    Kill(1);
    // The radish still lives, so the count must stay at 1; a snail sent too early would make it 2.
    EXPECT_FALSE(Sends(2, 2));
    Kill(0);
    ASSERT_TRUE(Sends(1, 1));
    EXPECT_EQ(ChapterMgr::self->CurResucedEnemyWaveNum, 2);
    EXPECT_TRUE(zone->DoorTFs[1]->IsShown());
    Kill(0);
    EXPECT_TRUE(Within(2, [&] { return zone->isModeOver; }));
    EXPECT_FALSE(zone->DoorTFs[1]->IsShown());
    EXPECT_FALSE(Data::self->isAttackMode);
    EXPECT_FALSE(Data::self->isGameWin);
    // The camera's limit returns from the zone's 210 to the level's full length.
    EXPECT_EQ(CameraMgr::self->CurDoorEPos.z, 450);
}

TEST_F(ZoneTest, WithALeadersWarningItOnlyHoldsTheButtonsUntilTheSceneStartsIt) {
    Data::self->beBtnDisable = false;
    Enter(R"("waves": [{"send": [{"who": "radish"}]}])", R"(, "EnemyCreat": {"isNeedLeaderWarn": true})");
    EXPECT_FALSE(Sends(1, 2));
    EXPECT_TRUE(Data::self->beBtnDisable);
    EXPECT_FALSE(Data::self->isAttackMode);
    // Stands in for the scene, which starts the fight once the warning is over.
    zone->TriggerSpawnEnemy();
    EXPECT_TRUE(Sends(1, 2));
}

TEST_F(ZoneTest, AWaveEndsByItsTimeOrWithItsLeaderAndAnEntryMayWaitForADeath) {
    Enter(R"("waves": [{"send": [{"who": "snail"}], "wait": 0, "next": 2},
                       {"send": [{"who": "radish", "alone": true}, {"who": "carrot", "leader": true}], "wait": 0},
                       {"send": [{"who": "toadstool"}]}])");
    ASSERT_TRUE(Sends(1, 1));
    // The snail is left alive, so only "next" can bring the second wave: not within 1.9 seconds,
    // but within the 0.4 after them, which span the 2 seconds asked for.
    EXPECT_FALSE(Sends(2, 1.9f));
    ASSERT_TRUE(Sends(2, 0.4f));
    EXPECT_FALSE(Sends(3, 2));
    // The snail keeps index 0 throughout. This kills the radish, whose "alone" held back the
    // carrot; the carrot then takes index 1, and its death as leader ends the wave though the
    // snail lives.
    Kill(1);
    RunSeconds(2);
    EXPECT_EQ(Alive(), 2);
    EXPECT_EQ(zone->CurWaveI, 1);
    Kill(1);
    EXPECT_EQ(zone->CurWaveI, 2);
}

TEST_F(ZoneTest, AReusedCopyOfTheLastMonsterDoesNotStallTheNextWave) {
    Enter(R"("waves": [{"send": [{"who": "radish"}]}, {"send": [{"who": "radish", "each": 3}], "wait": 0.2}])");
    ASSERT_TRUE(Sends(1, 1));
    const Ref<Biont> first = zone->biontCreated[0];
    Kill(0);
    ASSERT_TRUE(Sends(3, 2));
    // Shows that the pool really handed out the same object again, without which the test would
    // not reach the case it is named for.
    EXPECT_EQ(zone->biontCreated[0], first);
}

TEST_F(ZoneTest, ItStandsStillAtTwentyAttackers) {
    Enter(R"("waves": [{"send": [{"who": "radish", "each": 25, "wait": 0}]}])");
    RunSeconds(4);
    EXPECT_EQ(Alive(), 20);
    // Of the 25 asked for, 5 are still waiting; one death makes room for just one of them.
    Kill(0);
    RunSeconds(1);
    EXPECT_EQ(Alive(), 20);
}

TEST_F(ZoneTest, TheFinalZoneWinsTheLevelWhenNoAttackerIsLeftAnywhere) {
    // Sent outside the zone, so it is missing from the zone's list and must be hit directly. The
    // zone has no waves of its own, and this monster alone delays the win.
    const Ref<Enemy> stranger = Send("snail");
    Enter(R"("final": true)");
    RunSeconds(2);
    EXPECT_FALSE(Data::self->isGameWin);
    Hit(*stranger, kMaxInt);
    EXPECT_TRUE(Within(1, [] { return Data::self->isGameWin; }));
    EXPECT_TRUE(LogContains("胜利了"));
}

TEST_F(ZoneTest, InATimeLimitChapterItKeepsTheCamera) {
    Chapter().chapterType = ChapterTargetType::Limit_Time;
    Enter(R"("waves": [{"send": [{"who": "radish"}]}])");
    ASSERT_TRUE(Sends(1, 1));
    Kill(0);
    RunSeconds(3);
    EXPECT_FALSE(zone->DoorTFs[1]->IsShown());
    EXPECT_FALSE(zone->isModeOver);
    EXPECT_EQ(CameraMgr::self->CurDoorEPos.z, 210);
}

// A wide screen's view reaches past the zone's doors, to where fences of the road stand. A flier passes over them.
TEST_F(ZoneTest, AWalkerComesInOnTheFightsSideOfAFenceThatStandsWhereItWouldAppear) {
    // Eleven crates, from 64 to 124, block the road behind the tank, so a walker from the left has
    // to start between the last crate and the tank at 150.
    for (int z = 64; z <= 124; z += 6) {
        Spawn(fmt::format(R"({{"base": "world/crate", "at": [0, 0, {}]}})", z));
    }
    Enter(R"("waves": [{"send": [{"who": "radish", "left": true, "wait": 0}, {"who": "wasp", "left": true}]}])");
    ASSERT_TRUE(Sends(2, 1));
    const float walker = zone->biontCreated[0]->Owner().Position().z;
    EXPECT_GT(walker, 124 + 2.85f);
    EXPECT_LT(walker, TankZ());
    EXPECT_LT(zone->biontCreated[1]->Owner().Position().z, 124);
}

TEST_F(ZoneTest, AFreeZoneSendsFromItsOwnPlaceAndLeavesTheCameraAlone) {
    Enter(R"("free": true, "waves": [{"send": [{"who": "radish", "views": 0.2}]}])");
    ASSERT_TRUE(Sends(1, 1));
    EXPECT_NEAR(zone->biontCreated[0]->Owner().Position().z, 150 + CameraMgr::self->TheCameraZArea, 1);
    EXPECT_EQ(CameraMgr::self->CurDoorEPos.z, 450);
}

TEST_F(ZoneTest, AMonsterMayWalkInAsleepAlongAPath) {
    Enter(R"("waves": [])",
          R"(, "EnemyCreat": {"EnemyWaves": [{"Enemys": [{"Obj": "@monsters/radish", "isNeedWalkIn": true,
                      "walkCon": {"walkPath": "Path", "creatPosition": "Path", "walkTime": 2, "isNotAwake": true}}]}]},
              "children": [{"name": "Path", "at": [-20, 0, 30], "WalkPathControl": {"walkPathType": "直线"},
                            "children": [{"each": [[0, 0, 0], [20, 0, 0], [20, 0, -10]], "name": "Point${i}", "at": "$it"}]}])");
    ASSERT_TRUE(Sends(1, 1));
    const Ref<Enemy> enemy = zone->biontCreated[0].As<Enemy>();
    // The path hangs from the zone at z 150, so it runs from (-20, 0, 180) to (0, 0, 180) and on
    // to (0, 0, 170). That is 30 units in 2 seconds, hence 15 after one second, at x -5 on the
    // first leg.
    RunSeconds(1);
    EXPECT_THAT(enemy->Owner().Position(), IsNear({-5, 0, 180}, 1));
    EXPECT_FALSE(enemy->isAwake);
    RunSeconds(2.5f);
    EXPECT_TRUE(enemy->isAwake);
    EXPECT_NEAR(enemy->Owner().Position().x, 0, 0.1f);
    EXPECT_EQ(enemy->curStateType, State::Attack);
}

TEST_F(ZoneTest, ABossComesAfterAWarningAndItsWaveRepeatsUntilItFalls) {
    WriteContent("templates/bosses/big.json", R"({"base": "monsters/snail", "PigNormal": {"isBoss": true}})");
    Enter(R"("waves": [{"boss": "big", "send": [{"who": "radish", "leader": true}]}, {"send": [{"who": "carrot"}]}])");
    ASSERT_TRUE(Sends(1, 1));
    EXPECT_TRUE(Player::self->IsDisControl);
    Data::self->curAttackBossNum = 1;  // a real boss counts itself
    // The boss is due between 2.3 and 2.6 seconds after the radish was seen.
    EXPECT_FALSE(Within(2.3f, [&] { return zone->biontCreated.Count() == 2; }));
    RunSeconds(0.3f);
    ASSERT_EQ(zone->biontCreated.Count(), 2);
    EXPECT_TRUE(zone->biontCreated[1]->isBoss);
    EXPECT_FALSE(zone->DoorTFs[1]->IsShown());

    // With the leader gone the wave would end, but the boss count is still 1, so a radish comes
    // again instead of the carrot. The boss has moved to index 0, which leaves index 1 to the
    // newcomer.
    Kill(0);
    ASSERT_TRUE(Sends(1, 2));
    EXPECT_TRUE(zone->biontCreated[1]->Owner().Name().starts_with("radish"));
    // Cleared before the rest die, since a leader's death with a boss still counted would bring
    // the wave round again.
    Data::self->curAttackBossNum = 0;
    Data::self->setAllEnemyDead();
    EXPECT_TRUE(Within(3, [&] { return zone->isModeOver; }));
}

}  // namespace
