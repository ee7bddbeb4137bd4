/*
 * Strikes a tank and checks what becomes of its state, hit points, controls and effects, then
 * follows it through death, revival, its starting hit points and its hit-point bar. A test gets a
 * tank from Arrive, strikes it with Hit and lets time pass with RunFrames or RunSeconds before it
 * reads the tank's fields. Hit takes 10 points unless told otherwise, which is where the expected
 * losses come from. Several tests write directly to the tank, to the shared Data::self or to the
 * save to set up a situation.
 */
#include "engine/ui/Image.h"
#include "player/BiontHp.h"
#include "state/items/ItemID.h"
#include "tests/player/tank/TankTest.h"

using TankDamage = TankTest;

TEST_F(TankDamage, EachKindOfHitHasItsReactionAndPasses) {
    Player& tank = Arrive();
    // Each row gives what must hold three frames after the hit. A null effect switches off both
    // effect checks below, so such a row tests only the loss, the state and the input block.
    const struct {
        HurtType type;
        State state;
        bool blocksInput;
        Ref<Object> effect;
    } cases[] = {
        {HurtType::NON, State::Move, false, nullptr},
        {HurtType::Red, State::Move, false, tank.redBody[0]},
        {HurtType::Stun, State::Stun, true, tank.stunEffectTF},
        {HurtType::Forzen, State::Move, false, nullptr},
        {HurtType::SpecialHurt, State::SpecialHurt, false, nullptr},
        {HurtType::Immobilize, State::Move, false, nullptr},
        {HurtType::FlyAway, State::FlyAway, true, nullptr},
        {HurtType::HardHurt, State::HardHurt, false, tank.HardHurtEffectTF},
        {HurtType::Down, State::Move, false, nullptr},
    };
    // The same tank takes every hit in turn, so each row relies on the one before it having ended
    // in Move with control given back.
    for (const auto& [type, state, blocksInput, effect] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        const int before = tank.curHp;
        Hit(type);
        RunFrames(3);
        EXPECT_EQ(tank.curHp, before - 10);
        EXPECT_EQ(tank.curStateType, state);
        EXPECT_EQ(tank.IsDisControl, blocksInput);
        EXPECT_TRUE(!effect || effect->IsShown());
        RunSeconds(1.2f);
        EXPECT_EQ(tank.curStateType, State::Move);
        EXPECT_FALSE(tank.IsDisControl);
        EXPECT_FALSE(effect && effect->IsShown());
    }
}

TEST_F(TankDamage, AHeavyHitEndsAStun) {
    Player& tank = Arrive();
    for (const HurtType type : {HurtType::HardHurt, HurtType::SpecialHurt, HurtType::FlyAway}) {
        Hit(HurtType::Stun, 10, 30);
        RunFrames(3);
        // No frame runs between this hit and the two checks after it, so the heavier hit itself
        // must clear the stun's effect and pose, not a later update.
        Hit(type);
        EXPECT_FALSE(tank.stunEffectTF->IsShown());
        EXPECT_NE(tank.carTolk->curStateType, CarTolk::StateType::Stun);
        RunSeconds(1.2f);
        EXPECT_FALSE(tank.IsDisControl);
    }
}

TEST_F(TankDamage, AStunLeavesNoStarsWhenASkillCutsItShort) {
    Player& tank = Arrive();
    // The skill is asked for first and the stun lands before a frame has run. A fifth of a second
    // later the skill must have won.
    tank.SetControlSkill(0);
    Hit(HurtType::Stun, 10, 30);
    RunSeconds(0.2f);
    EXPECT_EQ(tank.curStateType, State::Skill);
    EXPECT_FALSE(tank.stunEffectTF->IsShown());
}

TEST_F(TankDamage, HitsAreDroppedWhileItIsProtected) {
    Player& tank = Arrive();
    Data& data = *Data::self;
    // Each flag is up for one hit only, so that it has to stop the hit alone. The hit points are
    // compared once, at the end: a single hit that got through would leave the tank 10 short.
    for (bool* protection : {&tank.isShowTank, &tank.isInSkill, &tank.IsShiYong, &tank.BeTransformRobotAni,
                             &tank.BeTransformCarAni, &data.isGameWin, &data.BeBossComeCamera, &data.isDirectStart}) {
        *protection = true;
        Hit(HurtType::NON);
        *protection = false;
    }
    // The state is written directly, because SetState refuses many of these changes and would
    // start their animations.
    for (const State state : {State::Skill, State::SkillPre, State::SkillEnd, State::FlyAway}) {
        tank.curStateType = state;
        Hit(HurtType::NON);
    }
    EXPECT_EQ(tank.curHp, tank.maxHp);
}

TEST_F(TankDamage, ABeginnerLosesNothingFromFourFifthsDownButStillReacts) {
    Player& tank = Arrive();
    SetItemCount(ItemID::GameLevel, 1);
    tank.maxHp = 1000;
    // The floor is four fifths of 1000, that is 800. The first hit lands exactly on it (810 - 10),
    // and the hit of 5000 then takes nothing but still causes its reaction.
    tank.curHp = 810;
    Hit(HurtType::NON);
    EXPECT_EQ(tank.curHp, 800);
    Hit(HurtType::HardHurt, 5000);
    EXPECT_EQ(tank.curHp, 800);
    EXPECT_EQ(tank.curStateType, State::HardHurt);
}

TEST_F(TankDamage, DiesWhileFiringAndComesBackShielded) {
    Player& tank = Arrive();
    const Ref<Biont> chaser = Spawn(R"({"Biont": {}})")->Get<Biont>();
    // The chaser is listed by hand because death must take away the target of the listed enemies,
    // and the revival must give it back.
    Data::self->curGroundEnemyBionts.Add(chaser);
    tank.SetControlAttack(true);
    RunSeconds(0.3f);

    // The blow would normally throw the tank, but a deadly one skips the reaction: the state is
    // still Attack right after it, and the buttons stay disabled for a moment.
    Hit(HurtType::FlyAway, kMaxInt);
    EXPECT_TRUE(tank.isDead);
    EXPECT_EQ(tank.curStateType, State::Attack);
    EXPECT_TRUE(Data::self->beBtnDisable);
    RunSeconds(0.3f);
    EXPECT_FALSE(chaser->attackTargetObj);
    EXPECT_FALSE(tank.MyTFBody->IsShown());
    EXPECT_FALSE(tank.NormalAttackTF->IsShown());
    EXPECT_FALSE(Data::self->beBtnDisable);

    tank.SetControlAttack(false);
    tank.SetRevive();
    EXPECT_EQ(chaser->attackTargetObj, Player::self);
    EXPECT_TRUE(tank.MyTFBody->IsShown());
    EXPECT_EQ(Data::self->curReviveNum, 1);
    // The two hits bracket the end of the shield: at 4.8 seconds it still absorbs, at 5.2 seconds
    // it is gone and the usual 10 points are lost.
    RunSeconds(4.8f);
    Hit(HurtType::NON);
    EXPECT_EQ(tank.curHp, tank.maxHp);
    EXPECT_TRUE(tank.shieldBuffEffectTF->IsShown());
    RunSeconds(0.4f);
    Hit(HurtType::NON);
    EXPECT_EQ(tank.curHp, tank.maxHp - 10);
    EXPECT_FALSE(tank.shieldBuffEffectTF->IsShown());
    EXPECT_FALSE(tank.NormalAttackTF->IsShown());
}

TEST_F(TankDamage, StartsWithItsSavedHitPointsOrElseAShare) {
    // This is a reference into the save, so each assignment changes what the next Arrive reads.
    int& saved = Data::self->SaveOf(RoleType::T_Tank, 0).Hp;
    saved = 123;
    EXPECT_EQ(Arrive().curHp, 123);
    saved = 0;
    const Player& tank = Arrive(R"("base": "tanks/tank0", "Player": {"temporaryHpMutiple": 0.5})");
    EXPECT_EQ(tank.curHp, tank.maxHp / 2);
}

// Only a wreck that went without its repair starts short: a new save's tank, a tank just bought and a trial start
// whole.
TEST_F(TankDamage, AWreckWithoutItsRepairStartsAtATenthAndEveryFreshTankWhole) {
    const Player& starter = Arrive();
    EXPECT_EQ(starter.curHp, starter.maxHp);
    GameDataSave::BuyRole(RoleType::T_Tank, 1);
    const Player& bought = Arrive(R"("base": "tanks/tank1")");
    EXPECT_EQ(bought.curHp, bought.maxHp);

    Data::self->SaveOf(RoleType::T_Tank, 1).Hp = 0;
    const Player& wreck = Arrive(R"("base": "tanks/tank1")");
    // Without this check a tank with fewer than 10 points at most would pass at zero, since the
    // division below rounds down.
    EXPECT_GT(wreck.curHp, 0);
    EXPECT_EQ(wreck.curHp, wreck.maxHp / 10);
    // Place leaves time standing, so the trial flag is up before the tank's first frame. The save
    // still holds 0, yet a trial tank must start whole.
    Place(R"("base": "tanks/tank1")");
    Player::self->IsShiYong = true;
    RunSeconds(2);
    EXPECT_EQ(Player::self->curHp, Player::self->maxHp);
}

TEST_F(TankDamage, TheBarTrailsALossAndKeepsItsWarning) {
    Player& tank = Arrive();
    BiontHp& bar = *tank.MyHPTF->Get<BiontHp>();
    tank.maxHp = 1000;
    // This is one point above the warning, which starts at 200 of 1000. The front bar is already
    // at 0.201 after half a second while the trailing one has only sunk to about 0.87.
    tank.curHp = 201;
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(bar.HpIma->FillAmount(), 0.201f);
    EXPECT_NEAR(bar.HpMutipleIma->FillAmount(), 0.87f, 0.05f);
    EXPECT_FALSE(bar.isWarning);
    // Going back to 1000 does not hide the flash; it stays until SetHpInit.
    for (const int hp : {200, 1000}) {
        tank.curHp = hp;
        RunFrames(1);
        EXPECT_TRUE(bar.FlashIma->Owner().IsShown());
    }
    tank.SetHpInit();
    EXPECT_FALSE(bar.FlashIma->Owner().IsShown());
}

TEST_F(TankDamage, APooledBarIsWholeForItsNextOwner) {
    Player& first = Arrive(Angry());
    const Ref<Object> bar = first.MyHPTF;
    first.SetState(State::SkillPre);
    ASSERT_THAT(bar->LocalScale(), IsNear(kZero));
    bar->Get<BiontHp>()->HpMutipleIma->Owner().Hide();  // as a monster leaves it
    // The second tank must receive the very same bar, shrunk and with a part hidden, or the checks
    // below would prove nothing about reuse.
    ASSERT_EQ(Arrive().MyHPTF, bar);
    EXPECT_THAT(bar->LocalScale(), IsNear(Vec3(1)));
    EXPECT_TRUE(bar->Get<BiontHp>()->HpMutipleIma->Owner().IsShown());
}

TEST_F(TankDamage, CoinsGoIntoThePurse) {
    const int before = ItemCount(static_cast<int>(ItemEnum::Coin));
    Arrive().SetAddCoin(7);
    EXPECT_EQ(ItemCount(static_cast<int>(ItemEnum::Coin)), before + 7);
}
