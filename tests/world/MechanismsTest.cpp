/*
 * Runs the level's mechanisms on a real tank: springs, lifts, corners, gates, the switch to
 * flight, falling scenery, bubble organs and the goal. Most tests place a template on the tank,
 * let two frames pass for the contact, assert the mechanism's own flag, and then wait for the end,
 * checking that control, gravity and the HUD are given back. Several remove the partner first,
 * because these mechanisms must also finish when FollowC::self is empty. Sounds are judged by
 * whether the shared effect source is playing, so those tests wait for silence before they act.
 */
#include "enemies/monsters/MonsterPig.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "flow/chapters/ChapterMgr.h"
#include "framework/sound/SoundEffectMgr.h"
#include "hud/GamePanel.h"
#include "player/plane/FollowC.h"
#include "player/tank/Player.h"
#include "tests/game_support/LevelTest.h"
#include "world/mechanisms/ActivatePig.h"
#include "world/mechanisms/ActivePlayerTrun.h"
#include "world/mechanisms/Elevator.h"
#include "world/mechanisms/LevelTriggers.h"
#include "world/mechanisms/Spring.h"
#include "world/mechanisms/StartFly.h"
#include "world/objects/DestroyObjScene.h"

namespace {

using enum Player::StateEnum;

class MechanismsTest : public LevelTest {
protected:
    MechanismsTest() { StartLevel(); }

    static Player& Tank() { return *Player::self; }

    /// As tank 5's merge and the trials do.
    void RemovePartner() {
        // The frame after the destruction lets the partner go, and FollowC::self reads as empty
        // from then on.
        FollowC::self->Owner().Destroy();
        RunFrames(1);
        ASSERT_FALSE(FollowC::self);
    }

    /// A mechanism from its template, with the tank standing in its trigger.
    Ref<Object> PlaceAtTank(std::string_view name, std::string_view with = "{}") {
        // The trigger takes the tank's x and z but stands on the ground at y = 0.
        const Vec3 at = Tank().Owner().Position();
        return Spawn(fmt::format(R"({{ "base": "{}", "at": [{}, 0, {}], "with": {} }})", name, at.x, at.z, with));
    }
};

TEST_F(MechanismsTest, ASpringThrowsATankThatFirstRefusesToCrouchOnceItCan) {
    // A tank in this state does not crouch, so the spring has to wait for it after the contact.
    Tank().SetState(HardHurt);
    ASSERT_EQ(Tank().curStateType, HardHurt);
    const float startZ = Tank().Owner().Position().z;
    const Ref<Spring> pad = PlaceAtTank("world/spring", R"({ "crouch": true, "length": 60 })")->GetInChildren<Spring>();
    RunFrames(2);
    ASSERT_TRUE(pad->isCollider);
    // Control is gone from the contact on, even though the throw has not begun.
    EXPECT_TRUE(Tank().IsDisControl);

    // Each wait starts where the one before ended, so together they prove the order: ready,
    // rushing, then moving again. A state that was skipped would fail its wait.
    RunUntil([] { return Tank().curStateType == RushReady; });
    RunUntil([] { return Tank().curStateType == Rushing; });
    RunUntil([] { return Tank().curStateType == Move; });
    EXPECT_FALSE(Tank().IsDisControl);
    EXPECT_TRUE(Tank().thisRigidbody->useGravity);
    // The throw covers the 60 given as its length, within 3.
    EXPECT_NEAR(Tank().Owner().Position().z - startZ, 60, 3);
}

TEST_F(MechanismsTest, ALiftWithoutAPartnerStillCarriesTheTankAndLetsItGo) {
    RemovePartner();
    const Ref<ElevatorMove> lift =
        PlaceAtTank("world/elevator", R"({ "rise": 12, "speed": 6 })")->GetInChildren<ElevatorMove>();
    RunFrames(2);
    ASSERT_TRUE(lift->isStartMove);
    EXPECT_TRUE(Tank().isOnPlane);
    // Gravity is off while the lift carries the tank, and must come back at the top or the tank
    // would hang in the air.
    EXPECT_FALSE(Tank().thisRigidbody->useGravity);

    // The wait is taken from the lift's own travel time, so it still fits if rise or speed change.
    RunSeconds(lift->moveTm + 0.2f);
    EXPECT_FALSE(lift->isStartMove);
    EXPECT_FALSE(Tank().isOnPlane);
    EXPECT_TRUE(Tank().thisRigidbody->useGravity);
    EXPECT_NEAR(Tank().Owner().Position().y, 12, 1);
}

TEST_F(MechanismsTest, ACornerOnlySetsTheHudAsideAndWorksWithoutAPartner) {
    RemovePartner();
    const Ref<ActivePlayerTrun> corner = PlaceAtTank("world/corner")->Get<ActivePlayerTrun>();
    RunFrames(2);
    ASSERT_TRUE(corner->isTriggered);
    // The HUD is out of the way during the turn, but the game stays started throughout, as the
    // check of GameStart below confirms.
    EXPECT_FALSE(GamePanel::bePanelActive());

    RunUntil([&] { return corner->endTrun; });
    EXPECT_TRUE(GamePanel::bePanelActive());
    EXPECT_TRUE(Data::self->isPlayerTrunX);
    EXPECT_FALSE(Data::self->beBtnDisable);
    EXPECT_TRUE(ChapterMgr::self->GameStart);
    // Physics must have the tank back after the turn, otherwise it could no longer be driven by
    // forces.
    EXPECT_FALSE(Tank().thisRigidbody->isKinematic);
    // 270 degrees is a quarter turn the other way round from 90.
    EXPECT_NEAR(Tank().Owner().EulerAngles().y, 270, 0.1f);
}

TEST_F(MechanismsTest, ACornerLetsOutThePigsOfItsRaceWithoutTheirDoor) {
    // The children's places add to the race's own: the pig stands at z = 420 and its path starts
    // at 440.
    const Ref<Object> race = Spawn(R"({ "at": [0, 0, 400], "children": [
        { "name": "Door", "base": "world/pig_door", "with": { "pigs": ["Pig"] } },
        { "name": "Pig", "base": "monsters/guide_pig", "at": [0, 0, 20], "with": { "path": "Run" } },
        { "name": "Run", "base": "paths/walk", "at": [0, 0, 40], "with": { "curved": false,
          "points": [[0, 0, 0], [0, 0, 10], [0, 0, 20]] } }
    ] })");
    const Ref<ActivatePig> door = race->GetInChildren<ActivatePig>();
    // The pig is hidden until it is let out, so a search of shown objects alone would miss it.
    const Ref<MonsterPig> pig = race->GetInChildren<MonsterPig>(Hidden::Include);
    const Ref<ActivePlayerTrun> corner = PlaceAtTank("world/corner")->Get<ActivePlayerTrun>();
    // Linked by hand after the spawn and before a frame runs, so that the corner has the door when
    // the contact comes.
    corner->pigTrigger = door;
    RunFrames(2);
    ASSERT_TRUE(corner->isTriggered);
    EXPECT_TRUE(pig->Owner().IsShown());
    EXPECT_EQ(pig->GetAnimator()->GetInteger("PigStateI"), 3);
    // The pigs were let out through the corner's link; the door itself was never touched.
    EXPECT_FALSE(door->isTriggered);
    // The pig starts to run a little after it appears, within 4 seconds.
    RunUntil([&] { return pig->moveTween.IsActive(); }, 4);
}

TEST_F(MechanismsTest, AGateCreaksAsTheTankOpensIt) {
    for (const char* gate : {"world/monster_door", "world/pig_door"}) {
        SCOPED_TRACE(gate);
        // Placed at z = 600 first, to show that a gate is silent until the tank is at it.
        const Ref<Object> door = Spawn(fmt::format(R"({{ "base": "{}", "at": [0, 0, 600] }})", gate));
        RunFrames(2);
        EXPECT_FALSE(door->Find("Creak")->IsShown());
        // Moving the gate onto the tank makes the contact, so the tank need not drive there.
        door->SetPosition(Tank().Owner().Position());
        RunFrames(2);
        EXPECT_TRUE(door->Find("Creak")->IsShown());
        // Takes the gate off the tank before the next kind is tried.
        door->Destroy();
    }
}

TEST_F(MechanismsTest, TheSwitchToTheSkyBringsBackAPartnerThatWasTakenAway) {
    RemovePartner();
    // The component is spawned bare and called directly, without a trigger or a contact.
    Spawn(R"({ "StartFly": {} })")->Get<StartFly>()->SetFly();
    // Asserted, because the lines below reach through it.
    ASSERT_TRUE(FollowC::self);
    // The new partner is the one currently chosen in the player's data, not a default one.
    EXPECT_EQ(FollowC::self->id, Data::self->curFollowCI);
    EXPECT_FALSE(FollowC::self->isStandBy);
    EXPECT_TRUE(FollowC::self->isNoBossFly);
    EXPECT_TRUE(Data::self->beBtnDisable);
    EXPECT_TRUE(Tank().IsDisControl);
}

TEST_F(MechanismsTest, SceneryThatComesToRestLeavesTheTargetsAlsoWithoutAPartner) {
    RemovePartner();
    const Ref<DestroyObjScene> block =
        Spawn(R"({ "at": [0, 0, 80], "layer": "Enemy", "DestroyObjScene": {} })")->Get<DestroyObjScene>();
    RunFrames(1);
    // The block lists itself among the targets by its first frame, which is what the end of the
    // test compares with.
    ASSERT_TRUE(Data::self->curDestroyObj.Contains(block));
    // A shift of 1 is enough to count as having begun to fall.
    block->Owner().MoveBy({0, 0, 1});
    RunFrames(1);
    ASSERT_TRUE(block->isStartDown);
    // Nothing moves the block again, so within 0.7 seconds it counts as resting and drops out of
    // the targets.
    RunSeconds(0.7f);
    EXPECT_FALSE(block->isStartDown);
    EXPECT_FALSE(Data::self->curDestroyObj.Contains(block));
}

TEST_F(MechanismsTest, ACanClanksAtEachShotThatKnocksIt) {
    const Ref<Object> can = Spawn(R"({ "base": "world/tin_can", "at": [0, 0, 300] })");
    const Ref<AudioSource> effects = SoundEffectMgr::self->effectAS;
    // Lets the can settle and any sound of its landing fade.
    RunSeconds(2);
    ASSERT_FALSE(effects->IsPlaying());

    // Something that is not a shot only pushes it as a body would.
    Spawn(R"({ "at": [0, 2, 300], "SphereCollider": { "radius": 0.3, "isTrigger": true },
               "Rigidbody": { "isKinematic": true } })");
    RunFrames(2);
    EXPECT_FALSE(effects->IsPlaying());

    // The same sphere in the same place as before; only the layer differs, so the sound is owed to
    // that alone.
    Spawn(R"({ "layer": "Bullet", "at": [0, 2, 300], "SphereCollider": { "radius": 0.3, "isTrigger": true },
               "Rigidbody": { "isKinematic": true } })");
    RunFrames(2);
    EXPECT_TRUE(effects->IsPlaying());
    EXPECT_GT(can->Position().y, 0.05f) << "and flies";
}

TEST_F(MechanismsTest, ATowerOfBlocksIsHeardAsItStartsToTipAndNotWhileItFalls) {
    const Ref<DestroyObjScene> tower =
        Spawn(R"({ "base": "world/tipping", "at": [0, 0, 300] })")->Get<DestroyObjScene>();
    const Ref<AudioSource> effects = SoundEffectMgr::self->effectAS;
    // Blocks that settle must neither sound nor count as tipping, or the checks after the hit
    // would prove nothing.
    RunSeconds(2);
    ASSERT_FALSE(effects->IsPlaying());
    ASSERT_FALSE(tower->isStartDown);

    tower->DestroyObj();
    // The sound is checked in the very frame in which the tower begins to tip.
    RunUntil([&] { return tower->isStartDown; }, 1);
    EXPECT_TRUE(effects->IsPlaying());
    RunUntil([&] { return !tower->isStartDown; }, 10);
    // The fall makes no second sound, however long it takes to come to rest.
    RunSeconds(1.2f);
    EXPECT_FALSE(effects->IsPlaying());
}

TEST_F(MechanismsTest, AnOrganBlowsItsBubblesForItsTimeAndRestsForItsOwn) {
    const Ref<BubbleOrgan> organ =
        Spawn(R"({ "base": "world/bubble_organ", "at": [0, 0, 300], "with": { "out": 3, "rest": 2 } })")
            ->Get<BubbleOrgan>();
    RunFrames(1);
    struct Moment {
        float seconds;  // since the last moment
        bool isShown;
    };
    // With 3 seconds out and 2 at rest, bubbles show from 0 to 3 and from 5 to 8. The moments fall
    // at 2.7, 3.3, 4.7, 5.3, 7.7 and 8.3, which is 0.3 to either side of each switch.
    for (const Moment moment :
         {Moment{2.7f, true}, {0.6f, false}, {1.4f, false}, {0.6f, true}, {2.4f, true}, {0.6f, false}}) {
        RunSeconds(moment.seconds);
        EXPECT_EQ(organ->effect->IsActive(), moment.isShown);
        EXPECT_EQ(organ->isShow, moment.isShown);
    }
}

TEST_F(MechanismsTest, TheGoalOfASceneStartedOnItsOwnWinsWithoutAPanel) {
    // Tells the game that the scene was not entered through the menus, so winning has no panel to
    // open.
    Data::self->isDirectStart = true;
    PlaceAtTank("world/finish");
    RunFrames(2);
    EXPECT_TRUE(Data::self->isGameWin);
    EXPECT_TRUE(Tank().IsDisControl);
    // With no panel to look for, the log line is the sign that the win was announced.
    EXPECT_TRUE(LogContains("胜利了"));
    Data::self->isDirectStart = false;
}

}  // namespace
