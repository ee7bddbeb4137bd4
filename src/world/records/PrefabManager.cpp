/*
 * Keeps one shared catalogue of decoration templates and answers lookups by id from a map. Test
 * fills the list from the id table and MakeIndex copies the list into the map. GetPrefabByPrefabID
 * calls MakeIndex itself, but only while isFirstIn is set, which a fresh search of the scene does
 * again.
 */
#include "world/records/PrefabManager.h"

#include "engine/core/Log.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "world/records/RecordData.h"

RECORD(PrefabInfoData, FIELDS(prefabID, prefab, prefabPath));
REGISTER(PrefabManager, Component, FIELDS(prefabList), STATE(isFirstIn, instance), CALLS(Test, MakeIndex, DeleteData));

Ref<PrefabManager> PrefabManager::Intance() {
    if (!instance) {
        isFirstIn = true;
        instance = World::First<PrefabManager>(Hidden::Include);
    }
    if (!instance) {
        instance = Templates::Get("config/PrefabManager").Copy()->Get<PrefabManager>();
    }
    return instance;
}

void PrefabManager::Test() {
    Log::Info("记录数据");
    const DoRecordConfig& table = DoRecordConfig::getInstance();
    for (const auto& [id, path] : table.getConfig()) {
        prefabList.Add({id, Templates::Find(table.TemplateName(id)), path});
    }
}

void PrefabManager::MakeIndex() {
    prefabDicList.clear();
    for (const PrefabInfoData& entry : prefabList) {
        // The map holds copies, so later changes to the list show only after another MakeIndex.
        // For a repeated id the last entry wins.
        prefabDicList[entry.prefabID] = entry;
    }
}

const PrefabInfoData* PrefabManager::GetPrefabByPrefabID(int prefabid) {
    if (isFirstIn) {
        isFirstIn = false;
        MakeIndex();
    }
    const auto found = prefabDicList.find(prefabid);
    return found == prefabDicList.end() ? nullptr : &found->second;
}

void PrefabManager::DeleteData() {
    prefabList.clear();
}
