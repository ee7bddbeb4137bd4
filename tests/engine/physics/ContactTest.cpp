/*
 * Checks which pairs of colliders are reported, to whom, in what order and under which name.
 * Probes write down each notice as a word and the other object's name, and the tests read these
 * lists after single fixed steps. Triggers give enter, stay and exit, solids give hit and press.
 * Since a step moves the whole scene on, reading one object's notices also turns the other's next
 * one from a first into a repeated one.
 */
#include "tests/engine/physics/PhysicsTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kTrigger = R"("BoxCollider": {"size": 2, "isTrigger": true})";
constexpr const char* kSolid = R"("SphereCollider": 1)";

class ContactTest : public PhysicsTest {
protected:
    // Drops what was heard earlier, then runs one frame that is exactly one step long. The result
    // holds the notices of that step alone.
    std::vector<std::string> HeardInAStep(const Ref<Object>& object) {
        ProbeOf(object).Take();
        RunSteps(1);
        return ProbeOf(object).Take();
    }
};

TEST_F(ContactTest, BothObjectsHearEnterStayAndExit) {
    const Ref<Object> zone = Put("Zone", "Default", kZero, kTrigger);
    // The boxes around the two shapes overlap here, but the zone's edge is 0.9 * 1.41 = 1.27 from
    // the centre of a ball of radius 1. At 1.5 it is 0.71 away, and they touch.
    const Ref<Object> tank = Put("Tank", "Player", {0, 1.9f, 1.9f}, kSolid, kKinematic);
    RunSteps(1);
    tank->SetPosition({0, 1.5f, 1.5f});
    RunSteps(2);
    tank->SetPosition({0, 0, 50});
    RunSteps(2);

    EXPECT_THAT(ProbeOf(zone).Take(), ElementsAre("enter Tank", "stay Tank", "exit Tank"));
    EXPECT_THAT(ProbeOf(tank).Take(), ElementsAre("enter Zone", "stay Zone", "exit Zone"));
}

TEST_F(ContactTest, APairNeedsABodyAndLayersThatMeet) {
    // Fills the place of a body in the description without giving one.
    constexpr const char* kNoBody = R"("active": true)";
    constexpr const char* kTumbling = R"("Rigidbody": {})";
    const struct {
        const char* layer;
        const char* body;
        const char* shotBody;
        bool meets;
    } cases[] = {
        {"Enemy", kKinematic, kKinematic, true}, {"Enemy", kNoBody, kKinematic, true},
        {"Enemy", kUpright, kNoBody, true},      {"Enemy", kTumbling, kNoBody, true},
        {"Enemy", kNoBody, kNoBody, false},      {"Door", kKinematic, kKinematic, false},
    };
    for (const auto& [layer, body, shotBody, meets] : cases) {
        const Ref<Object> target = Put("Target", layer, kZero, kSolid, body);
        // The shapes overlap at either offset, so silence can come only from the bodies or the
        // layers.
        const Ref<Object> shot = Put("Shot", "Bullet", {0, 0, meets ? 0.5f : -0.5f}, kTrigger, shotBody);
        EXPECT_EQ(HeardInAStep(target).size(), meets ? 1 : 0) << layer << body << shotBody;
        target->Hide();
        shot->Hide();
    }
}

TEST_F(ContactTest, AChildUsesItsParentsBodyAndDoesNotMeetItsParent) {
    const Ref<Object> pig = Put("Pig", "Default", kZero, kSolid, kKinematic);
    const Ref<Object> punch = Put("Punch", "Default", {0, 0, 1.5f}, kTrigger);
    Put("Post", "Default", {0, 0, 3}, kSolid);
    // The arm has no body, so the punch has to find the pig's two levels up.
    const Ref<Object> arm = Object::Create("Arm");
    punch->SetParent(arm);
    arm->SetParent(pig);

    EXPECT_THAT(HeardInAStep(punch), ElementsAre("enter Post"));
    // The punch also overlaps the pig, but is never told so. Without the pig's body neither the
    // punch nor the post has one, and their pair ends.
    BodyOf(pig).SetEnabled(false);
    EXPECT_THAT(HeardInAStep(punch), ElementsAre("exit Post"));
}

TEST_F(ContactTest, HidingGivesNoExitAndShowingEntersAfresh) {
    const Ref<Object> pig = Put("Pig", "Enemy", kZero, kSolid);
    const Ref<Object> shot = Put("Shot", "Bullet", kZero, kTrigger, kKinematic);
    EXPECT_THAT(HeardInAStep(pig), ElementsAre("enter Shot"));
    shot->Hide();
    // Hidden and shown again between two steps, the shot still counts as new: a second enter, with
    // no exit before it.
    shot->Show();
    EXPECT_THAT(HeardInAStep(pig), ElementsAre("enter Shot"));
    shot->Get<Collider>()->SetEnabled(false);
    EXPECT_THAT(HeardInAStep(pig), IsEmpty());
    shot->Get<Collider>()->SetEnabled(true);
    EXPECT_THAT(HeardInAStep(pig), ElementsAre("enter Shot"));
    shot->Destroy();
    // A destroyed object still takes part in the next step, and is gone without an exit after
    // that.
    EXPECT_THAT(HeardInAStep(pig), ElementsAre("stay Shot"));
    EXPECT_THAT(HeardInAStep(pig), IsEmpty());
}

TEST_F(ContactTest, AShotThatHidesItselfHitsOnlyTheTargetShownFirst) {
    const Ref<Object> shot = Put("Shot", "Bullet", kZero, kTrigger, kKinematic);
    const Ref<Object> older = Put("Older", "Enemy", {0, 0, 1}, kSolid);
    const Ref<Object> newer = Put("Newer", "Enemy", {0, 0, -1}, kSolid);
    // Hiding inside the callback drops the pair with the newer target, while the older one is
    // still told of its own.
    ProbeOf(shot).onEnter = [&] { shot->Hide(); };

    EXPECT_THAT(HeardInAStep(shot), ElementsAre("enter Older"));
    EXPECT_THAT(ProbeOf(older).Take(), ElementsAre("enter Shot"));
    EXPECT_THAT(ProbeOf(newer).Take(), IsEmpty());
}

TEST_F(ContactTest, NothingReachesAHiddenObjectAndAnErrorEndsOneCallback) {
    const Ref<Object> shot = Put("Shot", "Bullet", kZero, kTrigger, kKinematic);
    const Ref<Object> victim = Put("Victim", "Enemy", kZero, kSolid);
    const Ref<Object> bystander = Put("Bystander", "Enemy", kZero, kSolid);
    // Runs once for each of the two targets and throws both times, hence two faults. The victim is
    // hidden before its own turn and hears nothing, and the bystander is still told.
    ProbeOf(shot).onEnter = [&] {
        victim->Hide();
        throw std::runtime_error("broken");
    };

    EXPECT_THAT(HeardInAStep(bystander), ElementsAre("enter Shot"));
    EXPECT_THAT(ProbeOf(victim).Take(), IsEmpty());
    EXPECT_EQ(TakeFaults(), 2);
}

TEST_F(ContactTest, SolidsReportCollisionsUntilOneBecomesATrigger) {
    const Ref<Object> ground = PutGround();
    const Ref<Object> tank = PutActor(kZero);
    EXPECT_THAT(HeardInAStep(tank), ElementsAre("hit Ground"));
    // This is the second step of the contact, so the ground hears a press. The actor's name is its
    // layer, "Player".
    EXPECT_THAT(HeardInAStep(ground), ElementsAre("press Player"));

    Put("Coin", "Pickup", {0, 1, 1}, kSolid, kUpright);
    EXPECT_THAT(HeardInAStep(tank), ElementsAre("press Ground", "hit Coin"));
    EXPECT_THAT(tank->Position(), IsNear(kZero));

    // The contacts begin anew as triggers, with no exit first, and the ground no longer holds the
    // tank up.
    tank->Get<Collider>()->isTrigger = true;
    EXPECT_THAT(HeardInAStep(tank), ElementsAre("enter Ground", "enter Coin"));
    RunSeconds(1);
    EXPECT_LT(tank->Position().y, -10);
}

}  // namespace
