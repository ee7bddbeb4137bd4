#include "world/records/RecordData.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/reflect/Register.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Templates.h"

RECORD(MyLightmapData, FIELDS(lightmapTilingOffset, lightmapIndex));
RECORD(RecordDataChild, FIELDS(lightmap));
RECORD(RecordData, FIELDS(prefabId, position, localScale, rotation, childData));
RECORD(RecordInfo::RendererInfo, FIELDS(renderer, lightmapIndex, lightmapOffsetScale));
REGISTER(RecordInfo, Component, FIELDS(prefabId, m_RendererInfo), CALLS(SetLightInfo));
REGISTER(DoRecord, Component, FIELDS(recordDataList), STATE(Instance, missingIds),
         CALLS(InstantiatePrefab, GetRemainCount));

namespace {

/// Where the templates that the id table names are kept.
constexpr std::string_view kDecorationFolder = "world/decor/";

}  // namespace

// Records

List<Ref<Renderer>> RecordUtil::RenderersOf(const Object& trans) {
    return trans.GetAllInChildren<Renderer>();
}

void RecordUtil::Deserialize(Object& trans, const RecordData& info, bool isNeedPos) {
    if (isNeedPos) {
        trans.SetPosition(info.position);
        trans.SetRotation(info.rotation);
        trans.SetLocalScale(info.localScale);
    }
    const List<Ref<Renderer>> renderers = RenderersOf(trans);
    for (int i = 0; i < renderers.Count(); ++i) {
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
    SetLightInfo();
}

void RecordInfo::SetLightInfo() {
    if (!m_RendererInfo.empty()) {
        ApplyRendererInfo(m_RendererInfo);
    }
}

void RecordInfo::ApplyRendererInfo(const List<RendererInfo>& infos) {
    for (const RendererInfo& info : infos) {
        if (info.renderer) {
            info.renderer->lightmapIndex = info.lightmapIndex;
            info.renderer->lightmapScaleOffset = info.lightmapOffsetScale;
        }
    }
}

// The id table

DoRecordConfig& DoRecordConfig::getInstance() {
    static DoRecordConfig config;
    return config;
}

DoRecordConfig::DoRecordConfig() {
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
    mapConfig[3030] = "Scene_C1/Sc01_zs_Campfire";
    mapConfig[3101] = "Scene_C2/Sc02_dimian1";
    mapConfig[3119] = "Scene_C2/SC02_Cj_Ylc_lh_01";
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
    return name.empty() ? name : std::string(kDecorationFolder) + name;
}

// The rebuilder

void DoRecord::OnCreate() {
    Instance = this;
    missingIds.clear();
    Run(LoadByStep());
}

// A record whose template cannot be found stays in the list, but is looked for only once, so that it holds up
// neither the records after it nor the end of the rebuild.
Routine DoRecord::LoadByStep() {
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
    for (int i = recordDataList.Count() - 1; i >= 0; --i) {
        const RecordData record = recordDataList[i];
        if (record.prefabId != prefabId) {
            continue;
        }
        const std::string path = DoRecordConfig::getInstance().TemplateName(prefabId);
        const Ref<Object> decoration = path.empty() ? nullptr : Templates::Find(path);
        if (!decoration) {
            Log::Error("___error prefabId = {}", prefabId);
            if (!missingIds.Contains(prefabId)) {
                missingIds.Add(prefabId);
            }
            continue;
        }
        const Ref<Object> copy = decoration->Copy(Owner());
        RecordUtil::Deserialize(*copy, record, true);
        copy->Show();
        recordDataList.erase(recordDataList.begin() + i);
    }
}
