/*
 * Turns decoration objects into records of id, transform and light-map places, and makes the
 * objects again from those records. SerializeObjects replaces objects by records, and OnCreate
 * starts a routine that restores them, one id per frame. The id table leads from an id to a
 * template path. Renderers and child data are paired by position alone, so the order in which a
 * template's renderers are found is part of the saved data. Restored records leave the list, and
 * missingIds holds the ids that found no template.
 */
#include "world/records/RecordData.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "engine/core/Log.h"
#include "engine/reflect/Register.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Lightmaps.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "world/records/CombineMeshes.h"

RECORD(MyLightmapData, FIELDS(lightmapTilingOffset, lightmapIndex));
RECORD(RecordDataChild, FIELDS(lightmap));
RECORD(RecordData, FIELDS(prefabId, position, localScale, rotation, childData));
RECORD(RecordInfo::RendererInfo, FIELDS(renderer, lightmapIndex, lightmapOffsetScale));
REGISTER(RecordInfo, Component, FIELDS(prefabId, m_RendererInfo, m_Lightmaps),
         CALLS(SetLightInfo, PreviewLightinfo, CopyLight));
REGISTER(DoRecord, Component, FIELDS(recordDataList), STATE(Instance, missingIds),
         CALLS(InstantiatePrefab, GetRemainCount, SerializeObjects, DeserializeObjects,
               DeserializeObjectsAndUseCombineMeshes, OutObjectsId, PreViewObj));

namespace {

/// Where the templates that the id table names are kept.
constexpr std::string_view kDecorationFolder = "world/decor/";

/// A record is made from the template that it restores, so it holds a light-map place for each of its renderers.
void CheckRecord(const RecordData& record, int position, const std::string& scene) {
    // An id outside the table gives an empty path. Such a record passes the check, as does one
    // whose template is not found, because there are no renderers to count against.
    const std::string path = DoRecordConfig::getInstance().TemplateName(record.prefabId);
    const Ref<Object> decoration = path.empty() ? nullptr : Templates::Find(path);
    if (!decoration) {
        return;
    }
    const int renderers = RecordUtil::RenderersOf(*decoration).Count();
    // Surplus child data is accepted: for a template with 3 renderers, 4 children pass and 2
    // throw.
    if (record.childData.Count() < renderers) {
        throw ContentError(fmt::format("scenes/{}: record {} (id {}, {}) holds {} of its template's {} renderers",
                                       scene, position, record.prefabId, path, record.childData.Count(), renderers));
    }
}

// Builds the scene's objects from its document and checks each rebuilder in it, hidden ones too.
// The first record that falls short throws, which ends the check of that scene.
const ContentCheck recordCheck("scenes", ".json", [](const std::string& name) {
    const Json document = Content::Document("scenes/" + name);
    ObjectBuilder builder;
    const Object& scene = builder.MakeTree(document, name);
    builder.ReadFields();
    for (const Ref<DoRecord>& rebuilder : scene.GetAllInChildren<DoRecord>(Hidden::Include)) {
        for (int i = 0; i < rebuilder->recordDataList.Count(); ++i) {
            CheckRecord(rebuilder->recordDataList[i], i, name);
        }
    }
});

}  // namespace

// Records

List<Ref<Renderer>> RecordUtil::RenderersOf(const Object& trans) {
    // Checking, saving and restoring all take their renderers from here, so child i means the same
    // renderer in each of them. A change to this search changes what existing records mean.
    return trans.GetAllInChildren<Renderer>();
}

RecordData RecordUtil::Serialized(const Object& trans, int prefabId) {
    RecordData record{prefabId, trans.Position(), trans.LocalScale(), trans.Rotation(), {}};
    for (const Ref<Renderer>& renderer : RenderersOf(trans)) {
        // A renderer without a light-map place is recorded as well, with its index of -1. Leaving
        // it out would shift the places of all renderers after it.
        record.childData.Add(SerializedChild(*renderer));
    }
    return record;
}

RecordDataChild RecordUtil::SerializedChild(const Renderer& render) {
    return {{render.lightmapScaleOffset, render.lightmapIndex}};
}

void RecordUtil::Deserialize(Object& trans, const RecordData& info, bool isNeedPos) {
    // Without isNeedPos the object stays where it is and takes only the light from the record.
    if (isNeedPos) {
        trans.SetPosition(info.position);
        trans.SetRotation(info.rotation);
        trans.SetLocalScale(info.localScale);
    }
    const List<Ref<Renderer>> renderers = RenderersOf(trans);
    for (int i = 0; i < renderers.Count(); ++i) {
        // With 3 renderers and 2 children, the first two renderers get their light, the warning
        // says 2 of 3, and the third keeps what it had. Children beyond the last renderer are
        // ignored.
        if (!info.childData.HasIndex(i)) {
            Log::Warning("{}: its record holds {} of its {} renderers", trans.Name(), i, renderers.Count());
            return;
        }
        DeserializeChild(*renderers[i], info.childData[i]);
    }
}

void RecordUtil::DeserializeChild(Renderer& render, const RecordDataChild& info) {
    render.lightmapIndex = info.lightmap.lightmapIndex;
    render.lightmapScaleOffset = info.lightmap.lightmapTilingOffset;
}

// Decoration templates

void RecordInfo::OnCreate() {
    // Passing false keeps this quiet for an object that has no stored light; only a preview logs
    // that as an error.
    SetLightInfo(false);
}

RecordData RecordInfo::Serialized() const {
    return RecordUtil::Serialized(Owner(), prefabId);
}

void RecordInfo::Deserialize(const RecordData& info, bool isNeedPos, bool isRunningMode) {
    RecordUtil::Deserialize(Owner(), info, isNeedPos);
    // Outside running mode the light just restored is also copied into the component's own lists,
    // which would otherwise still hold the template's.
    if (!isRunningMode) {
        CopyLight();
    }
}

void RecordInfo::SetLightInfo(bool isPreview) {
    if (!m_RendererInfo.empty()) {
        ApplyRendererInfo(m_RendererInfo, 0);
    } else if (isPreview) {
        Log::Error("当前光照信息为空请先进行复制操作,Name：{}", Owner().Name());
    }
}

void RecordInfo::CopyLight() {
    // GenerateLightmapInfo only appends, so without clearing both lists a second copy would double
    // the entries.
    m_RendererInfo.clear();
    m_Lightmaps.clear();
    GenerateLightmapInfo(Owner(), m_RendererInfo, m_Lightmaps);
}

void RecordInfo::GenerateLightmapInfo(const Object& root, List<RendererInfo>& rendererInfos, List<int>& lightmaps) {
    for (const Ref<Renderer>& renderer : root.GetAllInChildren<Renderer>()) {
        if (renderer->lightmapIndex == -1) {
            continue;
        }
        // Each page is listed once, in the order of first use, and a renderer stores the position
        // in that list. Renderers on pages 4, 2 and 4 give the list 4, 2 and the positions 0, 1
        // and 0.
        auto known = std::ranges::find(lightmaps, renderer->lightmapIndex);
        if (known == lightmaps.end()) {
            lightmaps.Add(renderer->lightmapIndex);
            // Adding may move the list's storage, so the iterator is taken afresh from the end,
            // where the new page now stands.
            known = lightmaps.end() - 1;
        }
        const int position = static_cast<int>(known - lightmaps.begin());
        rendererInfos.Add({renderer, position, renderer->lightmapScaleOffset});
    }
}

void RecordInfo::ApplyRendererInfo(const List<RendererInfo>& infos, int lightmapOffsetIndex) {
    for (const RendererInfo& info : infos) {
        if (info.renderer) {
            info.renderer->lightmapIndex = info.lightmapIndex + lightmapOffsetIndex;
            info.renderer->lightmapScaleOffset = info.lightmapOffsetScale;
        }
    }
}

// The id table

DoRecordConfig& DoRecordConfig::getInstance() {
    // Built on the first call, so it can be used from static objects of other files whatever their
    // order of initialisation.
    static DoRecordConfig config;
    return config;
}

DoRecordConfig::DoRecordConfig() {
    // Both ends belong to the range, and the id itself ends the name: 3002 becomes
    // "Scene_C1/Sc01_3002". Ids between the ranges, such as 3009 or 3019, get no entry.
    const auto addRange = [this](int from, int to, const std::string& prefix) {
        for (int id = from; id <= to; ++id) {
            mapConfig[id] = fmt::format("{}{}", prefix, id);
        }
    };
    addRange(3001, 3008, "Scene_C1/Sc01_");
    addRange(3011, 3018, "Scene_C1/Sc01_");
    addRange(3022, 3030, "Scene_C1/Sc01_");
    addRange(3101, 3125, "Scene_C2/Sc02_");
    addRange(3201, 3219, "Scene_C3/Sc03_");
    addRange(10000, 10024, "prefab/zhuangshi/Mod_");
    // The ids that scenes were first authored with keep their names.
    mapConfig[3001] = "Scene_C1/Sc01_dikuai(1)_1";
    // These assignments replace names that the ranges have already given, so they must come after
    // them; a range added below would overwrite them.
    mapConfig[3030] = "Scene_C1/Sc01_zs_Campfire";
    mapConfig[3101] = "Scene_C2/Sc02_dimian1";
    mapConfig[3119] = "Scene_C2/SC02_Cj_Ylc_lh_01";
    // Several ids may share one template. Merging groups copies by path, so copies of 3119, 3124
    // and 3125 land in the same group.
    mapConfig[3124] = "Scene_C2/SC02_Cj_Ylc_lh_01";
    mapConfig[3125] = "Scene_C2/SC02_Cj_Ylc_lh_01";
    mapConfig[3201] = "Scene_C3/Sc03_dimian1";
    mapConfig[3205] = "Scene_C3/Sc03_qiangbi2 1";
    mapConfig[10000] = "prefab/zhuangshi/Mod_mudimain";
    mapConfig[10022] = "prefab/item/csdoor_effect";
    mapConfig[10024] = "prefab/zhuangshi/Mod_zhuobu";
}

std::string DoRecordConfig::GetPrefabName(int id) const {
    const auto found = mapConfig.find(id);
    return found == mapConfig.end() ? "" : found->second;
}

std::string DoRecordConfig::TemplateName(int id) const {
    const std::string name = GetPrefabName(id);
    // An unknown id stays empty instead of becoming the bare folder, since callers test for an
    // empty path. For 3002 the answer is "world/decor/Scene_C1/Sc01_3002".
    return name.empty() ? name : std::string(kDecorationFolder) + name;
}

// The rebuilder

std::string DoRecord::PageName(std::string_view scene, int page) {
    return fmt::format("lightmaps/{}-{}.png", scene, page);
}

void DoRecord::OnCreate() {
    Instance = this;
    missingIds.clear();
    // Must be worked out before the routine starts, because restoring erases records and a later
    // look at the list could find no light in it. OnEnable relies on the result.
    isBaked = std::ranges::any_of(recordDataList, [](const RecordData& record) {
        return std::ranges::any_of(record.childData,
                                   [](const RecordDataChild& child) { return child.lightmap.lightmapIndex >= 0; });
    });
    Run(LoadByStep());
}

// The build bakes the pages of every scene that has records (playtest bake).
void DoRecord::OnEnable() {
    std::vector<Texture> pages;
    // Pages are numbered from 0 without gaps, as the first one that is absent or empty ends the
    // search: with 0, 1 and 3 present, only 0 and 1 are loaded.
    for (int page = 0;; ++page) {
        const std::optional<std::string> file = Content::Locate(PageName(Scenes::Current(), page));
        Bitmap picture = file ? Bitmap::LoadPng(*file) : Bitmap();
        if (picture.IsEmpty()) {
            break;
        }
        pages.emplace_back(std::move(picture));
    }
    // Having no pages is normal for a scene whose records name no light-map page, so only baked
    // records in a named scene bring the warning.
    if (isBaked && pages.empty() && !Scenes::Current().empty()) {
        Log::Warning("{}: the baked light of scene {} is missing", Owner().Name(), Scenes::Current());
    }
    Lightmaps::SetPages(std::move(pages));
}

void DoRecord::OnDisable() {
    Lightmaps::SetPages({});
}

// A record whose template cannot be found stays in the list, but is looked for only once, so that it holds up
// neither the records after it nor the end of the rebuild.
Routine DoRecord::LoadByStep() {
    // Ends because each pass either erases every record of the id or adds the id to missingIds,
    // and NextId skips those. The list is read anew after each frame, so nothing is held across
    // the wait.
    for (std::optional<int> id = NextId(); id; id = NextId()) {
        InstantiatePrefab(*id);
        co_await NextFrame();
    }
}

std::optional<int> DoRecord::NextId() const {
    for (const RecordData& record : recordDataList) {
        if (!missingIds.Contains(record.prefabId)) {
            return record.prefabId;
        }
    }
    return std::nullopt;
}

void DoRecord::InstantiatePrefab(int prefabId) {
    // Runs from the end so that erasing entry i moves only entries already visited.
    // SerializeObjects stores the last object first, so this also makes the copies of one id in
    // their original order.
    for (int i = recordDataList.Count() - 1; i >= 0; --i) {
        const RecordData record = recordDataList[i];
        if (record.prefabId != prefabId) {
            continue;
        }
        const std::string path = DoRecordConfig::getInstance().TemplateName(prefabId);
        const Ref<Object> decoration = path.empty() ? nullptr : Templates::Find(path);
        if (!decoration) {
            Log::Error("___error prefabId = {0}", prefabId);
            // Several records can share the missing id; it is noted once, though the error is
            // logged for each record.
            if (!missingIds.Contains(prefabId)) {
                missingIds.Add(prefabId);
            }
            continue;
        }
        const Ref<Object> copy = decoration->Copy(Owner());
        // Place and light are set before the copy is shown.
        RecordUtil::Deserialize(*copy, record, true);
        copy->Show();
        recordDataList.erase(recordDataList.begin() + i);
    }
}

const RecordData* DoRecord::GetRecordDataByPrefabID(int /*prefabID*/) const {
    return nullptr;
}

// While a level is made

namespace {

/// The decoration objects below the rebuilder, hidden ones too, in the order of their objects.
List<Ref<RecordInfo>> DecorationBelow(const Object& rebuilder) {
    return rebuilder.GetAllInChildren<RecordInfo>(Hidden::Include);
}

/// Whether a copy can be merged with others of its template: one object with one model of one material.
bool IsPlainModel(const Object& copy) {
    const Ref<Model> model = copy.Get<Model>();
    // A model with no material at all counts as plain too.
    return copy.ChildCount() == 0 && model && model->materials.Count() < 2;
}

}  // namespace

Ref<Object> DoRecord::CopyOf(const RecordData& record) {
    const std::string path = DoRecordConfig::getInstance().TemplateName(record.prefabId);
    const Ref<Object> decoration = path.empty() ? nullptr : Templates::Find(path);
    if (!decoration) {
        return nullptr;
    }
    const Ref<Object> copy = decoration->Copy(Owner());
    copy->Show();
    return copy;
}

void DoRecord::SerializeObjects() {
    Log::Info("序列化预加载场景");
    const List<Ref<RecordInfo>> decoration = DecorationBelow(Owner());
    // Objects A, B and C are stored as C, B, A, the order that the loops running from the end of
    // the list turn round again. New records go behind those already in the list.
    for (int i = decoration.Count() - 1; i >= 0; --i) {
        recordDataList.Add(decoration[i]->Serialized());
        decoration[i]->Owner().Destroy();
    }
}

void DoRecord::DeserializeObjects() {
    for (const RecordData& record : recordDataList) {
        const Ref<Object> copy = CopyOf(record);
        if (!copy) {
            Log::Info("预制体路径为空{}", record.prefabId);
            continue;
        }
        // A copy with its own RecordInfo is restored through it, so that its stored light follows
        // the record; others take only transform and light.
        if (const Ref<RecordInfo> info = copy->Get<RecordInfo>()) {
            info->Deserialize(record, true, false);
        } else {
            RecordUtil::Deserialize(*copy, record, true);
        }
    }
    recordDataList.clear();
}

void DoRecord::DeserializeObjectsAndUseCombineMeshes() {
    // The map finds a template's group, while the list keeps the groups in order of creation, so
    // that merging does not follow the alphabet of the paths.
    std::map<std::string, Ref<Object>> groups;  // by template
    List<Ref<Object>> groupsInOrder;
    for (int i = recordDataList.Count() - 1; i >= 0; --i) {
        // This has to be a copy, not a reference: its id is still needed for the group after the
        // entry has been erased.
        const RecordData record = recordDataList[i];
        const Ref<Object> copy = CopyOf(record);
        if (!copy) {
            continue;
        }
        if (const Ref<RecordInfo> info = copy->Get<RecordInfo>()) {
            info->Deserialize(record, true, false);
        } else {
            RecordUtil::Deserialize(*copy, record, true);
        }
        recordDataList.erase(recordDataList.begin() + i);
        // Copies that cannot be merged are finished here and stay directly below the rebuilder.
        if (!IsPlainModel(*copy)) {
            continue;
        }
        const std::string path = DoRecordConfig::getInstance().TemplateName(record.prefabId);
        Ref<Object>& group = groups[path];
        if (!group) {
            group = Object::Create("combineMeshes_" + copy->Name(), &Owner());
            group->SetLocalPosition(Vec3(0));
            group->SetLocalScale(Vec3(1));
            group->Add<MeshFilter>();
            group->Add<MeshRenderer>();
            group->Add<CombineMeshes>();
            groupsInOrder.Add(group);
        }
        copy->SetParent(group);
    }
    // Merging waits until the loop above has put every copy into its group, so each group is
    // combined just once.
    for (const Ref<Object>& group : groupsInOrder) {
        const Ref<CombineMeshes> combiner = group->Get<CombineMeshes>();
        combiner->GetChildMaterial();
        combiner->Combine();
    }
}

void DoRecord::OutObjectsId() const {
    // The set drops repeated ids and gives them in ascending order.
    std::set<int> ids;
    for (const Ref<RecordInfo>& info : DecorationBelow(Owner())) {
        ids.insert(info->prefabId);
    }
    for (const int id : ids) {
        Log::Info("{}", id);
    }
}

void DoRecord::PreViewObj() const {
    const List<Ref<RecordInfo>> decoration = DecorationBelow(Owner());
    for (int i = 0; i < decoration.Count(); ++i) {
        Log::Info("yuzhi {}", i);
    }
}
