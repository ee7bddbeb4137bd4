/*
 * Checks that the pool hands out hidden copies in turn, adds one when all are busy, and takes them
 * back clean of their last use.
 */
#include "framework/pool/Pool.h"

#include "tests/support/EngineTest.h"

namespace {

class PoolTest : public EngineTest {
protected:
    Ref<Object> Take(Ref<Object> parent = nullptr) { return pool->SetSpawn(shell, kUp, kNoRotation, parent); }

    Ref<Pool> pool = Spawn(R"({"name": "ObjectPool", "Pool": {}})")->Get<Pool>();
    Ref<Object> shell = Spawn(R"({"name": "shell", "active": false, "scale": 2})");
};

TEST_F(PoolTest, GrowsOnlyWhenEveryCopyIsBusyAndHandsOutInRotation) {
    const List<Ref<Object>> copies = {Take(), Take(), Take()};
    EXPECT_EQ(copies[2]->Path(), "ObjectPool/shell/shell(Clone)2");
    EXPECT_EQ(copies[2]->Position(), kUp);

    Pool::SetRecycleOrDestroy(*copies[1]);
    EXPECT_EQ(Take(), copies[1]);
    pool->SetHideAll();
    // The search goes on after the copy handed out last, so with all free it gives 2 and then 0.
    EXPECT_EQ(Take(), copies[2]);
    EXPECT_EQ(Take(), copies[0]);
}

TEST_F(PoolTest, AReturnedCopyIsHomeAndHasItsScaleBackWhileAStrangerIsDestroyed) {
    const Ref<Object> stranger = Object::Create("stranger");
    const Ref<Object> copy = Take(stranger);
    copy->SetLocalScale(5);
    // The copy must leave the stranger on its return, or it would be destroyed along with it on
    // the next line.
    Pool::SetRecycleOrDestroy(*copy);
    Pool::SetRecycleOrDestroy(*stranger);
    RunFrames(1);
    EXPECT_FALSE(stranger);
    EXPECT_FALSE(copy->IsActive());
    EXPECT_EQ(copy->LocalScale(), Vec3(2));
}

TEST_F(PoolTest, CopiesUnderAHiddenParentAreFreeAndDestroyedOnesAreReplaced) {
    const Ref<Object> holder = Object::Create("holder");
    const Ref<Object> copy = Take(holder);
    holder->Hide();
    // The copy is not hidden itself, but its parent is, so it counts as free and is moved out.
    EXPECT_EQ(Take(), copy);
    EXPECT_TRUE(copy->IsShown());

    copy->Destroy();
    RunFrames(1);
    EXPECT_EQ(Take()->Name(), "shell(Clone)0");
}

}  // namespace
