#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/core/Strings.h"
#include "playtest/Registry.h"
#include "world/records/RecordData.h"

namespace {

/// The folders of the things that the chapters, between them, must all use.
constexpr const char* kPlacedFolders[] = {"monsters", "flyers", "bosses", "world", "pickups", "Weather"};

/// The scenes that are there in every chapter.
constexpr const char* kEveryChapter[] = {"Boot", "Kept", "UIScene"};

/// The folder of the templates that a weather zone draws by their type.
constexpr const char* kWeatherFolder = "Weather/";

using Names = std::set<std::string>;

/// An animator given by name, as "Animator": "bosses/wrecker_roller" or "Animator": { "graph": "..." }.
void AddAnimator(const Json& animator, Names& references) {
    const Json* graph = animator.IsObject() ? animator.Find("graph") : &animator;
    if (graph && graph->IsString()) {
        references.insert("animators/" + graph->AsString());
    }
}

/// The decoration that a scene's records rebuild, named by id.
void AddRecords(const Json& records, Names& references) {
    for (const Json& record : records.Find("recordDataList") ? records["recordDataList"].Items() : Json::Array()) {
        if (const std::string name = DoRecordConfig::getInstance().TemplateName(record.IntOr("prefabId", 0));
            !name.empty()) {
            references.insert(name);
        }
    }
}

/// Templates that a document names as values: "@monsters/radish", the animators that it names, the weathers that its
/// zones draw by type, and the decoration that its records rebuild.
void AddReferences(const Json& json, Names& references) {
    if (json.IsString() && json.AsString().starts_with('@')) {
        references.insert(json.AsString().substr(1));
    } else if (json.IsArray()) {
        for (const Json& item : json.Items()) {
            AddReferences(item, references);
        }
    } else if (json.IsObject()) {
        if (const Json* weathers = json.Find("SingleWeather"); weathers && weathers->Has("data")) {
            for (const Json& weather : (*weathers)["data"].Items()) {
                references.insert(kWeatherFolder + weather.StringOr("type", ""));
            }
        }
        for (const auto& [key, member] : json.Members()) {
            if (key == "Animator") {
                AddAnimator(member, references);
            } else if (key == "DoRecord") {
                AddRecords(member, references);
            }
            AddReferences(member, references);
        }
    }
}

/// Every file that a document is built on or refers to, and those that what it refers to are built on or refer to.
/// A base is counted as it was called: what a parameter left out of it is not used.
Names FilesUsedBy(const std::string& document) {
    Names used = {document};
    std::vector<std::string> open = {document};
    while (!open.empty()) {
        const std::string name = open.back();
        open.pop_back();
        if (!Content::HasDocument(name)) {
            continue;
        }
        Names references;
        AddReferences(Content::Document(name), references);
        const Names bases = Content::BasesOf(name);
        used.insert(bases.begin(), bases.end());
        for (const std::string& file : references) {
            if (used.insert(file).second) {
                open.push_back(file);
            }
        }
    }
    return used;
}

/// A chapter by its index, and any other scene by its name.
Json SceneEntry(const std::string& name) {
    const bool chapter = name.size() == 9 && name.starts_with("Chapter");
    return chapter ? Json(std::stoi(name.substr(7))) : Json(name);
}

bool IsInEveryChapter(const Json& scene) {
    for (const char* name : kEveryChapter) {
        if (scene == Json(name)) {
            return true;
        }
    }
    return false;
}

/// Whether a chapter, or a scene that is there in every chapter, uses it.
bool IsUsedInPlay(const Json& scenes) {
    for (const Json& scene : scenes.Items()) {
        if (scene.IsInteger() || IsInEveryChapter(scene)) {
            return true;
        }
    }
    return false;
}

Json GoalsOfChapters() {
    std::map<std::string, Json> goals;
    const Json& rows = Content::Document("boot/Chapters")["ChapterMgr"]["chaptersCtrl"];
    for (int index = 0; index < rows.Count(); ++index) {
        goals[rows[index]["chapterType"].AsString()].Add(index);
    }
    Json report = Json::MakeObject();
    for (const auto& [goal, chapters] : goals) {
        report.Set(goal, chapters);
    }
    return report;
}

Outcome Uses(Playtest&, Arguments& arguments) {
    arguments.Finish();
    std::map<std::string, Json> chaptersOf;  // the scenes that use each
    for (const char* folder : kPlacedFolders) {
        for (const std::string& name : Content::Names(fmt::format("templates/{}", folder), ".json")) {
            chaptersOf[fmt::format("{}/{}", folder, name)] = Json::MakeArray();
        }
    }
    for (const std::string& scene : Content::Names("scenes", ".json")) {
        for (const std::string& file : FilesUsedBy("scenes/" + scene)) {
            if (chaptersOf.contains(file)) {
                chaptersOf[file].Add(SceneEntry(scene));
            }
        }
    }
    Json uses = Json::MakeObject();
    Json unused = Json::MakeArray();
    for (const auto& [file, scenes] : chaptersOf) {
        uses.Set(file, scenes);
        if (!IsUsedInPlay(scenes)) {
            unused.Add(file);
        }
    }
    return {Json::MakeObject({{"goals", GoalsOfChapters()}, {"uses", uses}, {"unused", unused}}), true};
}

const Mode kUses("uses",
                 "list the chapters and scenes that use each enemy, boss, mechanism, pickup and weather, and each goal",
                 Uses);

}  // namespace
