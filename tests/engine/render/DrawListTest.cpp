#include "engine/render/DrawList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

using testing::ElementsAre;

/// Quads of one sorting order each, apart in the drawing order: each is clipped to a rectangle of its own.
class DrawListTest : public testing::Test {
protected:
    DrawListTest() { list.Reset(View{}); }

    void AddQuad(int sortingOrder) {
        list.Begin(sortingOrder, Vec3(0));
        const ClipRect own{Vec3(static_cast<float>(sortingOrder)), Vec3(static_cast<float>(sortingOrder) + 1)};
        list.AddQuad({.depthTest = false, .clip = own}, {});
    }

    std::vector<int> Orders() const {
        std::vector<int> orders;
        for (const DrawList::Item& item : list.Items()) {
            orders.push_back(item.place.sortingOrder);
        }
        return orders;
    }

    DrawList list;
};

// A list is sorted once however often it is asked to be, and again when anything is added to it.
TEST_F(DrawListTest, WhatIsAddedAfterASortIsSortedInWhenAskedAgain) {
    AddQuad(2);
    AddQuad(0);
    list.Sort();
    const DrawList::Item* items = list.Items().data();
    const uint32_t* indices = list.Indices().data();
    list.Sort();
    ASSERT_THAT(Orders(), ElementsAre(0, 2));
    EXPECT_EQ(list.Items().data(), items) << "sorted again";
    EXPECT_EQ(list.Indices().data(), indices) << "sorted again";
    AddQuad(1);
    list.Sort();
    EXPECT_THAT(Orders(), ElementsAre(0, 1, 2));
    list.AddMesh(nullptr, Mat4(1));  // adds nothing
    AddQuad(-1);
    list.Sort();
    EXPECT_THAT(Orders(), ElementsAre(-1, 0, 1, 2));
}

// Leaving out the start of a sorted list lets go of the indices of what is left out, sorted as the list is already.
TEST_F(DrawListTest, WhatIsLeftOutOfASortedListLetsGoOfItsIndices) {
    for (const int order : {0, 1, 2}) {
        AddQuad(order);
    }
    list.Sort();
    const DrawList::Item& kept = list.Items()[1];
    const uint32_t from = kept.firstIndex + 3;
    const uint32_t left = kept.indexCount - 3 + list.Items()[2].indexCount;
    list.LeaveOutBefore(1, from);
    EXPECT_THAT(Orders(), ElementsAre(1, 2));
    EXPECT_EQ(list.Indices().size(), left);
    EXPECT_EQ(list.Items()[0].firstIndex, 0u);
}

}  // namespace
