/*
 * Follows the tank through its states: the drive-in, firing, the skill, the special attack, a
 * spring's throw and the table of allowed changes. Tests that watch the arrival call Place and
 * step time themselves, while the others call Arrive and start with a tank that is ready. Changes
 * are asked for through SetState, the SetControl calls or key taps, and are then read back from
 * the tank and its animator. The last test checks that unusable content is refused when it is
 * spawned.
 */
#include "engine/animation/Animator.h"
#include "engine/reflect/Enums.h"
#include "tests/player/tank/TankTest.h"
#include "world/camera/CameraMgr.h"

using TankState = TankTest;
using enum Player::StateEnum;

TEST_F(TankState, DrivesInWithTheCameraHeldAndStartsTheGameAfterTheTalk) {
    Place(kStarter);
    RunFrames(5);
    Player& tank = *Player::self;
    // Only the body drives in: it starts far behind its owner in local space and ends at zero.
    EXPECT_LT(tank.MyTFBody->LocalPosition().z, -20);
    EXPECT_TRUE(tank.IsDisControl && Data::self->isNonShowHpTF && !CameraMgr::self->isCanMove);
    RunSeconds(2);
    EXPECT_THAT(tank.MyTFBody->LocalPosition(), IsNear(kZero));
    EXPECT_FALSE(tank.IsDisControl || Data::self->isNonShowHpTF || !CameraMgr::self->isCanMove);

    Data::self->isDirectStart = true;  // no bubble, so that the test gives the cues
    // The values are what GameStart must be after each cue: the first cue does not start the game
    // yet, the second does.
    for (const bool isStarted : {false, true}) {
        tank.isCanShowDialogue = true;
        RunFrames(2);
        EXPECT_EQ(ChapterMgr::self->GameStart, isStarted);
    }
}

TEST_F(TankState, ATrialRolePopsUpInPlace) {
    Place(kStarter);
    // Set before the first frame, so the role takes the PaQi entrance.
    Player::self->IsShiYong = true;
    RunFrames(2);
    EXPECT_EQ(Player::self->curStateType, PaQi);
    RunSeconds(1);
    EXPECT_EQ(Player::self->curStateType, Move);
}

TEST_F(TankState, EachStateAcceptsOnlyItsSuccessors) {
    Player& tank = Arrive();
    // Tries every candidate from the same forced state and returns those that SetState let
    // through, in the order of the candidate list. The rows below must keep that order, because
    // whole vectors are compared.
    const auto accepted = [&](State from) {
        std::vector<State> states;
        for (const State next : {Move, Dead, Attack, SpecialHurt, HardHurt, Skill, SkillPre, SkillEnd, Transform}) {
            tank.curStateType = from;
            // -1 is no candidate's value, so it survives only if the change is refused. Reading
            // curStateType instead could not tell an accepted Attack to Attack from a refused one.
            tank.myAnimator->SetInteger("StateI", -1);
            tank.SetState(next);
            // Lowered after each try so that a change to Transform does not influence the next
            // candidate.
            tank.BeTransformRobotAni = false;
            if (tank.myAnimator->GetInteger("StateI") == static_cast<int>(next)) {
                states.push_back(next);
            }
        }
        return states;
    };
    const std::pair<State, std::vector<State>> rules[] = {
        {FlyAway, {Move}},
        {SkillEnd, {Move}},
        {Skill, {Move, SkillEnd}},
        {SkillPre, {Move, Skill}},
        {HardHurt, {Move, Dead, Transform}},
        {SpecialAttack, {Move, Dead}},
        {SpecialHurt, {Move, Dead, HardHurt, Skill, SkillPre, SkillEnd, Transform}},
        {Attack, {Move, Dead, Attack, SpecialHurt, HardHurt, Skill, SkillPre, SkillEnd, Transform}},
    };
    for (const auto& [from, successors] : rules) {
        EXPECT_EQ(accepted(from), successors) << NameOf(from);
    }
    // Attack accepts all nine candidates in the table, so an empty result here can only come from
    // the won game.
    Data::self->isGameWin = true;
    EXPECT_THAT(accepted(Attack), testing::IsEmpty());
}

TEST_F(TankState, FiresWhileTheButtonIsHeldAndStopsWhenBlocked) {
    Player& tank = Arrive();
    // The first pass stops the gun by releasing the button with control intact. The second keeps
    // the button held and takes control away. Both must end in Move with the gun's effect hidden.
    for (const bool isBlocked : {false, true}) {
        tank.SetControlAttack(true);
        RunSeconds(1);
        EXPECT_TRUE(tank.NormalAttackTF->IsShown());
        tank.IsDisControl = isBlocked;
        tank.isAttack = isBlocked;
        RunFrames(2);
        EXPECT_EQ(tank.curStateType, Move);
        EXPECT_FALSE(tank.NormalAttackTF->IsShown());
    }
}

TEST_F(TankState, TheSkillRunsItsCourse) {
    for (const std::string& keys : {std::string(kStarter), Angry()}) {
        Player& tank = Arrive(keys);
        EXPECT_TRUE(tank.SetControlSkill(0));
        RunSeconds(0.65f);
        EXPECT_EQ(tank.curStateType, Skill);
        // A second request during the skill must be turned down and must not disturb the one that
        // is running.
        EXPECT_FALSE(tank.SetControlSkill(0));
        RunSeconds(5);
        EXPECT_EQ(tank.curStateType, Move);
        EXPECT_FALSE(tank.IsDisControl);
        EXPECT_THAT(tank.MyTFBody->LocalPosition(), IsNear(kZero));
        EXPECT_THAT(tank.MyHPTF->LocalScale(), IsNear(kOne));
    }
}

TEST_F(TankState, FullAngerWaitsForAStunToEnd) {
    Player& tank = Arrive(Angry());
    Hit(HurtType::Stun);
    while (tank.curAngry < Data::self->PlayerPropertys[0].MaxAngry) {
        tank.SetAddAnger();
    }
    Tap(Key::Space);
    // Neither full anger nor the key breaks the stun. Once it ends, the special attack starts
    // without another tap and uses up all the anger.
    EXPECT_EQ(tank.curStateType, Stun);
    RunSeconds(1.5f);
    EXPECT_EQ(tank.curStateType, SpecialAttack);
    EXPECT_EQ(tank.curAngry, 0);
    EXPECT_TRUE(tank.MySpecialAttack.SpecialAttackTF->IsShown());
    RunSeconds(1);
    EXPECT_EQ(tank.curStateType, Move);
    EXPECT_FALSE(tank.IsDisControl);
}

TEST_F(TankState, TheKeysNeedALivingRoleThatHasTheMove) {
    const Player& plain = Arrive(R"("base": "tanks/bases/tank")");
    Tap(Key::Space);
    Tap(Key::Digit9);
    // The plain role lacks both moves, so the keys must not change its state or leave its controls
    // blocked.
    EXPECT_EQ(plain.curStateType, Move);
    EXPECT_FALSE(plain.IsDisControl);

    const Player& angry = Arrive(Angry());
    Tap(Key::Space);
    EXPECT_EQ(angry.curStateType, SpecialAttack);
    RunSeconds(2);
    // This kills the role, and the same Space that worked above must now do nothing.
    Hit(HurtType::NON, kMaxInt);
    RunSeconds(0.3f);
    Tap(Key::Space);
    Tap(Key::Digit1);
    EXPECT_EQ(angry.curStateType, Move);
}

TEST_F(TankState, SpaceDoesNotCutTheDriveInShort) {
    Place(Angry());
    RunFrames(3);
    Data::self->beBtnDisable = false;  // as for a role that is picked up on the way
    Tap(Key::Space);
    RunSeconds(4);
    EXPECT_FALSE(Player::self->isShowTank || Player::self->IsDisControl);
}

TEST_F(TankState, ASpringThrowsItAndItLands) {
    Player& tank = Arrive();
    tank.lookQua = Euler(-30, 0, 0);
    // Set before RushReady because the callback carries the tank on to Rushing; the test itself
    // only asks for RushReady and RushEnd.
    tank.readyComplete = [&] { tank.SetState(Rushing); };
    tank.SetState(RushReady);
    RunSeconds(1.5f);
    EXPECT_TRUE(tank.rushEffect->IsShown());
    EXPECT_LT(Angle(tank.Owner().Rotation(), tank.lookQua), 1);
    tank.SetState(RushEnd);
    RunSeconds(0.4f);
    EXPECT_EQ(tank.curStateType, Move);
    EXPECT_TRUE(tank.shadowTF->IsShown());
}

TEST_F(TankState, ContentThatWouldHangItIsRefused) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("edit": {"Figurine": {"Animator": {"graph": {"states": {"FlyAway": null}}}}})", "\"FlyAway\""},
        {R"("Player": {"comePosZ": 5})", "comePosZ"},
        {R"("Player": {"curDragonGodState": "非机甲"})", "curDragonGodState"},
        {R"("edit": {"Driver": {"CarTolk": {"poseI": 3}}})", "\"Pose3\""},
        {R"("with": {"special": "tanks/bases/nothing"})", "TankSkill"},
    };
    // Each fragment is joined to a valid base tank, so it alone causes the refusal, and the error
    // must contain the complaint. The second case spawns {"base": "tanks/bases/tank", "Player":
    // {"comePosZ": 5}} and looks for comePosZ in the message.
    for (const auto& [keys, complaint] : cases) {
        EXPECT_THAT(SpawnError(R"({"base": "tanks/bases/tank", )" + keys + "}"), testing::HasSubstr(complaint));
    }
}
