#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/scene/Component.h"

class Renderer;

/// Where a renderer lies in the scene's baked light maps.
struct MyLightmapData {
    Vec4 lightmapTilingOffset{1, 1, 0, 0};  // scale x, y and offset x, y
    int lightmapIndex = -1;                 // -1 for none
};

struct RecordDataChild {
    MyLightmapData lightmap;
};

/// One decoration object of a scene, kept as its template's id, its placement and its renderers' light maps.
struct RecordData {
    int prefabId = 0;
    Vec3 position;
    Vec3 localScale{1};
    Quat rotation = kNoRotation;
    List<RecordDataChild> childData;  // one for each renderer: the object's own first, then its children's
};

/// Gives objects back what their records kept.
class RecordUtil {
public:
    static void Deserialize(Object& trans, const RecordData& info, bool isNeedPos);
    static void DeserializeChild(Renderer& render, const RecordDataChild& info);

    /// The renderers in the order that records keep them.
    static List<Ref<Renderer>> RenderersOf(const Object& trans);
};

/// On every decoration template: its id, and the light-map places that it takes when it first comes into play.
class RecordInfo : public Component {
public:
    struct RendererInfo {
        Ref<Renderer> renderer;
        int lightmapIndex = -1;
        Vec4 lightmapOffsetScale{1, 1, 0, 0};
    };

    int prefabId = 0;
    List<RendererInfo> m_RendererInfo;

    void SetLightInfo();

    static void ApplyRendererInfo(const List<RendererInfo>& infos);

private:
    void OnCreate() override;
};

/// The table from decoration ids to the templates they name.
class DoRecordConfig {
public:
    static DoRecordConfig& getInstance();

    /// Empty for an unknown id.
    std::string GetPrefabName(int id) const;

    /// The name of the template that an id rebuilds, or empty for an unknown id.
    std::string TemplateName(int id) const;
    const std::map<int, std::string>& getConfig() const { return mapConfig; }

private:
    DoRecordConfig();

    std::map<int, std::string> mapConfig;
};

/// Rebuilds a scene's decoration from its records when the scene starts, one template id a frame.
class DoRecord : public Component {
public:
    static inline Ref<DoRecord> Instance;

    List<RecordData> recordDataList;

    /// Rebuilds every remaining record of one id, from the last to the first. Records that name no template stay.
    void InstantiatePrefab(int prefabId);
    int GetRemainCount() const { return recordDataList.Count(); }

private:
    friend Registration<DoRecord>;

    void OnCreate() override;
    Routine LoadByStep();

    /// The id of the first record whose template has not yet been looked for in vain.
    std::optional<int> NextId() const;

    List<int> missingIds;
};
