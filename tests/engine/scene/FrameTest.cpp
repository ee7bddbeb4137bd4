/*
 * Pins down where things happen within a frame, and how window notices and log listeners behave.
 * Probes write each callback into one shared list, and the tests empty it before the step of
 * interest, then compare the list as one string. Actions stored under an event's name run inside
 * that callback, which is how routines are started or errors raised at an exact point.
 */
#include "engine/animation/Tween.h"
#include "engine/core/Time.h"
#include "engine/reflect/Register.h"
#include "engine/scene/World.h"
#include "tests/engine/scene/Probe.h"

/// A probe that also writes down what the window tells the program.
class NoticeProbe : public Probe {
    void OnFocus(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }
    void OnPause(bool isPaused) override { Note(isPaused ? "pause" : "resume"); }
    void OnQuit() override { Note("quit"); }
};

// Makes the class known by name, so the JSON given to Spawn can ask for it.
REGISTER(NoticeProbe, Probe);

namespace {

using FrameTest = SceneTest;

// Takes its parameters by value because they are kept in the coroutine's frame: a reference could
// dangle once the caller's statement ends.
Routine NoteAfter(Ref<Probe> probe, Wait wait, std::string note) {
    co_await wait;
    probe->Note(note);
}

TEST_F(FrameTest, RoutinesTweensAnimatorsAndDestructionHaveTheirPlaces) {
    const Ref<Object> a = Spawn(R"({"name": "a", "TickProbe": {},
        "Animator": {"graph": {"states": {"Only": {"events": [[0.025, "Note", "animator"]]}}}}})");
    const Ref<Probe> probe = a->Get<Probe>();
    // Started in the first frame's late update, so the routine's next frame is the one checked
    // below.
    probe->inside["late"] = [&] { probe->Run(NoteAfter(probe, NextFrame(), "routine")); };
    RunFrames(1, 0.001f);

    probe->inside["update"] = [&] { probe->Run(NoteAfter(probe, EndOfFrame(), "end")); };
    Tween::MoveX(a, 1, 0).OnComplete([&] { probe->Note("tween"); });
    // Asked for before the frame runs, yet the object goes through each phase first: disable and
    // destroy come last.
    a->Destroy();
    Probe::TakeEvents();
    // 0.03 seconds carry the animator past its event at 0.025, which the first frame of 0.001
    // could not reach.
    RunFrames(1, 0.03f);
    EXPECT_EQ(Probe::TakeEvents(), "a.fixed a.update a.routine a.tween a.animator a.late a.end a.disable a.destroy");
}

TEST_F(FrameTest, TheFixedStepIsWritableDownToAMillisecond) {
    const Ref<Probe> probe = Spawn(R"({"name": "a", "TickProbe": {}})")->Get<Probe>();
    float deltaInStep = 0;
    probe->inside["fixed"] = [&] { deltaInStep = Time::Delta(); };
    Time::SetFixedStep(0);
    // A step of 0 is raised to 0.001. The frame then holds ten and a half steps, so rounding can't
    // tip the count of 10.
    RunFrames(1, 0.0105f);
    EXPECT_EQ(std::ranges::count(Probe::events, "a.fixed"), 10);
    EXPECT_FLOAT_EQ(deltaInStep, 0.001f);
    // The step length is seen only inside fixed updates; afterwards the delta is the frame's
    // again.
    EXPECT_FLOAT_EQ(Time::Delta(), 0.0105f);
}

TEST_F(FrameTest, FocusPauseAndQuitAreSeparateNoticesThatOutliveAnError) {
    const Ref<Probe> faulty = Spawn(R"({"name": "a", "NoticeProbe": {}})")->Get<Probe>();
    Spawn(R"({"name": "hidden", "NoticeProbe": {}})")->Hide();
    Spawn(R"({"name": "b", "NoticeProbe": {}})");
    // The target is empty, so this throws inside the first probe's quit. The second must still be
    // told.
    faulty->inside["quit"] = [&] { faulty->target->Hide(); };
    Probe::TakeEvents();
    World::NotifyFocus(false);
    World::NotifyPause(true);
    World::NotifyQuit();
    // The hidden object hears nothing, and each notice reaches both probes before the next one is
    // sent.
    EXPECT_EQ(Probe::TakeEvents(), "a.blur b.blur a.pause b.pause a.quit b.quit");
    EXPECT_EQ(TakeFaults(), 1);
}

TEST(Log, AListenerHearsEachLevelOnlyWhileItExists) {
    std::vector<LogLevel> heard;
    {
        // The listener lives as long as this object, so "four", logged after the block, is not
        // heard. The list is declared outside because the listener writes to it.
        const Log::Subscription subscription([&](LogLevel level, std::string_view) { heard.push_back(level); });
        Log::Info("one");
        Log::Warning("two");
        Log::Error("three");
    }
    Log::Info("four");
    EXPECT_THAT(heard, testing::ElementsAre(LogLevel::Info, LogLevel::Warning, LogLevel::Error));
}

}  // namespace
