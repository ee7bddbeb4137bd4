/*
 * Covers decoration stored as records: a prefab id, a placement and the light map places of its
 * renderers. DoRecord rebuilds objects from records while a level runs, one id per frame, and the
 * authoring calls turn records into objects and back or merge copies into one mesh. PrefabManager
 * maps ids to templates, RecordInfo keeps the light map places an object captured, and Lightmaps
 * holds the pages of the scene shown. Tests write small templates and scenes into a scratch
 * content folder where the real content does not fit, and what cannot be rebuilt is checked
 * through the log.
 */
#include <filesystem>

#include "engine/content/ContentCheck.h"
#include "engine/render/Lightmaps.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "tests/game_support/GameTest.h"
#include "world/records/CombineMeshes.h"
#include "world/records/PrefabManager.h"
#include "world/records/RecordData.h"

namespace {

constexpr int kBush = 3119;  // 3124 and 3125 name the same template
constexpr int kSign = 10000;
constexpr int kUnbuilt = 3002;   // in the table, with no template behind it
constexpr int kUnknown = 42;     // not in the table
constexpr int kCampfire = 3030;  // a hearth and a fire: two renderers
constexpr int kBox = 3003;       // written by the tests that need it: one plain model

// Both components must agree, since a slip in one alone already reads another texel.
bool NearUv(Vec2 a, Vec2 b) {
    return glm::all(glm::lessThan(glm::abs(a - b), Vec2(1e-5f)));
}

class RecordsTest : public GameTest {
protected:
    // Gives four places, more than the templates used here have renderers; spare places do no
    // harm. The scale of 2 and the turn of 30 degrees let a test see that both reach the object.
    static RecordData Record(int id, float z, int lightmapIndex = -1) {
        RecordData record{id, {0, 0, z}, Vec3(2), Euler(0, 30, 0), {}};
        for (int i = 0; i < 4; ++i) {
            record.childData.Add({{{0.5f, 0.5f, 0.25f, 0}, lightmapIndex}});
        }
        return record;
    }

    /// A rebuilder with these records, shown: it rebuilds its first id at once.
    Ref<DoRecord> Rebuild(const List<RecordData>& records) {
        // Spawned inactive, because showing it starts the rebuild and the records must be in place
        // by then.
        const Ref<Object> decor = Spawn(R"({ "name": "Decor", "active": false, "DoRecord": {} })");
        const Ref<DoRecord> rebuilder = decor->Get<DoRecord>();
        rebuilder->recordDataList = records;
        decor->Show();
        return rebuilder;
    }

    static int Built(const DoRecord& rebuilder) { return rebuilder.Owner().ChildCount(); }

    /// A rebuilder that has rebuilt all it had, as while a level is made, now given these records.
    Ref<DoRecord> Authoring(const List<RecordData>& records) {
        // An empty list leaves the rebuilder with nothing to do, so records handed over afterwards
        // wait for an explicit call instead of being built frame by frame.
        const Ref<DoRecord> rebuilder = Rebuild({});
        rebuilder->recordDataList = records;
        return rebuilder;
    }

    // Gives the id 3003 a template of one box without children, the simple kind that can be
    // merged.
    void WriteBox() {
        WriteContent("templates/world/decor/Scene_C1/Sc01_3003.json",
                     R"({ "Model": [{ "box": [2, 1, 4] }], "RecordInfo": { "prefabId": 3003 } })");
    }

    // With scale 1 and no rotation a merged vertex is just moved by the position. The place is
    // given twice so that the campfire's two renderers are both covered.
    static RecordData Placed(int id, Vec3 position, int lightmapIndex, Vec4 place) {
        return {id, position, Vec3(1), kNoRotation, {{{place, lightmapIndex}}, {{place, lightmapIndex}}}};
    }

    // Counts lines, so an error that was logged again in a later frame would be noticed.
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
    // Both ids name the bush's template, yet each gets a frame of its own: grouping goes by id,
    // not by template.
    records.Add(Record(3124, 200));
    records.Add(Record(3125, 300));
    const Ref<DoRecord> rebuilder = Rebuild(records);
    EXPECT_EQ(DoRecord::Instance, rebuilder);
    // Of the 17 records the 10 bushes are built on showing, which leaves 7; the following frames
    // bring 5, 1 and 1.
    EXPECT_EQ(Built(*rebuilder), 10);
    EXPECT_EQ(rebuilder->GetRemainCount(), 7);
    // The first child is the last bush record, z = 9. Walking backwards lets records be taken out
    // of the list without shifting those still to come.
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
    // The name is cut at the bracket, where the suffix of a copy begins.
    EXPECT_EQ(last.Name().substr(0, last.Name().find('(')), "SC02_Cj_Ylc_lh_01");
    EXPECT_TRUE(Near(last.LocalScale(), Vec3(2)));
    EXPECT_NEAR(last.EulerAngles().y, 30, 1e-3);
}

TEST_F(RecordsTest, RecordsThatNameNoTemplateAreLoggedOnceAndHoldUpNoOthers) {
    const Ref<DoRecord> rebuilder =
        Rebuild({Record(kUnknown, 0), Record(kUnbuilt, 1), Record(kUnknown, 2), Record(kSign, 3), Record(kBush, 4)});
    // More frames than there are ids, so a rebuilder that tried the bad ones again would log them
    // again.
    RunFrames(6);
    EXPECT_EQ(Built(*rebuilder), 2);
    // The three that cannot be built stay in the list in their old order, so the data is not lost.
    ASSERT_EQ(rebuilder->GetRemainCount(), 3);
    EXPECT_EQ(rebuilder->recordDataList[0].prefabId, kUnknown);
    EXPECT_EQ(rebuilder->recordDataList[1].prefabId, kUnbuilt);
    // One line for each of its two records.
    EXPECT_EQ(ErrorsFor(kUnknown), 2);
    EXPECT_EQ(ErrorsFor(kUnbuilt), 1);
}

TEST_F(RecordsTest, TheRecordsLightMapsWinOverThoseTheTemplateCaptured) {
    WriteContent("templates/world/decor/Scene_C1/Sc01_3003.json", R"({
        "Model": [{ "box": [1, 1, 1] }],
        "RecordInfo": { "prefabId": 3003, "m_RendererInfo": [{ "renderer": ".", "lightmapIndex": 5 }] }
    })");
    // The template has captured page 5, while its record says 2. The second record checks that
    // each object gets its own page and not the one set before.
    const Ref<DoRecord> rebuilder = Rebuild({Record(3003, 0, 2), Record(kSign, 1, 3)});
    RunFrames(1);
    for (int i = 0; i < Built(*rebuilder); ++i) {
        for (const Ref<Renderer>& renderer : RecordUtil::RenderersOf(*rebuilder->Owner().Child(i))) {
            EXPECT_EQ(renderer->lightmapIndex, i == 0 ? 2 : 3);
            EXPECT_EQ(renderer->lightmapScaleOffset, Vec4(0.5f, 0.5f, 0.25f, 0));
        }
    }
}

TEST_F(RecordsTest, TheCheckFailsOnARecordThatHoldsFewerPlacesThanItsTemplateHasRenderers) {
    struct Case {
        int id;
        const char* childData;
        bool fails;
    };
    // Two places are just enough for the campfire, and a third is ignored. The unknown id passes
    // with none, since there is no template to count renderers in.
    const Case cases[] = {
        {kCampfire, "[{}]", true},          {kCampfire, "[]", true}, {kCampfire, "[{}, {}]", false},
        {kCampfire, "[{}, {}, {}]", false}, {kUnknown, "[]", false},  // logged as it is rebuilt, and kept
    };
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        const Case& given = cases[i];
        const std::string scene = fmt::format("Decorated{}", i);
        // Each case is written as a scene of its own name. The sign comes first with enough
        // places, so an error must name record 1, counted from 0.
        WriteContent("scenes/" + scene + ".json", fmt::format(R"({{ "children": [{{ "name": "Farm", "DoRecord": {{
                "recordDataList": [{{ "prefabId": 10000, "childData": [{{}}] }}, {{ "prefabId": {}, "childData": {} }}]
            }} }}] }})",
                                                              given.id, given.childData));
        std::string error;
        try {
            // The load either throws or not; an empty text afterwards stands for a scene that
            // passed.
            ContentCheck::Load("scenes", ".json", scene);
        } catch (const ContentError& thrown) {
            error = thrown.what();
        }
        EXPECT_EQ(!error.empty(), given.fails) << given.childData << ": " << error;
        if (given.fails) {
            // Both failing cases use the campfire, hence the fixed id in the expected text.
            EXPECT_THAT(error, testing::HasSubstr(fmt::format("scenes/{}: record 1 (id 3030", scene)));
            EXPECT_THAT(error, testing::HasSubstr("of its template's 2 renderers"));
        }
    }
}

TEST_F(RecordsTest, DecorationTurnsIntoRecordsAndBackWithItsLightMapPlaces) {
    const Vec4 place(0.25f, 0.25f, 0.5f, 0.125f);
    // Three kinds at once: the campfire on page 1, a sign on no page, and an id that has no
    // template.
    const Ref<DoRecord> rebuilder =
        Authoring({Placed(kCampfire, {1, 0, 2}, 1, place), Placed(kSign, {3, 0, 4}, -1, place), Record(kUnknown, 5)});
    rebuilder->DeserializeObjects();
    // Unlike the rebuild during play, this empties the list completely; the unknown record is
    // logged and dropped.
    EXPECT_TRUE(rebuilder->recordDataList.empty());
    ASSERT_EQ(Built(*rebuilder), 2);
    EXPECT_TRUE(LogContains("预制体路径为空42"));

    // Each copy captured the places that its record gave it: the campfire's hearth and fire, and nothing of the sign.
    const RecordInfo& campfire = *rebuilder->Owner().Child(0)->Get<RecordInfo>();
    ASSERT_EQ(campfire.m_RendererInfo.Count(), 2);
    // The pages used are listed once, and each renderer stores its position in that list: position
    // 0 stands for page 1.
    EXPECT_EQ(campfire.m_Lightmaps, List<int>({1}));
    EXPECT_EQ(campfire.m_RendererInfo[0].lightmapIndex, 0);  // its position among the captured pages
    EXPECT_EQ(campfire.m_RendererInfo[0].lightmapOffsetScale, place);
    RecordInfo& sign = *rebuilder->Owner().Child(1)->Get<RecordInfo>();
    // A renderer without a page, index -1, has nothing to capture, so a preview can only log that.
    EXPECT_TRUE(sign.m_RendererInfo.empty());
    sign.PreviewLightinfo();
    EXPECT_TRUE(LogContains("当前光照信息为空请先进行复制操作,Name：Mod_mudimain"));

    rebuilder->OutObjectsId();
    EXPECT_TRUE(LogContains("3030") && LogContains("10000"));
    rebuilder->SerializeObjects();
    // The objects are gone after the next frame, not at once.
    RunFrames(1);
    EXPECT_EQ(Built(*rebuilder), 0);
    ASSERT_EQ(rebuilder->GetRemainCount(), 2);
    // Objects are written from the last child to the first, so the sign comes before the campfire.
    const RecordData& first = rebuilder->recordDataList[0];  // the last object comes first
    EXPECT_EQ(first.prefabId, kSign);
    EXPECT_TRUE(Near(first.position, Vec3(3, 0, 4)));
    const RecordData& second = rebuilder->recordDataList[1];
    EXPECT_EQ(second.prefabId, kCampfire);
    ASSERT_EQ(second.childData.Count(), 2);
    // The record holds the page number itself again, translated back from the position in the
    // captured list.
    EXPECT_EQ(second.childData[0].lightmap.lightmapIndex, 1);
    EXPECT_EQ(second.childData[0].lightmap.lightmapTilingOffset, place);
}

TEST_F(RecordsTest, CopiesOfOnePlainTemplateMergeIntoOneMeshThatKeepsEachCopysLightMapPlace) {
    WriteBox();
    // A place is the scale in its first two numbers and the offset in the last two.
    const Vec4 left(0.1f, 0.1f, 0, 0);
    const Vec4 right(0.1f, 0.1f, 0.5f, 0.25f);
    // Given out of order on purpose: the box at z = 10 has no page, those at 20 and 30 lie on page
    // 2 in different places.
    const Ref<DoRecord> rebuilder =
        Authoring({Placed(kBox, {0, 0, 10}, -1, {1, 1, 0, 0}), Placed(kBox, {0, 0, 20}, 2, right),
                   Placed(kBox, {0, 0, 30}, 2, left), Placed(kCampfire, {0, 0, 40}, 1, left)});
    rebuilder->DeserializeObjectsAndUseCombineMeshes();
    RunFrames(1);

    // The campfire has objects of its own, and stands alone.
    ASSERT_EQ(Built(*rebuilder), 2);
    // The campfire was built from the last record and is therefore the first child.
    EXPECT_EQ(rebuilder->Owner().Child(0)->Name().substr(0, 14), "Sc01_zs_Campfi");
    const Object& group = *rebuilder->Owner().Child(1);
    EXPECT_EQ(group.Name(), "combineMeshes_Sc01_3003(Clone)");
    // The copies are destroyed once their meshes are merged, and the component that merged them
    // goes too.
    EXPECT_EQ(group.ChildCount(), 0);
    EXPECT_FALSE(group.Has<CombineMeshes>());

    // Copies are merged from the last record to the first; the one without a page leaves the group's page alone.
    const MeshRenderer& renderer = *group.Get<MeshRenderer>();
    // Taking the index from the copy without a page would set -1 and leave the merged mesh unlit
    // by its map.
    EXPECT_EQ(renderer.lightmapIndex, 2);
    // The template's own mesh is the measure, so the comparison does not depend on how a box is
    // made.
    const MeshData box = Templates::Get("world/decor/Scene_C1/Sc01_3003").Get<Model>()->ReadMesh();
    const MeshData& merged = *group.Get<MeshFilter>()->sharedMesh;
    ASSERT_EQ(merged.vertices.size(), 3 * box.vertices.size());
    ASSERT_EQ(merged.lightmapUvs.size(), merged.vertices.size());
    // Listed in merging order, to match the depths below.
    const Vec4 places[] = {left, right, {1, 1, 0, 0}};
    const float depths[] = {30, 20, 10};
    // Copies lie one after the other in the buffers, so vertex j of copy 1 follows the whole of
    // copy 0. One mesh has one light map place, so each copy's scale and offset are worked into
    // its coordinates: (1, 1) on the right place becomes (0.6, 0.35).
    for (size_t copy = 0; copy < 3; ++copy) {
        for (size_t j = 0; j < box.vertices.size(); ++j) {
            const size_t k = copy * box.vertices.size() + j;
            const Vec4 place = places[copy];
            EXPECT_TRUE(
                NearUv(merged.lightmapUvs[k], box.lightmapUvs[j] * Vec2(place.x, place.y) + Vec2(place.z, place.w)));
            EXPECT_TRUE(Near(merged.vertices[k].position, box.vertices[j].position + Vec3(0, 0, depths[copy])));
        }
    }
    EXPECT_EQ(merged.indices.size(), 3 * box.indices.size());
    // Indices are raised by the vertices that come before them, which for the third copy is twice
    // the count of one box.
    EXPECT_EQ(merged.indices.back(), box.indices.back() + 2 * box.vertices.size());
}

TEST_F(RecordsTest, AMergedMeshWithoutLightMapCoordinatesKeepsThemAtZero) {
    // The child does have a page and an offset of 0.5, so coordinates invented for a mesh without
    // any would show up as 0.5 and not 0.
    const Ref<Object> group = Spawn(R"({ "name": "combineMeshes_plain", "MeshFilter": {}, "MeshRenderer": {},
        "CombineMeshes": {}, "children": [
            { "name": "Built", "at": [0, 0, 5], "MeshFilter": {}, "MeshRenderer": { "lightmapIndex": 1,
              "lightmapScaleOffset": [2, 2, 0.5, 0.5], "materials": [{ "_Color": "#FF0000" }] } }
        ] })");
    // The triangle lies in the plane x = 0, so its normal can only point along x. Its third corner
    // at z = 1 ends at 6 through the child's place at z = 5.
    auto triangle = std::make_shared<MeshData>();
    triangle->vertices.resize(3);
    triangle->vertices[1].position = {0, 1, 0};
    triangle->vertices[2].position = {0, 0, 1};
    triangle->indices = {0, 1, 2};
    group->Find("Built")->Get<MeshFilter>()->sharedMesh = triangle;

    CombineMeshes& combiner = *group->Get<CombineMeshes>();
    combiner.GetChildMaterial();
    EXPECT_EQ(group->Get<MeshRenderer>()->materials.Count(), 1);
    EXPECT_TRUE(LogContains("添加完毕"));
    combiner.Combine();
    // A second merge before the frame ends must not take the same child again; six vertices
    // instead of three would give it away.
    combiner.Combine();  // once only
    RunFrames(1);
    const MeshData& merged = *group->Get<MeshFilter>()->sharedMesh;
    ASSERT_EQ(merged.vertices.size(), 3);
    EXPECT_EQ(merged.lightmapUvs, std::vector<Vec2>(3, Vec2(0)));
    EXPECT_TRUE(Near(merged.vertices[2].position, Vec3(0, 0, 6)));
    // Either direction will do: the test asks for a usable normal, not for a side.
    EXPECT_TRUE(Near(merged.vertices[0].normal, Vec3(-1, 0, 0)) || Near(merged.vertices[0].normal, Vec3(1, 0, 0)));
    EXPECT_EQ(group->Get<MeshRenderer>()->lightmapIndex, 1);
    EXPECT_EQ(group->ChildCount(), 0);
}

TEST_F(RecordsTest, TheCatalogueHoldsEveryIdOfTheTableWithItsTemplateOrNone) {
    const Ref<PrefabManager> catalogue = PrefabManager::Intance();
    ASSERT_TRUE(catalogue);
    // Asking again must give the same catalogue and not load another.
    EXPECT_EQ(PrefabManager::Intance(), catalogue);
    catalogue->Test();
    EXPECT_TRUE(LogContains("记录数据"));
    EXPECT_EQ(catalogue->prefabList.Count(), 94);

    const PrefabInfoData* bush = catalogue->GetPrefabByPrefabID(3124);
    ASSERT_NE(bush, nullptr);
    EXPECT_EQ(bush->prefabPath, "Scene_C2/SC02_Cj_Ylc_lh_01");
    EXPECT_EQ(bush->prefab, Templates::Find("world/decor/Scene_C2/SC02_Cj_Ylc_lh_01"));
    const PrefabInfoData* unbuilt = catalogue->GetPrefabByPrefabID(kUnbuilt);
    ASSERT_NE(unbuilt, nullptr);
    // An id from the table without a template still has an entry, only with an empty prefab; an id
    // outside the table has no entry at all. Callers must tell the two apart.
    EXPECT_FALSE(unbuilt->prefab);
    EXPECT_EQ(catalogue->GetPrefabByPrefabID(kUnknown), nullptr);

    // The index is built once; a later one follows the list only when asked.
    catalogue->DeleteData();
    EXPECT_TRUE(catalogue->prefabList.empty());
    // The lookup still answers from its index although the list is empty, so code that changes the
    // list has to call MakeIndex() afterwards.
    EXPECT_NE(catalogue->GetPrefabByPrefabID(3124), nullptr);
    catalogue->MakeIndex();
    EXPECT_EQ(catalogue->GetPrefabByPrefabID(3124), nullptr);
}

TEST_F(RecordsTest, AScenesPagesOfLightAreShownWhileItsRebuilderIs) {
    // Writes a scene whose sign wants page 1; the two scenes made from it differ only in whether
    // pages exist for them.
    const auto scene = [&](const std::string& name) {
        WriteContent("scenes/" + name + ".json", R"({ "children": [{ "name": "Farm", "DoRecord": { "recordDataList": [
            { "prefabId": 10000, "childData": [{ "lightmap": { "lightmapIndex": 1 } }] }
        ] } }] })");
    };
    scene("Baked");
    scene("Unbaked");
    std::filesystem::create_directories(ScratchFolder() + "/content/lightmaps");
    // Pages are found by the scene's name and a number. The different sizes let the test tell page
    // 1 from page 0.
    Bitmap(4, 4, Pixel{64, 64, 64, 255}).SavePng(ScratchFolder() + "/content/lightmaps/Baked-0.png");
    Bitmap(8, 2, Pixel{200, 200, 200, 255}).SavePng(ScratchFolder() + "/content/lightmaps/Baked-1.png");

    Scenes::LoadNow("Baked");
    ASSERT_EQ(Lightmaps::PageCount(), 2);
    EXPECT_EQ(Lightmaps::Page(1).Width(), 8);
    EXPECT_EQ(Lightmaps::Page(1).Height(), 2);
    // Loading the scene has already rebuilt the sign, with the page its record names.
    EXPECT_EQ(DoRecord::Instance->Owner().Child(0)->Get<Renderer>()->lightmapIndex, 1);
    EXPECT_FALSE(LogContains("baked light"));

    WriteContent("scenes/Plain.json", R"({ "children": [{ "name": "Nothing" }] })");
    Scenes::LoadNow("Plain");
    // A scene without a rebuilder must not keep the pages of the one before, or its models could
    // be lit by them.
    EXPECT_EQ(Lightmaps::PageCount(), 0);
    Scenes::LoadNow("Unbaked");
    // Missing pages are reported with the object and the scene, and the scene loads nevertheless.
    EXPECT_TRUE(LogContains("Farm: the baked light of scene Unbaked is missing"));
}

}  // namespace
