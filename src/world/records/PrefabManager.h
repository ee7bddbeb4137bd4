#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"

/// A decoration template of the catalogue, with the id that records give it.
struct PrefabInfoData {
    int prefabID = 0;
    Ref<Object> prefab;  // none when the id names a template that is not there
    std::string prefabPath;
};

/// While a level is made: every decoration template of the id table, loaded at once, to be looked up by id.
class PrefabManager : public Component {
public:
    List<PrefabInfoData> prefabList;

    /// True until the index has been built since the catalogue was last looked for.
    static inline bool isFirstIn = true;

    /// The catalogue in the scene, or else a copy of the template "config/PrefabManager".
    static Ref<PrefabManager> Intance();

    /// Loads the template of every id of the table into the list, in the order of the ids.
    void Test();

    /// Builds the index by id from the list.
    void MakeIndex();

    /// The entry of that id, or none.
    const PrefabInfoData* GetPrefabByPrefabID(int prefabid);

    void DeleteData();

private:
    friend Registration<PrefabManager>;

    static inline Ref<PrefabManager> instance;

    std::map<int, PrefabInfoData> prefabDicList;
};
