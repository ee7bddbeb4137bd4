#include "engine/render/Renderer.h"
#include "tests/game_support/GameTest.h"
#include "world/records/RecordData.h"

namespace {

constexpr int kBush = 3119;  // 3124 and 3125 name the same template
constexpr int kSign = 10000;
constexpr int kUnbuilt = 3002;  // in the table, with no template behind it
constexpr int kUnknown = 42;    // not in the table

class RecordsTest : public GameTest {
protected:
    static RecordData Record(int id, float z, int lightmapIndex = -1) {
        RecordData record{id, {0, 0, z}, Vec3(2), Euler(0, 30, 0), {}};
        for (int i = 0; i < 4; ++i) {
            record.childData.Add({{{0.5f, 0.5f, 0.25f, 0}, lightmapIndex}});
        }
        return record;
    }

    /// A rebuilder with these records, shown: it rebuilds its first id at once.
    Ref<DoRecord> Rebuild(const List<RecordData>& records) {
        const Ref<Object> decor = Spawn(R"({ "name": "Decor", "active": false, "DoRecord": {} })");
        const Ref<DoRecord> rebuilder = decor->Get<DoRecord>();
        rebuilder->recordDataList = records;
        decor->Show();
        return rebuilder;
    }

    static int Built(const DoRecord& rebuilder) { return rebuilder.Owner().ChildCount(); }

    int ErrorsFor(int id) const {
        const std::string text = fmt::format("___error prefabId = {}", id);
        return static_cast<int>(std::ranges::count_if(
            logLines, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }
};

TEST_F(RecordsTest, EachIdIsRebuiltInAFrameOfItsOwnFromTheLastRecordToTheFirst) {
    List<RecordData> records;
    for (int i = 0; i < 10; ++i) {
        records.Add(Record(kBush, static_cast<float>(i)));
    }
    for (int i = 0; i < 5; ++i) {
        records.Add(Record(kSign, 100.0f + i));
    }
    records.Add(Record(3124, 200));
    records.Add(Record(3125, 300));
    const Ref<DoRecord> rebuilder = Rebuild(records);
    EXPECT_EQ(DoRecord::Instance, rebuilder);
    EXPECT_EQ(Built(*rebuilder), 10);
    EXPECT_EQ(rebuilder->GetRemainCount(), 7);
    EXPECT_FLOAT_EQ(rebuilder->Owner().Child(0)->Position().z, 9);
    EXPECT_FLOAT_EQ(rebuilder->Owner().Child(9)->Position().z, 0);

    RunFrames(1);
    EXPECT_EQ(Built(*rebuilder), 15);
    RunFrames(1);
    EXPECT_EQ(Built(*rebuilder), 16);
    RunFrames(1);
    EXPECT_EQ(Built(*rebuilder), 17);
    EXPECT_EQ(rebuilder->GetRemainCount(), 0);
    const Object& last = *rebuilder->Owner().Child(16);
    EXPECT_EQ(last.Name().substr(0, last.Name().find('(')), "SC02_Cj_Ylc_lh_01");
    EXPECT_TRUE(Near(last.LocalScale(), Vec3(2)));
    EXPECT_NEAR(last.EulerAngles().y, 30, 1e-3);
}

TEST_F(RecordsTest, RecordsThatNameNoTemplateAreLoggedOnceAndHoldUpNoOthers) {
    const Ref<DoRecord> rebuilder =
        Rebuild({Record(kUnknown, 0), Record(kUnbuilt, 1), Record(kUnknown, 2), Record(kSign, 3), Record(kBush, 4)});
    RunFrames(6);
    EXPECT_EQ(Built(*rebuilder), 2);
    ASSERT_EQ(rebuilder->GetRemainCount(), 3);
    EXPECT_EQ(rebuilder->recordDataList[0].prefabId, kUnknown);
    EXPECT_EQ(rebuilder->recordDataList[1].prefabId, kUnbuilt);
    EXPECT_EQ(ErrorsFor(kUnknown), 2);
    EXPECT_EQ(ErrorsFor(kUnbuilt), 1);
}

TEST_F(RecordsTest, TheRecordsLightMapsWinOverThoseTheTemplateCaptured) {
    WriteContent("templates/world/decor/Scene_C1/Sc01_3003.json", R"({
        "Model": [{ "box": [1, 1, 1] }],
        "RecordInfo": { "prefabId": 3003, "m_RendererInfo": [{ "renderer": ".", "lightmapIndex": 5 }] }
    })");
    const Ref<DoRecord> rebuilder = Rebuild({Record(3003, 0, 2), Record(kSign, 1, 3)});
    RunFrames(1);
    for (int i = 0; i < Built(*rebuilder); ++i) {
        for (const Ref<Renderer>& renderer : RecordUtil::RenderersOf(*rebuilder->Owner().Child(i))) {
            EXPECT_EQ(renderer->lightmapIndex, i == 0 ? 2 : 3);
            EXPECT_EQ(renderer->lightmapScaleOffset, Vec4(0.5f, 0.5f, 0.25f, 0));
        }
    }
}

}  // namespace
