/*
 * Exercises the base layer that other code builds on: single instances, the debug log, the counted
 * pause with its delays, and the event bus. The first three run inside a test engine, while the
 * event tests need no engine and talk to the static dispatcher directly. Those use different event
 * names, so listeners left behind by one do not hear the other.
 */
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "framework/base/LGameEventDispatcher.h"
#include "framework/base/Singletons.h"
#include "framework/base/Tool.h"
#include "framework/base/WDebug.h"
#include "framework/time/TimeScale.h"
#include "tests/support/EngineTest.h"

struct Searched : WSingleMono<Searched> {};
struct Quitting : Singleton<Quitting> {};
struct FirstWins : VeskoInstanceMono<FirstWins> {};

namespace {

class FrameworkBaseTest : public EngineTest {};

TEST_F(FrameworkBaseTest, SingleInstancesAreMadeOnceAndEndAsTheirBaseSays) {
    // The first call makes the object. The same one must be found after a scene load, so it does
    // not belong to the scene.
    const Ref<Searched> searched = Searched::self();
    WriteContent("scenes/empty.json", "{}");
    Scenes::LoadNow("empty");
    EXPECT_EQ(Searched::self(), searched);
    EXPECT_EQ(searched->Owner().Name(), "WS_Searched");

    Quitting::Instance();
    // There are two ways to end it. After DestorySingleton the next call makes a new instance, but
    // once the object itself is destroyed, Instance stays empty until the engine restarts.
    Quitting::DestorySingleton();
    RunFrames(1);
    Quitting::Instance()->Owner().Destroy();
    RunFrames(1);
    EXPECT_FALSE(Quitting::Instance());
    RestartEngine();
    EXPECT_TRUE(Quitting::Instance()) << "the next engine's world makes it anew";

    const Ref<FirstWins> first = FirstWins::Instance();
    Object::Create("second")->Add<FirstWins>()->Owner().Destroy();
    RunFrames(1);
    EXPECT_FALSE(first || FirstWins::HasInstance());
}

TEST_F(FrameworkBaseTest, TheDebugLogNestsItsColoursAndFollowsItsSwitches) {
    WDebug::AllowLogWarning = false;
    logLines.clear();
    WDebug::WLog(ColorDebug::红, "a", 3);
    WDebug::WLog(true);
    WDebug::WLogError("a", 0.1f);
    WDebug::WLogWarning("unheard");
    // ElementsAre wants exactly these three lines, so the switched-off warning must leave none.
    // Each further argument wraps all that came before it in another colour tag.
    EXPECT_THAT(logLines,
                testing::ElementsAre("<color=red><color=red><color=red>红</color>》《a》</color>》《3》</color>",
                                     "<color=grey>True</color>", "a+_+0.1"));
}

TEST_F(FrameworkBaseTest, ThePauseIsCountedAndHoldsOnlyGameTimeDelays) {
    const Ref<Component> clock = Spawn(R"({"ToolUpdate": {}})")->Get<Component>();
    std::string ran;
    Tool::SetCoroutine(
        *clock, [&] { ran += "now "; }, 0, true);
    Tool::SetCoroutine(
        *clock, [&] { ran += "game "; }, 0.5f);
    Tool::SetCoroutine(
        *clock, [&] { ran += "real "; }, 0.5f, true);
    EXPECT_EQ(ran, "now ");

    TimeScale::SetPause(true);
    TimeScale::SetPause(true);
    TimeScale::SetNormalTimeScale(0.5f);
    // Two pauses and one release leave one pause held. In the next two seconds the real-time delay
    // runs out and the game-time one stands still.
    TimeScale::SetPause(false);
    RunSeconds(2);
    EXPECT_EQ(ran, "now real ");

    TimeScale::SetPause(false);
    TimeScale::SetPause(false);
    // The normal scale set during the pause now applies: 1.1 real seconds at 0.5 make 0.55 game
    // seconds, just enough for the delay of 0.5.
    RunSeconds(1.1f);
    EXPECT_EQ(ran, "now real game ");
    EXPECT_EQ(Time::Scale(), 0.5f);
    TimeScale::SetPause(true);
    EXPECT_TRUE(TimeScale::GetCurIsPause()) << "a release too many is not owed later";
}

struct Listener : Referable {
    void Hear(Referable*, const LGameEvent&) {
        ++heard;
        if (reaction) {
            // The reaction is cleared before it is called, so it runs once and may dispatch the
            // same event again without endless recursion.
            std::exchange(reaction, nullptr)();
        }
    }

    OnEvent Callback() { return OnEvent::Of<&Listener::Hear>(*this); }

    int heard = 0;
    std::function<void()> reaction;
};

TEST(EventBus, ChangesMadeDuringADispatchApplyAtItsEnd) {
    Listener first;
    Listener removed;
    Listener added;
    LGameEventDispatcher::addListener("tick", first.Callback());
    // Adding the same callback twice counts once, as the first total of 1 shows.
    LGameEventDispatcher::addListener("tick", first.Callback());
    LGameEventDispatcher::addListener("tick", removed.Callback());
    first.reaction = [&] {
        LGameEventDispatcher::removeListener("tick", removed.Callback());
        LGameEventDispatcher::addListener("tick", added.Callback());
    };
    LGameEventDispatcher::dispatcherEvent(nullptr, LGameEvent("tick"));
    EXPECT_EQ(std::tuple(first.heard, removed.heard, added.heard), std::tuple(1, 1, 0));

    first.reaction = [] { LGameEventDispatcher::dispatcherEvent(nullptr, LGameEvent("tick")); };
    LGameEventDispatcher::dispatcherEvent(nullptr, LGameEvent("tick"));
    // The outer dispatch brings first to 2, its nested one brings it to 3, and added hears both.
    // The removed listener stays at 1.
    EXPECT_EQ(std::tuple(first.heard, removed.heard, added.heard), std::tuple(3, 1, 2));
}

TEST(EventBus, AfterANestedDispatchChangesApplyAtOnceAndTheOuterOneStaysInsideItsList) {
    Listener raiser;
    Listener remover;
    Listener last;
    for (Listener* listener : {&raiser, &remover, &last}) {
        LGameEventDispatcher::addListener("nested", listener->Callback());
    }
    raiser.reaction = [] { LGameEventDispatcher::dispatcherEvent(nullptr, LGameEvent("unheard")); };
    remover.reaction = [&] {
        LGameEventDispatcher::removeListener("nested", remover.Callback());
        LGameEventDispatcher::removeListener("nested", last.Callback());
    };
    LGameEventDispatcher::dispatcherEvent(nullptr, LGameEvent("nested"));
    // The nested dispatch has ended by the time remover acts, so its removals take effect at once
    // and last is never reached, although the outer dispatch is still running.
    EXPECT_EQ(std::tuple(raiser.heard, remover.heard, last.heard), std::tuple(1, 1, 0));

    LGameEventDispatcher::dispatcherEvent(nullptr, LGameEvent("nested"));
    EXPECT_EQ(std::tuple(raiser.heard, remover.heard, last.heard), std::tuple(2, 1, 0));
}

}  // namespace
