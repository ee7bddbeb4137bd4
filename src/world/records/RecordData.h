#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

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

/// Turns objects into records and back.
class RecordUtil {
public:
    /// The object's placement in the world, and the light-map place of each of its renderers.
    static RecordData Serialized(const Object& trans, int prefabId);
    static void Deserialize(Object& trans, const RecordData& info, bool isNeedPos);
    static RecordDataChild SerializedChild(const Renderer& render);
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
    List<int> m_Lightmaps;  // the distinct pages that the captured places use; their index is an entry's position here

    RecordData Serialized() const;

    /// With `isRunningMode` false, as while a level is made, the object then captures its light-map places.
    void Deserialize(const RecordData& info, bool isNeedPos, bool isRunningMode);

    /// Gives the renderers their captured places. A preview without any is an error.
    void SetLightInfo(bool isPreview);
    void PreviewLightinfo() { SetLightInfo(true); }

    /// Captures the light-map places that its renderers have now.
    void CopyLight();

    /// The places of the shown renderers below `root` that have one, and the pages that they use.
    static void GenerateLightmapInfo(const Object& root, List<RendererInfo>& rendererInfos, List<int>& lightmaps);

    /// `lightmapOffsetIndex` is added to each entry's page.
    static void ApplyRendererInfo(const List<RendererInfo>& infos, int lightmapOffsetIndex);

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

    /// Records are looked up by their position in the list, never by id: this answers none.
    const RecordData* GetRecordDataByPrefabID(int prefabID) const;

    // While a level is made.

    /// Turns every decoration object below it into a record, from the last to the first, and destroys the objects.
    void SerializeObjects();

    /// Turns every record into a decoration object below it, which captures its light-map places; then forgets them.
    void DeserializeObjects();

    /// The same, but copies of one template that are a single plain model are merged into one mesh by template.
    void DeserializeObjectsAndUseCombineMeshes();

    /// Logs the distinct ids of the decoration below it, in order.
    void OutObjectsId() const;

    /// Logs the position of each decoration object below it.
    void PreViewObj() const;

    /// The pictures of a scene's baked light, in order: "lightmaps/SCENE-0.png" and on.
    static std::string PageName(std::string_view scene, int page);

private:
    friend Registration<DoRecord>;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// A shown copy of the record's template below this object, or none when the id names no template.
    Ref<Object> CopyOf(const RecordData& record);
    Routine LoadByStep();

    /// The id of the first record whose template has not yet been looked for in vain.
    std::optional<int> NextId() const;

    List<int> missingIds;
    bool isBaked = false;  // some record has a place in the light maps
};
