/*
 * Steps small animator graphs written as JSON and checks which state is current, how its time runs
 * and which calls reach a behaviour, an event or a part. Parameters set by a test take effect at
 * the next step, while `Play` changes the current state at once. Behaviours and events write to
 * the actor's `Dial`, and taking its calls between steps shows just what happened since the last
 * look. The closing tests cover graphs that extend each other and the errors that faulty ones
 * raise.
 */
#include "engine/content/ContentCheck.h"
#include "engine/core/Time.h"
#include "engine/reflect/Register.h"
#include "tests/engine/animation/AnimationTest.h"
#include "tests/engine/animation/Dial.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Notes its calls on the animator's dial.
class NotingBehaviour : public StateBehaviour {
public:
    bool notesUpdates = false;
    bool throwsOnEnter = false;
    // Kept apart for each state and each animator, and not reset when the actor is hidden, so the
    // number in a note tells a second entry from a first.
    int visits = 0;

    void OnEnter(Animator& animator, const AnimatorStateInfo& state) override {
        animator.Get<Dial>()->Note(fmt::format("enter {} {}", state.name, ++visits));
        // Throws after the note is written, so a failed entry still shows up among the calls.
        if (throwsOnEnter) {
            throw std::runtime_error("broken");
        }
    }

    void OnUpdate(Animator& animator, const AnimatorStateInfo& state) override {
        if (notesUpdates) {
            animator.Get<Dial>()->Note(fmt::format("update {} {:.2f}", state.name, state.normalizedTime));
        }
    }

    void OnExit(Animator& animator, const AnimatorStateInfo& state) override {
        animator.Get<Dial>()->Note("exit " + state.name);
    }
};

// Only the two switches can be set from a graph; `visits` is counted at run time.
REGISTER(NotingBehaviour, StateBehaviour, FIELDS(notesUpdates, throwsOnEnter));

namespace {

// `Idle` comes first and is the state an actor starts in. `Attack` and `Attack1` both match
// `StateI` 3, and the second also asks for `AttackI` 1, which makes it the more exact. `DeadI`
// begins at 1 and so picks the variant of length 4.
constexpr const char* kFighter = R"({
    "parameters": {"StateI": "int", "AttackI": "int", "DeadI": {"float": 1}, "Jump": "trigger"},
    "states": {
        "Idle": {"when": {"StateI": 1}, "loop": true, "length": 0.5, "behaviour": "NotingBehaviour"},
        "Attack": {"when": {"StateI": [3, 4]}, "behaviour": {"NotingBehaviour": {"notesUpdates": true}}},
        "Attack1": {"when": {"StateI": 3, "AttackI": 1}},
        "出场": {"length": 0.5, "behaviour": "NotingBehaviour"},
        "Hurt": {"when": {"StateI": 10}, "length": 0.2, "next": "Idle"},
        "Hop": {"when": {"Jump": true}},
        "Broken": {"behaviour": {"NotingBehaviour": {"throwsOnEnter": true, "notesUpdates": true}}},
        "Dead": {"when": {"StateI": 11}, "by": "DeadI", "length": 2, "variants": {"0": {}, "1": {"length": 4}}}
    }})";

class AnimatorTest : public AnimationTest {
protected:
    std::vector<std::string> TakeCalls() { return actor->Get<Dial>()->TakeCalls(); }
    float NormalizedTime() const { return animator->CurrentState().normalizedTime; }

    // The tick is needed because a parameter only moves the graph at the next step.
    std::string StateAfterSetting(const char* parameter, int value) {
        animator->SetInteger(parameter, value);
        Tick();
        return State();
    }
};

TEST_F(AnimatorTest, TakesTheMostExactTransitionAtTheNextStepAndNeverRestarts) {
    SpawnActor(kFighter);
    animator->SetInteger("StateI", 3);
    EXPECT_EQ(State(), "Idle");
    Tick();
    EXPECT_EQ(State(), "Attack");
    EXPECT_EQ(StateAfterSetting("AttackI", 1), "Attack1");
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(StateAfterSetting("StateI", 3), "Attack1");
    }
    // The step that enters a state already counts towards its time: that one and the three repeats
    // make 4 x 0.05 = 0.2 of a length of 1. A restart would have left 0.05.
    EXPECT_NEAR(NormalizedTime(), 0.2f, 1e-5f);
    // No state asks for 99, and no parameter is called `Missing`, so neither moves the graph.
    EXPECT_EQ(StateAfterSetting("StateI", 99), "Attack1");
    EXPECT_EQ(StateAfterSetting("Missing", 1), "Attack1");
    EXPECT_EQ(StateAfterSetting("StateI", 4), "Attack");
}

TEST_F(AnimatorTest, OldParametersDoNotUndoPlayNextOrATrigger) {
    SpawnActor(kFighter);
    animator->SetInteger("StateI", 3);
    animator->Play("出场");
    EXPECT_EQ(State(), "出场");
    // `StateI` 3 and `AttackI` 1 now match `Attack1`, but the 3 was set before `Play` and no
    // longer counts. Setting it again, even to the same value, makes it count.
    EXPECT_EQ(StateAfterSetting("AttackI", 1), "出场");
    EXPECT_EQ(animator->GetInteger("StateI"), 3);
    EXPECT_EQ(StateAfterSetting("StateI", 3), "Attack1");

    animator->SetTrigger("Jump");
    Advance(0.2f);
    EXPECT_EQ(State(), "Hop");
    // Taking the transition uses the trigger up.
    EXPECT_FALSE(animator->GetBool("Jump"));

    EXPECT_EQ(StateAfterSetting("StateI", 10), "Hurt");
    // `Hurt` lasts 0.2 and hands over to `Idle`. `StateI` is still 10, so a whole lap of `Idle`
    // shows that the old value does not lead back to `Hurt`.
    for (Advance(0.25f); NormalizedTime() < 1; Tick()) {
        ASSERT_EQ(State(), "Idle");
    }

    animator->Play("Nowhere");
    EXPECT_EQ(State(), "Idle");
    EXPECT_TRUE(LogContains("Nowhere"));
}

TEST_F(AnimatorTest, ExitsWaitForTheirStateTimeAndCondition) {
    SpawnActor(R"({"parameters": {"Go": "trigger", "Speed": "float"}, "default": "Wait", "states": {
        "Ready": {"to": {"Run": {"Go": true}}},
        "Wait": {"to": {"Ready": {"Speed": {"above": 1}, "after": 0.5}}},
        "Run": {}}})");
    // Set long before `Ready`, the only state that asks for it, is reached; the trigger has to
    // wait until then.
    animator->SetTrigger("Go");
    animator->SetFloat("Speed", 2);
    Advance(0.4f);
    // After 0.4 the speed was right but the time too short. After 0.8 the time is right, but a
    // speed of exactly 1 is not above 1.
    animator->SetFloat("Speed", 1);
    Advance(0.4f);
    EXPECT_EQ(State(), "Wait");
    EXPECT_EQ(StateAfterSetting("Speed", 2), "Ready");
    // `Go` was already set when `Ready` was entered, yet leaving it takes a step of its own.
    Tick();
    EXPECT_EQ(State(), "Run");
    EXPECT_FALSE(animator->GetBool("Go"));
}

TEST_F(AnimatorTest, TimeKeepsGrowingAndFollowsSpeedVariantAndClock) {
    SpawnActor(kFighter);
    Advance(1.25f);
    // Two and a half laps of 0.5: the time is not wrapped at 1.
    EXPECT_NEAR(NormalizedTime(), 2.5f, 1e-4f);
    animator->Play("出场", 0.5f);
    animator->speed = 2;
    Advance(0.5f);
    // Starts at 0.5 and gains 0.5 seconds x speed 2 / length 0.5 = 2, also past the end of a state
    // that does not loop.
    EXPECT_NEAR(NormalizedTime(), 2.5f, 1e-4f);

    EXPECT_EQ(StateAfterSetting("StateI", 11), "Dead");
    EXPECT_EQ(animator->CurrentState().length, 4);
    // 0.3 is nearer to 0 than to 1, so the shorter variant takes over. The share of the time
    // already played stays at 0.05 x 2 / 4 = 0.025 and is not worked out anew for length 2.
    animator->SetFloat("DeadI", 0.3f);
    Time::SetScale(0);
    Advance(0.5f);
    EXPECT_EQ(animator->CurrentState().length, 2);
    EXPECT_NEAR(NormalizedTime(), 0.025f, 1e-4f);
    animator->realTime = true;
    Advance(0.5f);
    // Real time ignores the scale of 0 but not the speed: 0.5 x 2 / 2 adds 0.5.
    EXPECT_NEAR(NormalizedTime(), 0.525f, 1e-4f);
}

TEST_F(AnimatorTest, BehavioursRunInOrderAlsoAtSpeedZeroAndAfterAFault) {
    SpawnActor(kFighter);
    animator->SetInteger("StateI", 3);
    Advance(0.1f);
    // The start state is entered and left within the first step. `Attack` gets no update in the
    // step that enters it, so its first one comes at 0.10.
    EXPECT_THAT(TakeCalls(), ElementsAre("enter Idle 1", "exit Idle", "enter Attack 1", "update Attack 0.10"));
    animator->speed = 0;
    Tick();
    EXPECT_THAT(TakeCalls(), ElementsAre("update Attack 0.10"));
    // Unlike a repeated parameter, playing the current state again leaves and enters it anew.
    animator->Play("Attack");
    Tick();
    EXPECT_THAT(TakeCalls(), ElementsAre("exit Attack", "enter Attack 2"));
    animator->Play("Broken");
    Advance(0.1f);
    // The failed entry does not stop the updates that follow; the time stays at 0.00 because the
    // speed is still 0.
    EXPECT_THAT(TakeCalls(), ElementsAre("exit Attack", "enter Broken 1", "update Broken 0.00"));
    EXPECT_EQ(TakeFaults(), 1);

    const Ref<Object> copy = actor->Copy();
    Tick();
    // The copy begins in `Idle` with a count of its own, whatever state the original is in.
    EXPECT_THAT(copy->Get<Dial>()->calls, ElementsAre("enter Idle 1"));
}

TEST_F(AnimatorTest, DisablingFreezesAndHidingResetsEvenWhileFrozen) {
    SpawnActor(kFighter);
    StateAfterSetting("StateI", 3);
    animator->SetEnabled(false);
    TakeCalls();
    Advance(0.5f);
    EXPECT_THAT(TakeCalls(), IsEmpty());
    animator->SetEnabled(true);
    Tick();
    // The time goes on from the 0.05 it had when frozen; the half second in between is lost.
    EXPECT_THAT(TakeCalls(), ElementsAre("update Attack 0.10"));

    animator->SetEnabled(false);
    actor->Hide();
    // What is set or played while hidden must not outlast the showing: the state, its time and the
    // parameters all start over. The behaviour keeps its count, so its next entry is number 2.
    animator->SetInteger("StateI", 11);
    animator->Play("Dead");
    actor->Show();
    animator->SetEnabled(true);
    EXPECT_EQ(State(), "Idle");
    EXPECT_EQ(NormalizedTime(), 0);
    EXPECT_EQ(animator->GetInteger("StateI"), 0);
    Tick();
    EXPECT_THAT(TakeCalls(), ElementsAre("enter Idle 2"));
}

TEST_F(AnimatorTest, KeepsWhatAnEarlierComponentPlaysWhileBeingShown) {
    SpawnActor(kFighter);
    actor->Hide();
    // The dial stands before the animator in the actor, so this runs before the animator is
    // enabled, whose fresh start must not undo it. No step had run before, hence no note from
    // `Idle`.
    actor->Get<Dial>()->onEnable = [&] { animator->Play("出场"); };
    actor->Show();
    Tick();
    EXPECT_THAT(TakeCalls(), ElementsAre("enter 出场 1"));
}

TEST_F(AnimatorTest, EventsFireOnceALapAtBothEndsAndAcrossLongFrames) {
    SpawnActor(R"({"states": {
        "Once": {"length": 0.15, "next": "Loop", "events": [[1, "Note", "last"], [0, "Note", "first"],
                                                           [0.5, "Fire", 2, 0.5], [0.5, "Absent?"]]},
        "Loop": {"length": 0.04, "loop": true, "events": [[0.9, "Body:Note", "lap"]]}}})");
    RunFrames(2, 0.1f);
    // The events are listed out of order but fire by their time, including those at 0 and 1. Two
    // frames of 0.1 overrun the length of 0.15, and the last event still comes.
    EXPECT_THAT(TakeCalls(), ElementsAre("first", "fire 2 0.5", "last"));
    RunFrames(2, 0.1f);
    // In 0.2 seconds the loop runs five laps of 0.04, more than two to a frame, and each lap sends
    // one note to the dial of `Body`, not to the actor's own.
    EXPECT_EQ(body->Get<Dial>()->calls.size(), 5u);
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(AnimatorTest, AnEventThatHidesTheObjectEndsTheStep) {
    SpawnActor(R"({"states": {"Fade": {"length": 0.1, "parts": {"Body": {"y": 3}},
        "behaviour": {"NotingBehaviour": {"notesUpdates": true}},
        "events": [[0.7, "HideOwner"], [0.8, "Note", "late"]]}}})");
    Advance(0.3f);
    // The second step goes from 0.5 to 1 and passes both events. Hiding at 0.7 drops the one at
    // 0.8 and the behaviour's update, and `Body` is at the height of 2 it was made with.
    EXPECT_THAT(TakeCalls(), ElementsAre("enter Fade 1"));
    EXPECT_EQ(body->LocalPosition().y, 2);
}

TEST_F(AnimatorTest, GraphFilesExtendEachOtherAndAreChecked) {
    WriteContent("animators/test/base.json", R"({"params": {"time": 1},
        "states": {"Dropped": {}, "Kept": {"length": "$time", "parts": {"Body": {"y": 1}}}}})");
    WriteContent("animators/test/quick.json",
                 R"({"base": "animators/test/base", "with": {"time": 0.5}, "states": {"Dropped": null}})");
    WriteContent("animators/test/faulty.json", R"({"default": "Lost"})");
    SpawnActor(R"("test/quick")");
    // The null removes `Dropped`, which leaves `Kept` as the first state; its length comes from
    // the overriding parameter.
    EXPECT_EQ(State(), "Kept");
    EXPECT_EQ(animator->CurrentState().length, 0.5f);
    EXPECT_THAT(ContentCheck::RunAll(), Contains(HasSubstr("animators/test/faulty.json")));
}

TEST_F(AnimatorTest, RejectsFaultyContent) {
    // Each pair holds the body of a lone state and a piece of the error it must raise. `Head` does
    // exist, but below `Rider`, which has an animator of its own, so it is no part of this one.
    const std::pair<const char*, const char*> cases[] = {
        {R"("next": "Lost")", "unknown state \"Lost\""},
        {R"("when": {"StatI": 1})", "unknown parameter \"StatI\""},
        {R"("when": {})", "names no parameter"},
        {R"("clip": "lost")", "unknown clip"},
        {R"("lenght": 1)", "lenght"},
        {R"("length": 0)", "at least"},
        {R"("behaviour": "Dial")", "unknown state behaviour"},
        {R"("behaviour": {"NotingBehaviour": {"lost": 1}})", "lost"},
        {R"("variants": {"0": {}})", "go together"},
        {R"("parts": {"Tail": {"y": 1}})", "no part \"Tail\""},
        {R"("parts": {"Head": {"y": 1}})", "no part \"Head\""},
        {R"("parts": {"Body": {"height": 1}})", "unknown channel"},
        {R"("parts": {"Body": {"y": [[0.5, 1], [0.2, 2]]}})", "must rise"},
        {R"("parts": {"Body": {"y": [[0.5, 1, "Wobbly"]]}})", "Wobbly"},
        {R"("parts": {"Body": {"y": {"wave": 1, "rate": "Lost"}}})", "unknown parameter"},
        {R"("parts": {"Body": {"Dial.lost": 1}})", "unknown field"},
        {R"("parts": {"Body": {"Dial.level": "high"}})", "Dial.level"},
        {R"("parts": {"Body": {"Dial.label": 3}})", "Dial.label"},
        {R"("parts": {"Gun": {"Dial.level": 1}})", "has no Dial"},
        {R"("parts": {".": {"active": false}})", "shown itself"},
        {R"("events": [[0.5, "Lost"]])", "\"Lost\" with 0 arguments"},
        {R"("events": [[0.5, "Fire", 1]])", "\"Fire\" with 1 arguments"},
        {R"("events": [[0.5, "Fire", "one", 1]])", "events[0][2]"},
    };
    for (const auto& [state, error] : cases) {
        // Doubled braces stand for single ones, so the first case becomes {"states": {"Idle":
        // {"next": "Lost"}}}.
        const std::string graph = fmt::format(R"({{"states": {{"Idle": {{{}}}}}}})", state);
        EXPECT_THAT(SpawnError(ActorJson(graph)), HasSubstr(error)) << state;
    }
}

}  // namespace
