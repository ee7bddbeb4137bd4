/*
 * Tests the life of objects: showing, hiding, copying, moving, destroying, looking up and
 * replacing them with a scene. Most tests spawn a small tree from JSON, do one thing, and compare
 * the callbacks that the probes wrote into their shared list. TakeEvents also empties that list,
 * so each comparison covers just what happened since the one before. Whether RunFrames stands
 * between an action and its check matters: some callbacks run inside the call, while start and
 * destruction wait for a frame.
 */
#include "engine/core/Time.h"
#include "engine/reflect/Codec.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "tests/engine/scene/Probe.h"

namespace {

using testing::HasSubstr;

// Covers three ways of being off: b is fully on, c is a hidden object, and d is a shown object
// with a disabled component.
const char* const kFamily = R"({"name": "a", "Probe": {}, "children": [
    {"name": "b", "Probe": {}}, {"name": "c", "active": false, "Probe": {}}, {"name": "d", "Probe": {"enabled": false}}]})";

class ObjectTest : public SceneTest {};

TEST_F(ObjectTest, CallbacksRunInsideTheCallThatShowsOrHides) {
    const Ref<Object> a = Spawn(kFamily);
    // Hidden c isn't even created. The disabled component on d is created but not enabled.
    EXPECT_EQ(Probe::TakeEvents(), "a.create a.enable b.create b.enable d.create");
    // Already shown, so this adds no event. The two frames after it show that start runs once.
    a->Show();
    RunFrames(2);
    EXPECT_EQ(Probe::TakeEvents(), "a.start b.start");
    a->Hide();
    // Makes c active under a hidden parent, which runs nothing yet. Its create and enable follow
    // when the parent is shown.
    a->Find("c")->Show();
    EXPECT_EQ(Probe::TakeEvents(), "a.disable b.disable");
    a->Show();
    // Enabling the component runs its enable at once, but its start waits for the next frame,
    // together with that of c.
    a->Find("d")->Get<Probe>()->SetEnabled(true);
    EXPECT_EQ(Probe::TakeEvents(), "a.enable b.enable c.create c.enable d.enable");
    RunFrames(1);
    EXPECT_EQ(Probe::TakeEvents(), "c.start d.start");
    a->Add<Probe>();
    EXPECT_EQ(Probe::TakeEvents(), "a.create a.enable");
}

TEST_F(ObjectTest, AFrameRunsItsPhasesInOrderAndAPauseStopsOnlyFixedSteps) {
    const Ref<Object> a = Spawn(R"({"name": "a", "TickProbe": {}})");
    Probe::TakeEvents();
    RunFrames(1, 0.04f);
    EXPECT_EQ(Probe::TakeEvents(), "a.start a.fixed a.fixed a.update a.late");

    // With time stopped there are no fixed steps, yet update and late update go on, and the real
    // delta still measures the frame.
    Time::SetScale(0);
    RunFrames(1);
    EXPECT_EQ(Probe::TakeEvents(), "a.update a.late");
    EXPECT_EQ(Time::Delta(), 0);
    EXPECT_EQ(Time::RealDelta(), kFrame);

    Time::SetScale(1);
    // A frame of 30 seconds is cut to the longest one allowed, which holds five fixed steps, so a
    // long stall can't cause a flood of them.
    RunFrames(1, 30);
    EXPECT_EQ(Time::Delta(), Time::kLongestFrame);
    EXPECT_EQ(std::ranges::count(Probe::events, "a.fixed"), 5);

    // Hiding and showing must not enter the probe twice in the frame's list of callbacks.
    a->Hide();
    a->Show();
    Probe::TakeEvents();
    RunFrames(1, 0.001f);
    EXPECT_EQ(Probe::TakeEvents(), "a.update a.late") << "shown again, it is still called only once";
}

TEST_F(ObjectTest, AnObjectMayHideItselfInsideACallback) {
    const Ref<Object> a =
        Spawn(R"({"name": "a", "active": false, "Probe": {}, "children": [{"name": "b", "Probe": {}}]})");
    // The parent hides itself before its child is reached, so b is never created, and a never
    // starts although a frame follows.
    a->Get<Probe>()->inside["enable"] = [&] { a->Hide(); };
    a->Show();
    RunFrames(1);
    EXPECT_EQ(Probe::TakeEvents(), "a.create a.enable a.disable");
}

TEST_F(ObjectTest, AnObjectMayMoveOrDestroyItselfInsideACallback) {
    const Ref<Object> shelf = Spawn(R"({"active": false})");
    const Ref<Object> a = Spawn(R"({"name": "a", "TickProbe": {}})");
    const Ref<Object> b = Spawn(R"({"name": "b", "TickProbe": {}})");
    // Moving under a hidden parent hides the object at once, so it gets no late update in this
    // frame.
    a->Get<Probe>()->inside["update"] = [&] { a->SetParent(shelf); };
    // Destruction waits, so in contrast b still has its late update before it is disabled and
    // destroyed.
    b->Get<Probe>()->inside["update"] = [&] { b->Destroy(); };
    Probe::TakeEvents();
    RunFrames(1, 0.001f);
    EXPECT_EQ(Probe::TakeEvents(), "a.start b.start a.update a.disable b.update b.late b.disable b.destroy");
    a->SetParent(nullptr);
    EXPECT_EQ(Probe::TakeEvents(), "a.enable");
}

TEST_F(ObjectTest, DestructionWaitsForTheEndOfTheFrameAndEmptiesEveryReference) {
    const Ref<Object> a = Spawn(kFamily);
    const Ref<Object> b = a->Find("b");
    Probe::self = b->Get<Probe>();
    int calls = 0;
    // The wrapped call works only while its probe exists: it counts once before the frame ends and
    // does nothing afterwards.
    const auto callback = Probe::self->Guarded([&calls] { ++calls; });
    RunFrames(1);
    Probe::TakeEvents();

    b->Destroy();
    a->Destroy();
    // Asking twice must not destroy twice.
    a->Destroy();
    callback();
    EXPECT_TRUE(a->IsShown());
    RunFrames(1);
    callback();
    EXPECT_EQ(calls, 1);
    // Objects go in the order asked for, b before its parent. The component on d was never
    // enabled, so it has no disable, and c was never created, so it has no event at all.
    EXPECT_EQ(Probe::TakeEvents(), "b.disable a.disable b.destroy a.destroy d.destroy");
    // New objects with the same names must not bring the old references back to life.
    Spawn(kFamily);
    EXPECT_FALSE(a || b || Probe::self);
    EXPECT_EQ(a, nullptr);
}

TEST_F(ObjectTest, AnErrorEndsOneCallbackAndNamesTheObject) {
    const Ref<Object> a =
        Spawn(R"({"name": "a", "children": [{"name": "b", "TickProbe": {}}, {"name": "c", "TickProbe": {}}]})");
    const Ref<Probe> probe = a->GetInChildren<Probe>();
    // Both actions throw, one through an empty reference and one through an index into an empty
    // list. Each ends its own callback only: b still gets its late update, and c misses nothing.
    probe->inside["update"] = [&] { probe->target->Hide(); };
    probe->inside["late"] = [&] { probe->links[0].object = nullptr; };
    RunFrames(1);
    EXPECT_THAT(Probe::TakeEvents(), HasSubstr("b.update c.update b.late c.late"));
    EXPECT_EQ(TakeFaults(), 2);
    EXPECT_TRUE(LogContains("a/b (TickProbe): an empty or destroyed Ref<Object>"));
}

TEST_F(ObjectTest, ACopyRemapsInnerReferencesAndKeepsOuterOnes) {
    const Ref<Object> outer = Object::Create("outer");
    const Ref<Object> a = Spawn(R"({"name": "a", "active": false,
        "Probe": {"mood": "生气", "binding": {"call": "Probe.Add", "on": "b", "args": [3]},
                  "links": [{"object": "b", "probes": [".", "b"]}]},
        "children": [{"name": "b", "Probe": {}}]})");
    a->Get<Probe>()->target = outer;
    // Set after spawning, so the copy has to take the present values and not those of the JSON.
    a->Get<Probe>()->number = 9;

    const Ref<Object> copy = a->Copy();
    const Ref<Probe> probe = copy->Get<Probe>();
    const Ref<Probe> inner = copy->Find("b")->Get<Probe>();
    EXPECT_EQ(copy->Name(), "a(Clone)");
    EXPECT_FALSE(copy->IsActive());
    EXPECT_EQ(probe->number, 9);
    EXPECT_EQ(NameOf(probe->mood), "生气");
    // The target lies outside the copied tree, so it stays the same object. The links below lie
    // inside and must lead to the copy's own parts.
    EXPECT_EQ(probe->target, outer);
    EXPECT_EQ(probe->links[0].object, copy->Find("b"));
    EXPECT_THAT(probe->links[0].probes, testing::ElementsAre(probe, inner));
    // Calls Add with 3 on the copy's b, so 0 becomes 3 there while the original's b stays at 0.
    probe->binding.Invoke();
    EXPECT_EQ(inner->number, 3);
    EXPECT_EQ(a->Find("b")->Get<Probe>()->number, 0);
}

TEST_F(ObjectTest, TemplatesRunNothingAndMayReferToEachOther) {
    // Hen names egg before that file exists and egg names hen back, so loading must not follow the
    // circle without end.
    WriteContent("templates/hen.json", R"({"Probe": {"target": "@egg"}})");
    WriteContent("templates/egg.json", R"({"Probe": {"target": "@hen"}})");
    Object& hen = Templates::Get("hen");
    RunFrames(1);
    // A template is not part of the world: frames run none of its callbacks, and a search by name
    // doesn't find it. Copying it does create and enable.
    EXPECT_EQ(Probe::TakeEvents(), "");
    EXPECT_EQ(hen.Get<Probe>()->target->Get<Probe>()->target, &hen);
    EXPECT_FALSE(World::Find("hen"));
    EXPECT_FALSE(Templates::Find("rooster"));
    EXPECT_EQ(hen.Copy(kUp, kNoRotation)->Position(), kUp);
    EXPECT_EQ(Probe::TakeEvents(), "hen(Clone).create hen(Clone).enable");
}

TEST_F(ObjectTest, LookUpsSeeHiddenObjectsOnlyWhereAsked) {
    const Ref<Object> a = Spawn(kFamily);
    a->Find("c")->SetTag("Prize");
    EXPECT_EQ(World::Find("a/b"), a->Child(0));
    EXPECT_FALSE(World::Find("c"));
    EXPECT_EQ(World::FindAllWithTag("Prize").Count(), 0);
    // Counts a, b and d: a disabled component is still found, but c is hidden. Including hidden
    // ones makes four.
    EXPECT_EQ(a->GetAllInChildren<Probe>().Count(), 3);
    EXPECT_EQ(World::All<Probe>(Hidden::Include).Count(), 4);
    // The new object has no component, so the search climbs to its parent b. Asking for the base
    // class finds the Probe there.
    EXPECT_EQ(Object::Create("e", a->Find("b"))->GetInParents<Component>(), a->Find("b")->Get<Probe>());
    a->Find("c")->Show();
    const List<Ref<Object>> prizes = World::FindAllWithTag("Prize");
    ASSERT_EQ(prizes.Count(), 1);
    EXPECT_EQ(prizes[0], a->Child(1));
}

TEST_F(ObjectTest, MessagesAndCallsReachRegisteredOperations) {
    // A bare 4 in place of an object of fields sets the number, which "Double" then turns into 8.
    const Ref<Probe> probe = Spawn(R"({"name": "a", "Probe": 4, "TickProbe": {}})")->Get<Probe>();
    Probe::TakeEvents();
    World::SendMessage("a", "Note", "hello");
    // The operation takes no argument besides the probe, so the text is dropped.
    World::SendMessage("a", "Double", "ignored");
    World::SendMessage("a", "Explode", "");
    // Two entries because the object has two components that take the message, and it reaches
    // both.
    EXPECT_EQ(Probe::TakeEvents(), "a.hello a.hello");
    EXPECT_EQ(probe->number, 8);
    EXPECT_TRUE(LogContains("nobody takes the message \"Explode\""));

    const ClassInfo& type = *ClassInfo::Find("TickProbe");
    // Works without an object, as the registered function takes no probe. It is also found through
    // the derived class.
    EXPECT_EQ(type.Call(nullptr, "Sum", std::vector<Json>{1, 0.5}), Json(1.5));
    Probe::self = probe;
    EXPECT_EQ(type.Field(nullptr, "self")->Member("number")->ToJson(), Json(8));
}

TEST_F(ObjectTest, PlacementFollowsParentsMirrorsAndZeroScale) {
    // The child's local (0, 1, 3) is scaled to (0, 2, -6), the quarter turn takes z to x and gives
    // (-6, 2, 0), and adding (10, 0, 0) yields (4, 2, 0).
    const Ref<Object> parent = Spawn(R"({"at": [10, 0, 0], "turn": [0, 90, 0], "scale": [2, 2, -2]})");
    const Ref<Object> child = Spawn(R"({"at": [0, 1, 3]})", parent);
    EXPECT_THAT(child->Position(), IsNear({4, 2, 0}));
    EXPECT_THAT(child->Forward(), IsNear(kRight));
    // Moves one world unit along the child's own forward, which points right. The parent's scale
    // of 2 doesn't stretch the step.
    child->Translate(kForward);
    EXPECT_THAT(child->Position(), IsNear({5, 2, 0}));
    parent->MoveBy(kUp);
    EXPECT_THAT(child->Position(), IsNear({5, 3, 0}));

    child->SetParent(nullptr);
    EXPECT_THAT(child->LocalPosition(), IsNear({5, 3, 0}));
    EXPECT_THAT(child->LocalScale(), IsNear({2, 2, -2}));
    child->SetParent(parent, Keep::Local);
    // Keeping the local (5, 3, 0), the scale gives (10, 6, 0), the turn (0, 6, -10), and the
    // parent now at (10, 1, 0) makes (10, 7, -10).
    EXPECT_THAT(child->Position(), IsNear({10, 7, -10}));

    // No local position can reach another point under a scale of zero, so the child stays at its
    // parent instead of getting a broken position.
    parent->SetLocalScale(0);
    child->SetPosition(kOne);
    EXPECT_THAT(child->Position(), IsNear(parent->Position()));
    // An object can't be put under its own descendant, which would close a circle.
    EXPECT_THROW(parent->SetParent(child), std::logic_error);
}

TEST_F(ObjectTest, ASceneLoadReplacesAllButKeptObjects) {
    WriteContent("scenes/next.json",
                 R"({"children": [{"name": "x", "Probe": {"target": "y"}}, {"name": "y", "Probe": {}}]})");
    const Ref<Object> kept = Object::Create("kept");
    kept->KeepAcrossScenes();
    const Ref<Object> old = Spawn(R"({"name": "old", "Probe": {}})");
    // Loading must go on while game time stands still.
    Time::SetScale(0);

    const auto load = Scenes::LoadAsync("next");
    // After four frames the load is still under way and the old object alive. The swap falls in
    // the fifth, so a change to the loading stages would need other counts here.
    RunFrames(4);
    EXPECT_TRUE(old && !load->isDone && load->progress > 0 && load->progress < 1);
    Probe::TakeEvents();
    RunFrames(1);
    // The old scene is fully gone before the new one is created, and the new objects start within
    // the same frame.
    EXPECT_EQ(Probe::TakeEvents(), "old.disable old.destroy x.create x.enable y.create y.enable x.start y.start");
    EXPECT_TRUE(kept && !old && load->isDone && load->progress == 1);
    // x names y, which comes later in the file, so names are resolved after both objects exist.
    EXPECT_EQ(World::Find("x")->Get<Probe>()->target, World::Find("y"));
}

TEST_F(ObjectTest, AFaultySceneLeavesTheOldOneInPlace) {
    WriteContent("scenes/bad.json", R"({"children": [{"Probe": {"target": "nowhere"}}]})");
    const Ref<Object> old = Object::Create("old");
    // A missing file is reported by the call itself, while faulty content shows up later as a
    // fault during the load.
    EXPECT_THROW(Scenes::LoadAsync("missing"), ContentError);
    const auto load = Scenes::LoadAsync("bad");
    RunFrames(10);
    // A failed load also counts as done, so code waiting for it doesn't wait forever.
    EXPECT_TRUE(old && load->isDone);
    EXPECT_EQ(TakeFaults(), 1);
}

}  // namespace
