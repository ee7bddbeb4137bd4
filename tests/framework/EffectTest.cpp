/*
 * Checks the small effect components by letting time run and noting when something visible
 * changes. Most tests spawn an object from a JSON text, start its effect and compare the moments
 * at which it is shown or hidden with a list of times. Others look at typed text, tints, trail
 * corners or the camera's view. Several hold the game in a pause, to tell effects that run on the
 * real clock from those that stop with the game. The pool and the shared state come from the game
 * fixture.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/ui/Text.h"
#include "framework/base/Tool.h"
#include "framework/effects/AddAnimaEffect.h"
#include "framework/effects/DoDialogAni.h"
#include "framework/effects/TurnRed.h"
#include "framework/pool/Pool.h"
#include "framework/time/TimeManager.h"
#include "framework/time/TimeScale.h"
#include "tests/game_support/GameTest.h"

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

namespace {

class EffectTest : public GameTest {
protected:
    // Much finer than the 0.03 seconds of tolerance in ExpectSwitches, so the frame length hardly
    // adds to the error.
    static constexpr float kFineFrame = 0.002f;

    /// Each text that a typewriter shows in turn over the coming thirty frames.
    std::vector<std::string> TypedSteps(const DoDialogAni& writer) {
        std::vector<std::string> steps;
        for (int frame = 0; frame < 30; ++frame) {
            RunFrames(1);
            // The text after the first frame is kept even if it is empty; after that a text is
            // added just when it differs from the last one.
            if (steps.empty() || steps.back() != writer.dialogTX->text) {
                steps.push_back(writer.dialogTX->text);
            }
        }
        return steps;
    }

    /// Expects an object to be shown or hidden at just those times, within the coming seconds.
    void ExpectSwitches(const Object& object, float seconds, const std::vector<float>& expected) {
        std::vector<float> times;
        for (float time = 0; time < seconds; time += kFineFrame) {
            const bool wasShown = object.IsShown();
            RunFrames(1, kFineFrame);
            if (object.IsShown() != wasShown) {
                // The noted time is that of the frame's start, so a change in the very first frame
                // counts as 0.
                times.push_back(time);
            }
        }
        // Pointwise also compares the lengths, so a switch too many or too few fails as well. An
        // empty list means that nothing may change.
        EXPECT_THAT(times, Pointwise(FloatNear(0.03f), expected));
    }

    /// Where the corners of what a renderer gives the game's camera to draw lie.
    static std::vector<Vec3> CornersOf(Renderer& renderer) {
        // The renderer submits to a list of its own here, so no frame has to be drawn to learn
        // what it would show.
        DrawList list;
        list.Reset(View::Perspective({100, 0, 0}, Euler(0, 270, 0), 40, 1, 1000, {960, 540}));
        list.Begin(0, renderer.Owner().Position());
        renderer.Submit(list);
        std::vector<Vec3> corners;
        for (const DrawList::PackedVertex& vertex : list.Vertices()) {
            corners.push_back(vertex.position);
        }
        return corners;
    }
};

TEST_F(EffectTest, TimersAndRecyclersActOnTimeAndAgainWhenReused) {
    const std::string puff = R"("ParticleSystem": [{"sprite": "fx/puff", "life": 0.3}])";
    // Each case is a set of components and the time at which the copy must disappear. The camera's
    // steps of 0.1 and 0.2 add up to 0.3, and ParticleAutoDestroy acts at 0.5 although its puff
    // lives for 0.3.
    const std::pair<std::string, float> cases[] = {
        {R"("DelayRecycleOrDestroy": 0.4)", 0.4f},
        {R"("autoDestroy": 0.2)", 0.2f},
        {R"("DealyHide": 0.1)", 0.1f},
        {R"("ParticleAutoHideOrDesByTime": {"removeTime": 0.3})", 0.3f},
        {R"("ParticleAutoRecycleOrDestroy": {}, )" + puff, 0.3f},
        {R"("ParticleAutoDestroy": {}, )" + puff, 0.5f},
        {R"("ChangeBlackCamera": {"steps": [0.1, 0.2], "destroyType": "RecycleOrDestroy"})", 0.3f},
        {R"("AnimatorHide": ".", "Animator": {"graph": {"states": {"Pop": {"length": 0.2}}}})", 0.2f},
    };
    for (const auto& [components, seconds] : cases) {
        SCOPED_TRACE(components);
        const Ref<Object> original = Spawn(R"({"active": false, )" + components + "}");
        // The pool keeps copies under the name of their original, so each case needs a name of its
        // own.
        original->SetName(components);
        const Ref<Object> copy = Data::self->objectPool->SetSpawn(original, kZero);
        ExpectSwitches(*copy, 0.6f, {seconds});
        // Getting the same copy back proves that it was hidden and not destroyed. The second run
        // then shows that its timer starts afresh.
        EXPECT_EQ(Data::self->objectPool->SetSpawn(original, kZero), copy);
        ExpectSwitches(*copy, 0.6f, {seconds});
    }
}

TEST_F(EffectTest, ADelayActsOnceAndABlinkRestsAfterEveryFew) {
    const Ref<Object> late = Spawn(R"({"Delay": 0.3})");
    // The object is shown when spawned, is hidden in its first frame and comes back after the
    // delay, hence the switch at 0.
    ExpectSwitches(*late, 1, {0, 0.3f});

    const Ref<Object> blinker = Spawn(R"({"children": [{"name": "Lamp"}],
        "DealyHideOrShow": {"ControlObj": "Lamp", "showTm": 0.1, "hideTm": 0.2, "ShowDelayTm": 0.5, "ShowNum": 2}})");
    // The lamp starts lit, goes out after 0.1 and is dark for 0.2, until 0.3. After it goes out at
    // 0.7 the rest of 0.5 takes the place of the usual 0.2, so it is lit again at 1.2.
    ExpectSwitches(*blinker->Child(0), 1.65f, {0.1f, 0.3f, 0.4f, 0.6f, 0.7f, 1.2f, 1.3f, 1.5f, 1.6f});
}

TEST_F(EffectTest, SlowMotionSurvivesASecondCallAndAPause) {
    const Ref<TimeManager> slow = Spawn(R"({"TimeManager": {}})")->Get<TimeManager>();
    slow->DoSlowmotion();
    RunSeconds(1.5f);
    // The second call comes while the first is still at work. The scale must still be at its
    // lowest 0.9 seconds later, 2.4 seconds after the first call.
    slow->DoSlowmotion();
    RunSeconds(0.9f);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.05f);
    // The physics step shrinks with the scale: 0.02 times 0.05 is 0.001.
    EXPECT_FLOAT_EQ(Time::FixedStep(), 0.001f);
    EXPECT_TRUE(Data::self->beBtnDisable);
    RunSeconds(1);
    EXPECT_NEAR(Time::Scale(), 0.5f, 0.03f);

    TimeScale::SetPause(true);
    // The recovery was about halfway when the pause began. It must not lift the scale during the
    // pause, yet it has to be complete one frame after the release.
    RunSeconds(3);
    EXPECT_EQ(Time::Scale(), 0);
    TimeScale::SetPause(false);
    RunFrames(1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FLOAT_EQ(Time::FixedStep(), 0.02f);
    EXPECT_FALSE(Data::self->beBtnDisable);
}

TEST_F(EffectTest, AFlashIsProlongedByASecondHitAndTintsOnlyItsOwnBody) {
    const Ref<Object> actor = Spawn(R"({"Model": {}, "children": [
        {"active": false, "TurnRed": {"materialObj": [".."], "ShowRedTime": 0.2}}]})");
    // The twin is copied before the flash, so a tint written to a material that both share would
    // show on it.
    const Ref<Object> twin = actor->Copy();
    const auto tintOf = [](Ref<Object> body) {
        return body->Get<Renderer>()->OwnMaterials()[1].GetColor("_TintColor");
    };
    const Ref<TurnRed> flash = actor->Child(0)->Get<TurnRed>();
    flash->SetTurnRed();
    RunSeconds(0.1f);
    flash->SetTurnRed();
    EXPECT_EQ(tintOf(actor), (Color{1, 0, 0, 0.25f}));
    EXPECT_EQ(tintOf(twin), kClear);
    // The body goes back to clear 0.2 seconds after the second hit, which is 0.3 after the first.
    // A flash that kept its first end would switch at 0.1.
    ExpectSwitches(flash->Owner(), 0.4f, {0.2f});
    EXPECT_EQ(tintOf(actor), kClear);
}

TEST_F(EffectTest, TheTypewriterCountsCharactersWorksInAPauseAndCanBeCutShort) {
    const Ref<DoDialogAni> writer =
        Spawn(R"({"Text": "", "DoDialogAni": {"dialogTX": ".", "dialogIndex": 3, "ignoreTime": true}})")
            ->Get<DoDialogAni>();
    TimeScale::SetPause(true);
    writer->SetDialogStr("一二三四五六七");
    const std::vector<std::string> steps = TypedSteps(*writer);
    // Seven characters at three a step give 0, 3, 6 and then the remaining 7. A count in bytes
    // would differ, since each of these characters takes several bytes in UTF-8.
    EXPECT_THAT(steps, ElementsAre("", "一二三", "一二三四五六", "一二三四五六七"));
    EXPECT_FALSE(writer->showDialogAni);

    writer->SetDialogStr("甲乙丙丁戊己庚");
    RunFrames(2);
    // Two frames are too few to type the line, so the whole text seen afterwards comes from the
    // cut.
    writer->SetDialogOver();
    RunFrames(4);
    EXPECT_EQ(writer->dialogTX->text, "甲乙丙丁戊己庚");
}

// A line that wraps is typed out on the lines that it has when whole, so that no letter shown goes down a line as the
// next one comes, as the last line's company of two letters would have it.
TEST_F(EffectTest, TheTypewriterKeepsEachLetterOnTheLineOfTheWholeLine) {
    const Ref<DoDialogAni> writer =
        Spawn(R"({"size": [42, 100], "Text": {"wrap": true, "fontSize": 10}, "DoDialogAni": {"dialogTX": "."}})")
            ->Get<DoDialogAni>();
    writer->SetDialogStr("履带与翅膀");
    const std::vector<std::string> steps = TypedSteps(*writer);
    // A width of 42 has room for four letters of size 10, but the whole text breaks after the
    // third. The break is typed as a step of its own, so the fourth letter starts on the second
    // line.
    EXPECT_THAT(steps, ElementsAre("", "履", "履带", "履带与", "履带与\n", "履带与\n翅", "履带与\n翅膀"));
    EXPECT_EQ(writer->dialogTX->Layout().lineCount, 2);
}

TEST_F(EffectTest, AnAnimationPlaysNowAndThen) {
    const Ref<Object> holder = Spawn(R"({
        "DoAnimator": {"thisAni": "Toy", "aniShowType": "INTERVAL_APPEAR", "startTime": 0.2, "continueTimes": 2,
                       "intervalTime": 0.3},
        "DoAnimator#2": {"thisAni": "Twin", "aniShowType": "INTERVAL_PLAY", "continueTimes": 2, "intervalTime": 0.5},
        "children": [{"each": ["Toy", "Twin"], "name": "$it",
                      "Animator": {"graph": {"states": {"Spin": {"length": 0.2, "loop": true}}}}}]})");
    // Toy appears at 0.2 and plays its 0.2 seconds twice, until 0.6. It stays away for 0.3, and
    // plays again from 0.9 to 1.3.
    ExpectSwitches(*holder->Find("Toy"), 1.5f, {0.2f, 0.6f, 0.9f, 1.3f});
    // Twin plays twice in 0.4 seconds, rests for 0.5 and plays twice more until 1.3. At 1.5 it is
    // resting again, so its normalized time, which counts the loops, stands at 4.
    EXPECT_NEAR(holder->Find("Twin")->Get<Animator>()->CurrentState().normalizedTime, 4, 0.05f);
}

TEST_F(EffectTest, AMoveRestsAndStartsAgainFromItsFirstPlace) {
    const Ref<Object> mover =
        Spawn(R"({"at": [1, 0, 0], "DoMove": {"addLocalMoveV3": [0, 8, 0], "stilltime": 0.5, "loopdelaytime": 2}})");
    RunSeconds(2);
    EXPECT_THAT(mover->LocalPosition(), IsNear({1, 4, 0}, 0.5f));
    mover->Hide();
    mover->Show();
    // No frame runs between showing and this check, so the place must be restored by the hiding or
    // the showing itself.
    EXPECT_EQ(mover->LocalPosition(), Vec3(1, 0, 0));
}

TEST_F(EffectTest, PointsFireAlongTheirOwnStateOnly) {
    const Ref<Object> actor = Spawn(R"({"at": [0, 0, 9], "Animator": {"graph": {"states": {"Idle": {}, "Cast": {}}}},
        "children": [{"name": "Glow"}, {"name": "Spark", "active": false},
            {"name": "Show", "AddAnimaEffect": {"beUpdateSelf": true, "pointEffects": [
                {"aniTime": 0.2, "effectObj": "Glow"},
                {"aniTime": 0.4, "effectObj": "Spark", "beCreatObj": true, "effectPos": "..", "disPos": [0, 2, 0]},
                {"aniTime": 0.6, "effectObj": "Glow", "beDisappearObj": true}]}}]})");
    const Ref<AddAnimaEffect> points = actor->GetInChildren<AddAnimaEffect>();
    points->SetAddAnima(actor->Get<Animator>(), "Cast");
    // The animator is still in Idle here. Half a second is longer than the first two points need,
    // so a clock that ignored the state would fire them.
    ExpectSwitches(*actor->Find("Glow"), 0.5f, {});
    actor->Get<Animator>()->Play("Cast");
    ExpectSwitches(*actor->Find("Glow"), 1, {0.2f, 0.6f});
    // Spark's copy appears at its parent's place plus the offset: (0, 0, 9) and (0, 2, 0) make (0,
    // 2, 9).
    EXPECT_EQ(Data::self->objectPool->Owner().Find("Spark")->Child(0)->Position(), Vec3(0, 2, 9));
    // Once its last point has fired, the component's object turns itself off.
    EXPECT_FALSE(points->Owner().IsActive());
}

TEST_F(EffectTest, TheViewTestsKnowTheirMarginsAndOnlyOneFollowsACorner) {
    // With no main camera yet, everything counts as out of view.
    EXPECT_TRUE(Tool::CheckIsOutOfCamera({0, 0, 1000}, 0));
    // At x = 0 it sees 10.26 to each side, and 5.77 up and down.
    Spawn(R"({"tag": "MainCamera", "at": [10, 0, 0], "turn": [0, 270, 0], "Camera": {}})");
    EXPECT_THAT(Tool::GetCorners(Camera::Main(), 10)[0], IsNear({0, 5.774f, -10.264f}));

    // The columns are the position, the strict view test and the test with margins. The margins
    // are not even: 35 still counts on the positive z side, while on the negative side 19 counts
    // and 25 does not.
    const std::tuple<Vec3, bool, bool> cases[] = {
        {{0, 5, 10}, true, true},    {{0, 6, 0}, false, true},    {{0, 0, 35}, false, true},
        {{0, 0, -19}, false, true},  {{0, 0, -25}, false, false}, {{0, -35, 0}, false, true},
        {{0, -36, 0}, false, false},
    };
    const Ref<Object> target = Object::Create("target");
    for (const auto& [position, isInView, isInMargins] : cases) {
        target->SetPosition(position);
        EXPECT_EQ(Tool::CheckInCamera(*target, 10), isInView) << testing::PrintToString(position);
        EXPECT_EQ(Tool::CheckInCameraRect(*target, 10), isInMargins) << testing::PrintToString(position);
    }

    // The corner at 10.26 plus the margin of 2 gives 12.26, so 12 counts as out and 13 does not.
    EXPECT_TRUE(Tool::CheckIsOutOfCamera({0, 99, 12}, 2));
    EXPECT_FALSE(Tool::CheckIsOutOfCamera({0, 0, 13}, 2));
    // The flag turns the comparison round: now 13 is out, and 1 is not.
    Data::self->isPlayerTrunX = true;
    EXPECT_TRUE(Tool::CheckIsOutOfCamera({0, 0, 13}, 2));
    EXPECT_FALSE(Tool::CheckIsOutOfCamera({0, 0, 1}, 2));
}

// A shot fired again at once, far from where it went out, shows only its new way: each trail of the shared streak.
TEST_F(EffectTest, AStreakThatIsReusedAtOnceDrawsNothingFromItsOldPlace) {
    const Ref<Object> shot = Spawn(R"({"children": [{"base": "weapons/kit/trail", "with": {"time": 0.2}}]})");
    for (int frame = 0; frame < 20; frame++) {
        shot->MoveBy({0, 0, 2});
        RunFrames(1);
    }
    shot->Hide();
    RunFrames(1);
    shot->SetPosition({0, 0, -100});
    shot->Show();
    for (int frame = 0; frame < 4; frame++) {
        shot->MoveBy({0, 0, 2});
        RunFrames(1);
        for (const Ref<TrailRenderer>& trail : shot->GetAllInChildren<TrailRenderer>()) {
            for (const Vec3& corner : CornersOf(*trail)) {
                // The new way runs from -100 to -92, while the old one ended at 40. One leftover
                // point, or a band drawn from the old place to the new, would reach past -90.
                EXPECT_LT(corner.z, -90) << frame << " " << trail->Owner().Name();
            }
        }
    }
}

TEST_F(EffectTest, AReusedTrailIsShortForAMomentEvenIfItIsHiddenAgainMeanwhile) {
    const Ref<Object> shot = Spawn(R"({"TrailRenderer": {"time": 0.5}, "TrailRendererClear": {}})");
    const Ref<TrailRenderer> trail = shot->Get<TrailRenderer>();
    RunSeconds(1);
    shot->Hide();
    shot->Show();
    EXPECT_FLOAT_EQ(trail->time, 0.01f);
    // The trail is hidden while its time is still cut to 0.01. The component must not take that
    // for the full time when it is shown again, or the trail would stay short for good.
    shot->Hide();
    RunSeconds(1);
    shot->Show();
    RunFrames(1);
    EXPECT_FLOAT_EQ(trail->time, 0.5f);
}

TEST_F(EffectTest, OnlyMarkedParticlesLiveOnDuringAPause) {
    const std::string puff = R"("ParticleSystem": [{"sprite": "fx/puff", "life": 0.3}])";
    TimeScale::SetPause(true);
    const Ref<Object> plain = Spawn("{" + puff + "}");
    const Ref<Object> marked = Spawn(R"({"DoParticle": {}, )" + puff + "}");
    // Longer than the puff's life of 0.3, so the marked one ends although game time stands still.
    RunSeconds(0.5f);
    EXPECT_TRUE(plain->Get<ParticleSystem>()->IsAlive());
    EXPECT_FALSE(marked->Get<ParticleSystem>()->IsAlive());
}

// The time that the effect played unpaused is not added again when the pause begins.
TEST_F(EffectTest, AMarkedEffectGoesOnFromWhereThePauseFoundIt) {
    const Ref<ParticleSystem> marked =
        Spawn(R"({"DoParticle": {}, "ParticleSystem": [{"sprite": "fx/puff", "life": 1.5}]})")->Get<ParticleSystem>();
    RunSeconds(1);
    TimeScale::SetPause(true);
    RunFrames(2);
    // About 1 of its 1.5 seconds is used. Were the second before the pause counted twice, the
    // effect would be over by now.
    EXPECT_TRUE(marked->IsAlive());
    // This takes it to a little over 1.6 seconds of play, past the end of its life.
    RunSeconds(0.6f);
    EXPECT_FALSE(marked->IsAlive());
}

}  // namespace
