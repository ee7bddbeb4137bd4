#include "engine/scene/World.h"
#include "tests/engine/scene/Probe.h"

namespace {

class WorldTest : public SceneTest {};

/// The paths of the objects that carry them, in the order found.
template <class T>
std::string PathsOf(const List<Ref<T>>& found) {
    std::string paths;
    for (const Ref<T>& each : found) {
        paths += (paths.empty() ? "" : " ") + each->Owner().Path();
    }
    return paths;
}

/// What a walk through the whole world finds.
template <class T>
std::string PathsByWalk(Hidden hidden) {
    List<Ref<T>> found;
    World::Visit(hidden, [&](const Object& object) {
        for (const Ref<T>& each : object.GetAll<T>()) {
            found.Add(each);
        }
        return true;
    });
    return PathsOf(found);
}

TEST_F(WorldTest, AllFindsAKindInTheOrderOfAWalkThroughTheWorld) {
    // Parents before children and components in their order, hidden ones only when asked, subclasses too, and
    // neither templates nor the destroyed.
    const Ref<Object> a = Spawn(R"({"name": "a", "TickProbe": {}, "children": [
        {"name": "b", "Probe": {}, "children": [{"name": "e", "Probe": {}}]},
        {"name": "c", "active": false, "Probe": {}},
        {"name": "d", "Probe": {}, "TickProbe": {}}]})");
    Spawn(R"({"name": "f", "children": [{"name": "g", "TickProbe": {}}]})");
    a->Find("d")->SetAsFirstSibling();
    a->Find("b/e")->SetParent(a->Find("d"));
    a->Copy()->Find("b")->Destroy();
    RunFrames(1);
    const std::string shown = "a a/d a/d a/d/e a/b f/g a(Clone) a(Clone)/d a(Clone)/d a(Clone)/d/e";
    EXPECT_EQ(PathsOf(World::All<Probe>()), shown);
    EXPECT_EQ(PathsByWalk<Probe>(Hidden::Skip), shown);
    EXPECT_EQ(PathsOf(World::All<Probe>(Hidden::Include)), PathsByWalk<Probe>(Hidden::Include));
    EXPECT_EQ(PathsOf(World::All<TickProbe>()), "a a/d f/g a(Clone) a(Clone)/d");

    a->Hide();
    for (int i = 0; i < 70; i++) {
        Spawn(R"({"name": "many", "Probe": {}})", a->Find("b"));
    }
    EXPECT_EQ(PathsOf(World::All<Probe>()), PathsByWalk<Probe>(Hidden::Skip)) << "too many for the index";
    EXPECT_EQ(PathsOf(World::All<TickProbe>()), "f/g a(Clone) a(Clone)/d");
}

}  // namespace
