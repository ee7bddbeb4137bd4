/*
 * Lets guide pigs out onto straight paths and checks how they stumble, drop coins, change speed
 * and take over the tank. Path builds the route and LetOut puts a pig at its first point, so a
 * path has to exist before its pig. A pig's place number decides its role: the tests use 0 for a
 * plain runner, 1 for the one that takes the buttons and 3 for the one that moves the tank.
 * Progress is read from the pig's position, its animator and the flags in Data and Player.
 */
#include "enemies/monsters/MonsterPig.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Templates.h"
#include "framework/base/WDebug.h"
#include "framework/pool/Pool.h"
#include "state/Data.h"
#include "tests/enemies/MonsterFightTest.h"
#include "world/mechanisms/ActivatePig.h"
#include "world/objects/Coin.h"
#include "world/paths/WalkPathControl.h"

namespace {

// With 45 points 5 apart a path is 44 * 5 = 220 long.
constexpr int kPoints = 45;
constexpr float kStep = 5;  // between the points of a path
constexpr int kLetOut = 3;  // "PigStateI" from the pig door

class GuidePigTest : public MonsterFightTest {
protected:
    /// A straight path of kPoints points from that far ahead of the tank on.
    Ref<WalkPathControl> Path(float ahead) {
        std::string points;
        // A comma goes before every point but the first, giving "[0, 0, 0], [0, 0, 5], ...", which
        // keeps the JSON list valid.
        for (int i = 0; i < kPoints; ++i) {
            points += fmt::format("{}[0, 0, {}]", i ? ", " : "", i * kStep);
        }
        const Ref<Object> path = Spawn(fmt::format(R"({{ "base": "paths/walk", "at": [0, 0, {}],
                                                         "with": {{ "curved": false, "points": [{}] }} }})",
                                                   TankZ() + ahead, points));
        RunFrames(1);
        return path->Get<WalkPathControl>();
    }

    /// A pig in a place, let out at the start of its path.
    Ref<MonsterPig> LetOut(int place, Ref<WalkPathControl> path) {
        const Ref<Object> pig = Templates::Get("monsters/guide_pig").Copy(path->pointPath[0], kNoRotation);
        const Ref<MonsterPig> runner = pig->Get<MonsterPig>();
        // Place and path are filled in before Show, so the pig already has them when it starts to
        // run.
        runner->curPosition = place;
        runner->guideWalkPath = path;
        pig->Show();
        runner->GetAnimator()->SetInteger("PigStateI", kLetOut);
        return runner;
    }

    // Counts the coins beneath the pool's own object, so a test compares the number before and
    // after a hit.
    int CoinsOut() const { return Data::self->objectPool->Owner().GetAllInChildren<Coin>().Count(); }

    static void Hit(MonsterPig& pig) { pig.SetReceiveAttack(1, kZero, false, HurtType::Red, 0, false); }

    // This is the same animator value that LetOut sets to 3; 2 stands for the stumble.
    static bool Stumbles(const MonsterPig& pig) { return pig.myAnimator->GetInteger("PigStateI") == 2; }
};

TEST_F(GuidePigTest, OnlyHitsAfterItsEntranceMakeItStumbleAndEachDropsCoins) {
    const Ref<MonsterPig> pig = LetOut(0, Path(20));
    RunFrames(1);
    EXPECT_TRUE(Data::self->curGroundEnemyBionts.Contains(pig));
    RunFrames(2);
    // Logging has to be on before the hit, because the refusal is recognised by its log line,
    // which says that the entrance is not over and no damage can be taken.
    WDebug::AllowLog = true;
    Hit(*pig);
    EXPECT_TRUE(LogContains("出场动作未结束无法收到伤害"));
    EXPECT_FALSE(Stumbles(*pig));
    EXPECT_EQ(CoinsOut(), 0);

    ASSERT_TRUE(Within(4, [&] { return pig->pigStartGuide; }));
    EXPECT_TRUE(pig->moveTween.IsActive());
    for (int hit = 1; hit <= 2; ++hit) {
        // Coins are counted afresh for each hit, and the next hit waits until the stumble has
        // ended, so each one has to drop its own.
        const int coins = CoinsOut();
        Hit(*pig);
        EXPECT_TRUE(Stumbles(*pig));
        EXPECT_GT(CoinsOut(), coins);
        ASSERT_TRUE(Within(2, [&] { return !Stumbles(*pig); })) << "it did not run on";
    }
    // The hits that landed cost no health at all.
    EXPECT_EQ(pig->curHp, pig->maxHp);

    EXPECT_TRUE(Within(10, [&] { return !pig->Owner().IsShown(); }));
    EXPECT_FALSE(Data::self->curGroundEnemyBionts.Contains(pig));
    EXPECT_EQ(Data::self->curAttakEnemyNum, 0);
}

TEST_F(GuidePigTest, TheFirstPigTakesTheButtonsAndTheThirdWalksTheTankAndGivesThemBack) {
    const Ref<WalkPathControl> tankPath = Path(-10);
    const Ref<MonsterPig> first = LetOut(1, Path(20));
    const Ref<WalkPathControl> thirdsPath = Path(30);
    const Ref<MonsterPig> third = LetOut(3, thirdsPath);
    third->playerPath = tankPath;
    ASSERT_TRUE(Within(4, [&] { return first->moveTween.IsActive(); }));
    EXPECT_TRUE(Data::self->beBtnDisable);

    const float tankZ = TankZ();
    ASSERT_TRUE(Within(8, [] { return Player::self->isGuideMove; }));
    EXPECT_TRUE(Data::self->beBtnDisable);
    // Point 20 lies 100 along the path, where the tank starts to be led; point 40, at 200, is
    // where the buttons come back. One step of tolerance covers the frame in which the change is
    // noticed.
    EXPECT_NEAR(third->Owner().Position().z, thirdsPath->pointPath[20].z, kStep);
    ASSERT_TRUE(Within(8, [] { return !Data::self->beBtnDisable; }));
    EXPECT_NEAR(third->Owner().Position().z, thirdsPath->pointPath[40].z, kStep);
    EXPECT_GT(TankZ(), tankZ + 50);
}

TEST_F(GuidePigTest, AMarkedPointChangesItsSpeedAndTheLastMarkForAPointWins) {
    const Ref<ActivatePig> door = Spawn(R"({ "ActivatePig": {} })")->Get<ActivatePig>();
    RunFrames(1);
    const Ref<WalkPathControl> path = Path(20);
    // Both marks name point 5, so the pig should run at 15 after it and not at 90.
    path->speedSplitPoint = {{nullptr, 5, 90}, {nullptr, 5, 15}};
    const Ref<MonsterPig> pig = LetOut(0, path);
    const float start = path->pointPath[0].z;

    // Point 5 lies 25 along the path; waiting until 30 makes sure that the mark has been passed.
    ASSERT_TRUE(Within(6, [&] { return pig->Owner().Position().z > start + 6 * kStep; }));
    EXPECT_TRUE(door->cancelCheckSpeed);
    const float from = pig->Owner().Position().z;
    RunSeconds(1);
    EXPECT_NEAR(pig->Owner().Position().z - from, 15, 1.5f);

    pig->SetSpeed(true, 60);
    const float again = pig->Owner().Position().z;
    // Half a second at 60 covers 30.
    RunSeconds(0.5f);
    EXPECT_NEAR(pig->Owner().Position().z - again, 30, 2);
}

}  // namespace
