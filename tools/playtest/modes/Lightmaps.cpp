#include <filesystem>

#include "engine/content/Content.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/scene/ObjectBuilder.h"
#include "playtest/Registry.h"
#include "world/records/LightBaker.h"
#include "world/records/PrefabManager.h"
#include "world/records/RecordData.h"

namespace {

namespace fs = std::filesystem;

/// The object of a scene's file that rebuilds its decoration, as written there.
const Json* DecoratedObject(const Json& json) {
    if (json.IsObject() && json.Has("DoRecord")) {
        return &json;
    }
    const Json* children = json.IsObject() ? json.Find("children") : nullptr;
    if (!children || !children->IsArray()) {
        return nullptr;
    }
    for (const Json& child : children->Items()) {
        if (const Json* found = DecoratedObject(child)) {
            return found;
        }
    }
    return nullptr;
}

/// The scenes whose decoration is rebuilt from records.
std::vector<std::string> DecoratedScenes() {
    std::vector<std::string> scenes;
    for (const std::string& name : Content::Names("scenes", ".json")) {
        if (DecoratedObject(Content::Document("scenes/" + name))) {
            scenes.push_back(name);
        }
    }
    return scenes;
}

/// Puts a scene's rebuilder alone into play: shown, it starts to rebuild; hidden, it waits for a level maker.
Ref<DoRecord> Decoration(const std::string& scene, bool isShown) {
    const Json document = Content::Document("scenes/" + scene);
    const Json* decorated = DecoratedObject(document);
    if (!decorated) {
        throw std::invalid_argument(fmt::format("scene {} rebuilds no decoration from records", scene));
    }
    ObjectBuilder builder;
    Object& root = builder.MakeTree(*decorated, "Decoration");
    builder.ReadFields();
    root.SetActive(isShown);
    return builder.PutIntoPlay(nullptr)->Get<DoRecord>();
}

/// Lets a scene's rebuilder rebuild all that it can, as in play.
Ref<DoRecord> Rebuild(Playtest& game, const std::string& scene) {
    const Ref<DoRecord> rebuilder = Decoration(scene, true);
    const int records = rebuilder->GetRemainCount();
    // One template id a frame.
    for (int frame = 0; frame <= records && rebuilder->GetRemainCount() > 0; frame++) {
        game.RunFrame();
    }
    return rebuilder;
}

Outcome Bake(Playtest& game, Arguments& arguments) {
    const fs::path folder = fs::path(arguments.Word("the folder")) / "lightmaps";
    arguments.Finish();
    // Pages of scenes that no longer have them go.
    fs::remove_all(folder);
    fs::create_directories(folder);
    Json pages = Json::MakeObject();
    for (const std::string& scene : DecoratedScenes()) {
        const Ref<DoRecord> rebuilder = Rebuild(game, scene);
        const std::vector<Bitmap> pictures = LightBaker::Bake(rebuilder->Owner());
        for (int page = 0; page < static_cast<int>(pictures.size()); page++) {
            pictures[static_cast<size_t>(page)].SavePng(folder.parent_path() / DoRecord::PageName(scene, page));
        }
        pages.Set(scene, static_cast<int>(pictures.size()));
        rebuilder->Owner().Destroy();
        game.RunFrame();
    }
    return {Json::MakeObject({{"pages", pages}})};
}

/// The ids of the table whose templates are there: the decoration that may be placed.
Json Catalogue() {
    PrefabManager& catalogue = *PrefabManager::Intance();
    catalogue.DeleteData();
    catalogue.Test();
    catalogue.MakeIndex();
    Json ids = Json::MakeArray();
    for (const auto& [id, path] : DoRecordConfig::getInstance().getConfig()) {
        if (const PrefabInfoData* entry = catalogue.GetPrefabByPrefabID(id); entry && entry->prefab) {
            ids.Add(id);
        }
    }
    return ids;
}

// A record's light-map places come from here; the pages from the build, which bakes them to the same places.
Outcome Record(Playtest&, Arguments& arguments) {
    const std::string scene = arguments.Word("the scene");
    arguments.Finish();
    const Ref<DoRecord> rebuilder = Decoration(scene, false);
    rebuilder->DeserializeObjects();
    const int pages = LightBaker::Pack(rebuilder->Owner());
    for (const Ref<RecordInfo>& decoration : rebuilder->Owner().GetAllInChildren<RecordInfo>(Hidden::Include)) {
        decoration->CopyLight();
        // Says which decoration has nothing to bake.
        decoration->PreviewLightinfo();
    }
    rebuilder->SerializeObjects();
    const ClassInfo& type = rebuilder->Class();
    const Json records = type.Field(rebuilder.Pointer(), "recordDataList")->ToJson();
    return {Json::MakeObject({{"pages", pages}, {"recordDataList", records}, {"templates", Catalogue()}})};
}

const Mode kBake("bake FOLDER",
                 "bake the light of every scene that rebuilds its decoration from records, into pictures", Bake);
const Mode kRecord("record SCENE",
                   "rebuild a scene's decoration, give each model a place on a page of light, and give the records "
                   "back, with the ids whose templates may be placed",
                   Record);

}  // namespace
