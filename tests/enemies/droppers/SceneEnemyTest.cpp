/*
 * Places a radish and a snail inside a fight zone around the tank and checks how contact with the
 * zone sets them up, wakes them and ends the fight. Place assembles the zone from JSON, with
 * entries and options that a test may replace. Contact is made simply by running frames, since the
 * tank already stands in the zone. In the vehicle variant the setup is held back until the train
 * has arrived. The last test leaves and re-enters to compare the zone, which reacts once, with a
 * box trigger, which reacts each time.
 */
#include "enemies/zones/EnemyCreat.h"
#include "enemies/zones/SceneEnemyCreat.h"
#include "engine/animation/Animator.h"
#include "flow/chapters/ChapterMgr.h"
#include "state/Data.h"
#include "tests/enemies/MonsterFightTest.h"
#include "world/paths/WalkPathControl.h"

namespace {

const std::string kWaiting = R"([
    { "enemy": "Radish", "idleType": "Idle1", "setHpCount": 7 },
    { "enemy": "Snail", "idleType": "Idle2", "attackDistance": 9 }
])";

class SceneEnemyTest : public MonsterFightTest {
protected:
    // This runs before any zone is spawned, so each zone meets these settings from its first
    // frame. The tank is made invincible because it stands close to live monsters.
    SceneEnemyTest() {
        Data::self->isDirectStart = true;
        ChapterMgr::self->chaptersCtrl[Data::self->selectChapterI].chapterType = ChapterTargetType::Reach_End;
        Player::self->BeInvincible = true;
    }

    /// A zone without waves where the tank stands, with a radish and a snail placed beside it.
    Ref<SceneEnemyCreat> Place(const std::string& entries = kWaiting, const std::string& more = "") {
        // The entries become the value of "SceneEnemys" and `more` is pasted behind them in the
        // same object, so a text passed as `more` has to begin with a comma. Each path starts at
        // the z of its monster, 25 or 35, and stays inactive until the setup shows it.
        const Ref<Object> zone = Spawn(R"({
            "base": "zones/fight", "at": [0, 0, 150], "with": { "behind": 20, "ahead": 50 },
            "SceneEnemyCreat": { "SceneEnemys": )" +
                                       entries + more + R"( },
            "children": [
                { "name": "Train", "children": [
                    { "name": "Car", "children": [
                        { "name": "Radish", "base": "monsters/radish", "at": [0, 0, 25] },
                        { "name": "Snail", "base": "monsters/snail", "at": [0, 0, 35] }
                    ] }
                ] },
                { "name": "RadishPath", "base": "paths/walk", "active": false,
                  "with": { "curved": false, "points": [[0, 0, 25], [0, 0, 22], [0, 0, 20]] } },
                { "name": "SnailPath", "base": "paths/walk", "active": false,
                  "with": { "curved": false, "points": [[0, 0, 35], [0, 0, 32], [0, 0, 30]] } }
            ]
        })");
        return zone->Get<SceneEnemyCreat>();
    }

    static Ref<Enemy> Placed(const SceneEnemyCreat& scene, int index) {
        return scene.SceneEnemys[index].enemy->Get<Enemy>();
    }
};

TEST_F(SceneEnemyTest, TheTankShowsThePlacedMonstersWaitingAndTheZoneWaitsForThem) {
    const Ref<SceneEnemyCreat> scene = Place();
    const Ref<EnemyCreat> zone = scene->Get<EnemyCreat>();
    // Called before the first frame, and so before the contact that sets the monsters up; the zero
    // radius checked below keeps them from waking by distance.
    scene->SetDetectionRadius();
    RunFrames(2);
    ASSERT_TRUE(scene->isTriggle);
    EXPECT_TRUE(zone->isHaveSceneEnemy);
    const Ref<Enemy> radish = Placed(*scene, 0);
    const Ref<Enemy> snail = Placed(*scene, 1);
    for (const Ref<Enemy>& enemy : {radish, snail}) {
        EXPECT_TRUE(enemy->Owner().IsShown());
        EXPECT_EQ(enemy->curStateType, State::ComeIdle);
        EXPECT_TRUE(zone->biontCreated.Contains(enemy));
    }
    // "Idle1" and "Idle2" of the entries arrive in the animator as 1 and 2.
    EXPECT_EQ(radish->myAnimator->GetInteger("IdleI"), 1);
    EXPECT_EQ(snail->myAnimator->GetInteger("IdleI"), 2);
    // The values 7 and 9 come from the entries and replace the monsters' own.
    EXPECT_EQ(radish->curHp, 7);
    EXPECT_EQ(snail->canAttackDis, 9);

    EXPECT_EQ(radish->detectionRadius, 0);
    RunSeconds(1);
    EXPECT_EQ(radish->curStateType, State::ComeIdle) << "it woke although it should not by distance";
    // Waking is explicit here: one call wakes both.
    scene->ActiveEnemies();
    EXPECT_TRUE(radish->isAwake && snail->isAwake);

    // The zone is over only after both are gone, so both are killed before it is checked.
    for (const Ref<Enemy>& enemy : {radish, snail}) {
        Hit(*enemy, kMaxInt);
        EXPECT_TRUE(Vanishes(enemy, 2));
    }
    EXPECT_TRUE(Within(3, [&] { return zone->isModeOver; }));
    EXPECT_EQ(Data::self->curAttakEnemyNum, 0);
}

TEST_F(SceneEnemyTest, OnTheVehicleVariantTheyAreSetUpOnlyWhenItHasArrivedAndItThenDrivesOff) {
    const Ref<SceneEnemyCreat> scene = Place(R"([
            { "enemy": "Radish", "walkCon": { "walkPath": "RadishPath", "walkTime": 0.5 } },
            { "enemy": "Snail", "walkCon": { "walkPath": "SnailPath", "walkTime": 0.5 } }
        ])",
                                             R"(, "isJumpTrainMonster": true, "jumpTrain": "Car",
        "firstMoveDistance": 8, "secoendMoveDistance": 30, "moveSpeed": 16, "secoendDelayTime": 0.5)");
    // The parent of the named car is what travels, so its position is the one measured.
    const Object& train = *scene->jumpTrain->Parent();
    const float start = train.LocalPosition().z;
    RunFrames(2);
    const Ref<Enemy> radish = Placed(*scene, 0);
    EXPECT_TRUE(radish->Owner().IsShown());
    EXPECT_EQ(radish->curStateType, State::Non);

    // A first move of 8 at speed 16 takes 0.5 seconds, well within the second allowed. Before that
    // the monsters are shown but have no state yet.
    ASSERT_TRUE(Within(1, [&] { return radish->curStateType == State::ComeIdle; }));
    // The train pauses 0.5 seconds before its second move, so it still stands exactly 8 further on
    // when this is read.
    EXPECT_NEAR(train.LocalPosition().z, start - 8, 0.01f);
    EXPECT_TRUE(scene->SceneEnemys[0].walkCon.walkPath->Owner().IsShown());
    EXPECT_TRUE(radish->isNeedWalkPath);
    // After the pause, 30 more at speed 16 take just under 2 seconds, and then the car is hidden.
    EXPECT_TRUE(Within(4, [&] { return !scene->jumpTrain->IsShown(); }));
}

TEST_F(SceneEnemyTest, ASecondContactDoesNothingButABoxTriggerShowsItsBoxEveryTime) {
    const Ref<SceneEnemyCreat> scene = Place();
    RunFrames(2);
    const Ref<Enemy> radish = Placed(*scene, 0);
    Hit(*radish, kMaxInt);
    ASSERT_TRUE(Vanishes(radish, 2));
    // Moving 80 away and back ends the contact and makes a new one; three frames after each move
    // let the zone notice it.
    Player::self->Owner().MoveBy({0, 0, -80});
    RunFrames(3);
    Player::self->Owner().MoveBy({0, 0, 80});
    RunFrames(3);
    EXPECT_FALSE(radish->Owner().IsShown());

    const Ref<Object> boxes = Spawn(R"({ "at": [0, 0, 150], "children": [
        { "name": "Box", "active": false, "MonsterBox": {} },
        { "BoxCollider": { "size": [20, 40, 10], "isTrigger": true }, "MonsterBoxTrigger": { "monsterBox": "Box" } }
    ] })");
    const Ref<Object> box = boxes->Find("Box");
    RunFrames(2);
    EXPECT_TRUE(box->IsShown());
    // Hidden by hand, so that only the second contact can bring it back.
    box->Hide();
    Player::self->Owner().MoveBy({0, 0, -80});
    RunFrames(3);
    Player::self->Owner().MoveBy({0, 0, 80});
    RunFrames(3);
    EXPECT_TRUE(box->IsShown());
}

}  // namespace
