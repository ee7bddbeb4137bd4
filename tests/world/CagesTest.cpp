/*
 * Checks how cages take hits, free their animals, return from the pool and count towards winning a
 * smash chapter, and how a flying dish hurts the tank. Place spawns a cage ahead of the tank and
 * waits until it can be hit, and Hit then strikes it directly, without a weapon. What follows
 * takes frames, so the tests run the game on before they look.
 */
#include "engine/scene/Templates.h"
#include "flow/chapters/ChapterMgr.h"
#include "framework/pool/Pool.h"
#include "player/tank/Player.h"
#include "state/collection/MyDataSup.h"
#include "tests/game_support/LevelTest.h"
#include "world/objects/Cage.h"
#include "world/objects/Item_Tableware.h"

namespace {

class CagesTest : public LevelTest {
protected:
    static constexpr int kSmashChapter = 3;

    CagesTest() { StartLevel(kSmashChapter); }

    Ref<Cage> Place(float ahead) {
        const Vec3 place = Player::self->Owner().Position() + Vec3(0, 0, ahead);
        const Ref<Cage> cage =
            Data::self->objectPool->SetSpawn(Templates::Get("world/cages/bunny"), place)->Get<Cage>();
        // A cage is invincible while it rises, and a hit before the end of that would be lost.
        RunUntil([&] { return !cage->BeInvincible; });
        return cage;
    }

    static void Hit(Cage& cage, int attack) { cage.SetReceiveAttack(attack, kZero, false, HurtType::Red, 0, false); }
};

TEST_F(CagesTest, OnlyAHitAboveTheWeakestBreaksACageOutOfView) {
    const Ref<Cage> cage = Place(300);
    // One point below the limit does nothing at this distance, while the limit itself breaks the
    // cage at once.
    Hit(*cage, Biont::kAttackBeyondView - 1);
    EXPECT_EQ(cage->curHp, cage->maxHp);
    Hit(*cage, Biont::kAttackBeyondView);
    EXPECT_TRUE(cage->isDead);
    EXPECT_TRUE(cage->squirrel->isDown);
    EXPECT_TRUE(MyDataSup::IsGetThisPartenr(cage->squirrel->partnerID));
}

TEST_F(CagesTest, AStandingCageIsATargetButNotInTheWay) {
    const Ref<Cage> cage = Place(5);
    Data::self->isAttackMode = true;
    // Gives the tank time to choose its target.
    RunFrames(2);
    EXPECT_EQ(Player::self->AutoAttackEnemy, cage);
    EXPECT_FALSE(Player::self->CheckFrontEnemy());
}

TEST_F(CagesTest, ACageFromThePoolComesBackWithItsAnimalAndRisesBeforeItCanBeHit) {
    const Ref<Cage> cage = Place(30);
    const Ref<Squirrel> animal = cage->squirrel;
    Hit(*cage, cage->maxHp);
    // Both must be hidden before the next spawn, which is expected to hand out this same cage
    // again.
    RunUntil([&] { return !cage->Owner().IsShown() && !animal->Owner().IsShown(); });
    EXPECT_EQ(Data::self->curAttakEnemyNum, 0);

    const Vec3 place = Player::self->Owner().Position() + Vec3(0, 0, 30);
    ASSERT_EQ(Data::self->objectPool->SetSpawn(Templates::Get("world/cages/bunny"), place), &cage->Owner());
    // The animal had left the cage when it was freed. Reuse has to put it back inside, shown and
    // no longer down.
    EXPECT_TRUE(animal->Owner().IsInside(cage->Owner()));
    EXPECT_TRUE(animal->Owner().IsShown());
    EXPECT_FALSE(animal->isDown);
    EXPECT_TRUE(cage->BeInvincible);
    EXPECT_EQ(Data::self->curAttakEnemyNum, 1);
    // The cage is rising again, so even a hit for all its points does not count.
    Hit(*cage, cage->maxHp);
    EXPECT_FALSE(cage->isDead);

    RunUntil([&] { return !cage->BeInvincible; });
    Hit(*cage, cage->maxHp);
    EXPECT_TRUE(cage->isDead);
    RunUntil([&] { return animal->isPlaySavedAC; });
    EXPECT_FALSE(animal->Owner().IsInside(cage->Owner()));
}

TEST_F(CagesTest, TheCountWaitsForTheTanksSkillAndTheTargetCountWins) {
    // A single cage is now enough to win, so the win depends only on when the cage is counted.
    ChapterMgr::self->chaptersCtrl[kSmashChapter].smashCageNum = 1;
    const Ref<Cage> cage = Place(30);
    Player::self->curStateType = Player::StateEnum::Skill;
    Hit(*cage, cage->maxHp);
    RunSeconds(2);
    // The cage is broken, but as long as the tank is in its skill state it is not counted, even
    // after two seconds.
    EXPECT_FALSE(cage->isCount);
    EXPECT_FALSE(Data::self->isGameWin);

    Player::self->curStateType = Player::StateEnum::Move;
    RunFrames(2);
    EXPECT_TRUE(cage->isCount);
    EXPECT_EQ(ChapterMgr::self->CurSmashCageNum, 1);
    EXPECT_TRUE(Data::self->isGameWin);
}

TEST_F(CagesTest, ADishThatReachesTheTankHurtsItByOneAndBreaksWithHitPointsLeft) {
    const Vec3 place = Player::self->Owner().Position() + Vec3(0, 0, 20);
    const Ref<Item_Tableware> dish =
        Data::self->objectPool->SetSpawn(Templates::Get("world/dish"), place)->Get<Item_Tableware>();
    const int hp = Player::self->curHp;
    RunUntil([&] { return dish->isDead; });
    EXPECT_EQ(Player::self->curHp, hp - 1);
    // The dish is dead with points left, so the contact broke it and not damage.
    EXPECT_GT(dish->tablewareHp, 0);
    // The dish stays in view for disTime after it breaks, and the extra tenth of a second lets the
    // hiding take place.
    RunSeconds(dish->disTime + 0.1f);
    EXPECT_FALSE(dish->Owner().IsShown());
}

}  // namespace
