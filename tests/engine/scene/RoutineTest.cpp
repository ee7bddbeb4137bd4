/*
 * Checks when a routine's waits end and what stops it. The fixture holds a probe under a parent
 * object; routines started on the probe write notes into the shared event list, and tests step
 * frames and compare. NoteAfter is a single wait and Twice nests two of them, so a test can see
 * what runs between the waits.
 */
#include "engine/core/Time.h"
#include "tests/engine/scene/Probe.h"

namespace {

class RoutineTest : public SceneTest {
protected:
    RoutineTest() {
        // Lets the probe's start pass and then drops the setup events, so tests see only their
        // own.
        RunFrames(1);
        Probe::TakeEvents();
    }

    Routine NoteAfter(Wait wait, std::string note) {
        co_await wait;
        probe->Note(note);
    }

    Routine Twice(Wait wait) {
        probe->Note("begin");
        co_await NoteAfter(wait, "first");
        probe->Note("between");
        co_await NoteAfter(wait, "second");
    }

    Ref<Object> parent = Object::Create("parent");
    // Uses parent, so it has to be declared after it: members are initialised in order of
    // declaration.
    Ref<Probe> probe = Object::Create("a", parent)->Add<Probe>();
};

TEST_F(RoutineTest, EachWaitEndsOnItsFrame) {
    const struct {
        Wait wait;
        float timeScale;
        int frames;  // 0: never
    } cases[] = {
        {NextFrame(), 0, 1},    {Seconds(0), 0, 1},   {Seconds(1), 1, 45},     {Seconds(1), 0.5f, 90},
        {Seconds(0.01f), 0, 0}, {EndOfFrame(), 0, 1}, {RealSeconds(1), 0, 45},
    };
    for (const auto& [wait, timeScale, frames] : cases) {
        Time::SetScale(timeScale);
        RoutineHandle handle = probe->Run(NoteAfter(wait, "done"));
        int waited = 0;
        for (; handle.IsRunning() && waited < 100; ++waited) {
            RunFrames(1);
        }
        // A wait that never ends stops the loop at 100, and 100 % 100 is the 0 that stands for it
        // in the table.
        EXPECT_EQ(waited % 100, frames);
        // Ends such a routine, so it can't write its note during a later case.
        handle.Stop();
    }
}

TEST_F(RoutineTest, AWaitBegunInAnUpdateEndsAfterTheNextUpdateOrAtTheEndOfThisFrame) {
    probe->Owner().Add<TickProbe>()->inside["update"] = [this] {
        probe->Run(NoteAfter(NextFrame(), "next"));
        probe->Run(NoteAfter(EndOfFrame(), "end"));
    };
    RunFrames(2, 0.001f);
    EXPECT_THAT(Probe::TakeEvents(), testing::EndsWith("a.update a.late a.end a.update a.next a.late"));
}

TEST_F(RoutineTest, NestedRoutinesReadLikeCalls) {
    probe->Run(Twice(NextFrame()));
    // Run goes on to the first wait at once, before a frame passes.
    EXPECT_EQ(Probe::TakeEvents(), "a.begin");
    RunFrames(1);
    // The outer routine resumes in the same frame in which the inner one ends.
    EXPECT_EQ(Probe::TakeEvents(), "a.first a.between");
    RunFrames(1);
    EXPECT_EQ(Probe::TakeEvents(), "a.second");
}

TEST_F(RoutineTest, HidingKillsForGoodButTheRunningStepFinishes) {
    probe->inside["first"] = [this] {
        parent->Hide();
        parent->Show();
    };
    probe->Run(Twice(NextFrame()));
    RunFrames(5);
    // The routine dies when its object is hidden, but the step under way still writes "between".
    // Showing the object again doesn't revive it, so "second" never comes.
    EXPECT_EQ(Probe::TakeEvents(), "a.begin a.first a.disable a.enable a.between");

    parent->Hide();
    // On a hidden object the routine doesn't even begin, so no "begin" is written.
    EXPECT_FALSE(probe->Run(Twice(NextFrame())).IsRunning());
    EXPECT_EQ(Probe::TakeEvents(), "a.disable");
}

TEST_F(RoutineTest, WhatStopsARoutine) {
    const struct {
        const char* name;
        std::function<void(Probe&)> act;
        bool routineSurvives;
        bool lastingCallSurvives;
    } cases[] = {
        {"disable", [](Probe& owner) { owner.SetEnabled(false); }, true, true},
        {"stop all", [](Probe& owner) { owner.StopAllRoutines(); }, false, true},
        {"hide", [](Probe& owner) { owner.Owner().Hide(); }, false, true},
        {"destroy the object", [](Probe& owner) { owner.Owner().Destroy(); }, false, false},
        {"destroy the component", [](Probe& owner) { owner.DestroyComponent(); }, false, false},
    };
    for (const auto& test : cases) {
        const Ref<Probe> owner = Object::Create("owner")->Add<Probe>();
        bool routineRan = false;
        bool lastingCallRan = false;
        // Both calls are due after 0.1 seconds and 0.2 are run, so the ones that survive finish
        // before the flags they refer to go out of scope.
        owner->After(0.1f, [&] { routineRan = true; });
        owner->AfterEvenIfHidden(0.1f, [&] { lastingCallRan = true; });
        test.act(*owner);
        RunSeconds(0.2f);
        EXPECT_EQ(routineRan, test.routineSurvives) << test.name;
        EXPECT_EQ(lastingCallRan, test.lastingCallSurvives) << test.name;
    }
}

TEST_F(RoutineTest, AnErrorInANestedRoutineEndsTheWholeRoutineAsOneFault) {
    // The error leaves the inner routine through the outer one's wait, so "between" isn't reached
    // and a single fault is counted, not one for each level.
    probe->inside["first"] = [this] { probe->target->Hide(); };
    probe->Run(Twice(NextFrame()));
    RunFrames(5);
    EXPECT_EQ(Probe::TakeEvents(), "a.begin a.first");
    EXPECT_EQ(TakeFaults(), 1);
}

}  // namespace
