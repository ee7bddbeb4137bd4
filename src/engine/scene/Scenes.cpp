#include "engine/scene/Scenes.h"

#include <fmt/core.h>

#include <deque>

#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "engine/platform/Device.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/World.h"

namespace Scenes {
namespace {

/// The work is done in the last of these frames; those before it let a loading screen appear.
constexpr int kAsyncFrames = 5;

struct Request {
    std::shared_ptr<SceneLoad> load;
    int frames;
    int framesDone = 0;
};

std::deque<Request> requests;
std::string current;

std::string DocumentName(std::string_view name) {
    return fmt::format("scenes/{}", name);
}

void Build(std::string_view name, ObjectBuilder& builder) {
    const Json scene = Content::Document(DocumentName(name));
    scene.AllowOnly({"children"});
    builder.MakeTree(scene, name);
    builder.ReadFields();
}

std::shared_ptr<const SceneLoad> Enqueue(std::string_view name, int frames) {
    if (!Exists(name)) {
        throw ContentError(fmt::format("there is no scene \"{}\"", name));
    }
    requests.push_back({std::make_shared<SceneLoad>(std::string(name)), frames});
    return requests.back().load;
}

const ContentCheck sceneCheck("scenes", ".json", [](const std::string& name) {
    ObjectBuilder builder;
    Build(name, builder);
});

}  // namespace

bool Exists(std::string_view name) {
    return Content::HasDocument(DocumentName(name));
}

void LoadNow(std::string_view name) {
    ObjectBuilder builder;
    Build(name, builder);
    World::Unload();
    current = name;
    builder.PutChildrenIntoPlay();
    // The documents have become objects by now; one that is wanted again is read again.
    Content::ForgetDocuments();
    // What the old scene held lies scattered through the heap, which would otherwise keep all of it.
    Device::ReturnFreeMemory();
}

void Load(std::string_view name) {
    Enqueue(name, 1);
}

std::shared_ptr<const SceneLoad> LoadAsync(std::string_view name) {
    return Enqueue(name, kAsyncFrames);
}

const std::string& Current() {
    return current;
}

void Advance() {
    if (requests.empty()) {
        return;
    }
    Request& request = requests.front();
    const std::shared_ptr<SceneLoad> load = request.load;
    load->progress = static_cast<float>(++request.framesDone) / request.frames;
    if (request.framesDone == request.frames) {
        requests.pop_front();
        Faults::Guard(DocumentName(load->name), [&load] { LoadNow(load->name); });
        load->isDone = true;
    }
}

void Clear() {
    requests.clear();
    current.clear();
}

}  // namespace Scenes
