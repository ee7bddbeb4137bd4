/*
 * Drives the engine frame by frame and records what the game does. Time advances through RunFrame:
 * RunFor is a RunUntil whose condition never holds, and launching, loading a scene and tapping run
 * frames of their own. Log lines and Java calls pile up through callbacks until a caller takes
 * them. Objects are addressed by the tail of their path, which IsAt matches.
 */
#include "playtest/Playtest.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Java.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiProbe.h"
#include "host/Launch.h"

namespace {

/// A long run that never asks for its history must not look like a leak.
constexpr size_t kLongestHistory = 20000;

template <class Entry>
void Remember(std::vector<Entry>& history, Entry entry) {
    // At 20000 entries the oldest 10000 go in one erase, so the remaining ones are shifted once
    // per 10000 additions and not at each one.
    if (history.size() == kLongestHistory) {
        history.erase(history.begin(), history.begin() + kLongestHistory / 2);
    }
    history.push_back(std::move(entry));
}

struct JavaValueToJson {
    Json operator()(std::monostate) const { return {}; }
    Json operator()(const JavaObject& object) const { return object.ClassName(); }
    Json operator()(const auto& plain) const { return plain; }
};

Json ToJson(const JavaCall& call) {
    Json arguments = Json::MakeArray();
    for (const JavaValue& argument : call.arguments) {
        arguments.Add(std::visit(JavaValueToJson(), argument));
    }
    return Json::MakeObject({{"class", call.className}, {"method", call.method}, {"args", arguments}});
}

/// A copy, such as a panel, also goes by the name of its template.
bool IsAt(const Object& object, std::string_view path) {
    // Without a slash this is npos, and npos + 1 wraps to 0, so the whole path is the wanted name.
    const size_t slash = path.rfind('/');
    const std::string_view wanted = path.substr(slash + 1);
    const std::string_view name = object.Name();
    // "Shop" matches "Shop" and "Shop(Clone)", but not "ShopItem".
    if (name != wanted && !(name.starts_with(wanted) && name.substr(wanted.size()) == "(Clone)")) {
        return false;
    }
    // Matches from the last name upwards, so "Card/Close" fits a Close directly under a Card at
    // any depth of the scene.
    return slash == path.npos || (object.Parent() && IsAt(*object.Parent(), path.substr(0, slash)));
}

/// Where the main camera shows the middle of a model's colliders, which is where a press on it goes.
Vec2 PointOfModel(const Object& object) {
    const Ref<Camera> camera = Camera::Main();
    const List<Ref<Collider>> colliders = object.GetAllInChildren<Collider>();
    if (!camera || colliders.empty()) {
        throw std::runtime_error(object.Path() + " is neither on a canvas nor a model with a collider");
    }
    Bounds bounds;
    for (const Ref<Collider>& collider : colliders) {
        bounds.Include(collider->WorldBounds());
    }
    return Vec2(camera->WorldToScreenPoint(bounds.Center()));
}

/// What a press at that pixel meets first: a part of a panel, or else a collider in the world.
Ref<Object> FirstHitAt(Vec2 pixel) {
    if (const Ref<Object> panel = Canvas::HitAt(pixel)) {
        return panel;
    }
    // The camera needs no test here: Tap comes this way only after PointOfModel, which throws when
    // there is none.
    const std::optional<RaycastHit> hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(pixel));
    return hit ? &hit->collider->Owner() : nullptr;
}

Ref<Object> FindByPath(std::string_view path, Hidden hidden) {
    Ref<Object> found;
    World::Visit(hidden, [&](Object& object) {
        // Returning false ends the visit, so the first match wins; until then each visited object
        // resets this to null.
        found = IsAt(object, path) ? &object : nullptr;
        return !found;
    });
    return found;
}

}  // namespace

// The log subscription is made before the engine, so lines logged while the engine starts are kept
// too. The members' order matters: the histories exist before the callbacks that fill them, and
// the engine, declared last, is destroyed before the temporary folder it uses.
Playtest::Playtest(EngineOptions options, std::string scene)
    : firstScene(std::move(scene)), seed(options.seed), logSubscription([this](LogLevel level, std::string_view line) {
          Remember(logLines, {level, std::string(line)});
      }) {
    if (options.dataFolder.empty()) {
        options.dataFolder = temporaryData.emplace().Path();
    }
    engine.emplace(options);
    Java::Listen([this](const JavaCall& call) { Remember(javaCalls, ToJson(call)); });
}

Playtest::~Playtest() {
    // Runs while the engine still exists, since members are destroyed only after this body.
    World::NotifyQuit();
}

void Playtest::Launch() {
    LaunchGame(firstScene, HostManner::Silent);
    RunFrame();
}

void Playtest::LoadScene(const std::string& name) {
    Scenes::LoadNow(name);
    RunFrame();
}

void Playtest::RunFrame(float seconds) {
    engine->RunFrame(seconds);
    if (drawsEveryFrame) {
        Graphics::DrawFrame();
    }
    quitRequests += Application::TakeQuitRequest() ? 1 : 0;
}

void Playtest::RunFor(float seconds) {
    RunUntil([] { return false; }, seconds);
}

// Asks isDone before the first frame and again after the last, so a condition already met costs no
// frame and one met by the final frame still counts. With zero seconds it runs nothing and just
// answers the condition.
bool Playtest::RunUntil(const std::function<bool()>& isDone, float seconds) {
    // Rounds up, but not for the sliver by which a float misses a whole number of frames.
    constexpr float kSliver = 0.01f;
    // A quotient of 30.004 gives 30 frames, while 30.5 gives 31.
    for (int frames = ToInt(std::ceil(seconds / kFrame - kSliver)); !isDone(); --frames) {
        if (frames <= 0) {
            return false;
        }
        RunFrame();
    }
    return true;
}

// Checks everything before it injects input, so a tap that throws has pressed nothing. Press and
// release each get a frame, so that the game sees them as separate events.
void Playtest::Tap(Object& object) {
    if (!object.IsShown()) {
        throw std::runtime_error(object.Path() + " is hidden");
    }
    const std::optional<Rect> rect = UiProbe::ScreenRect(object);
    // What has no screen rectangle is taken for a model, and is pressed where its colliders
    // appear.
    const Vec2 centre = rect ? rect->Center() : PointOfModel(object);
    if (!Rect{Vec2(0), Screen::Size()}.Contains(centre)) {
        throw std::runtime_error(object.Path() + " is off the screen");
    }
    const Ref<Object> hit = rect ? Canvas::HitAt(centre) : FirstHitAt(centre);
    // For a part of a panel the probe decides, and the hit only serves the message. For a model
    // the hit itself must lie inside the object, so a panel in front of it counts as cover.
    if (rect ? !UiProbe::Reaches(centre, object) : !hit || !hit->IsInside(object)) {
        throw std::runtime_error(object.Path() + (hit ? " is covered by " + hit->Path() : " takes no hits"));
    }
    Input::InjectPress(centre);
    RunFrame();
    Input::InjectRelease();
    RunFrame();
}

Ref<Object> Playtest::FindShown(const std::string& path) {
    return FindByPath(path, Hidden::Skip);
}

Object& Playtest::Find(const std::string& path) {
    // A shown object wins over a hidden one, even if the hidden one would be visited first.
    for (const Hidden hidden : {Hidden::Skip, Hidden::Include}) {
        if (const Ref<Object> found = FindByPath(path, hidden)) {
            return *found;
        }
    }
    throw std::runtime_error("there is no object " + path);
}

Json Playtest::TakeLogLines(bool take, bool errorsOnly) {
    Json lines = Json::MakeArray();
    for (const LogLine& line : logLines) {
        if (!errorsOnly || line.level == LogLevel::Error) {
            lines.Add(line.text);
        }
    }
    if (take) {
        // Clears the whole history, so lines that errorsOnly left out of the answer are gone as
        // well.
        logLines.clear();
    }
    return lines;
}

Json Playtest::TakeJavaCalls(bool take) {
    return Json::MakeArray(take ? std::exchange(javaCalls, {}) : javaCalls);
}

void Playtest::Kill(int exitStatus) {
    // _Exit runs no destructors and need not flush streams, so the temporary folder is released
    // and the output flushed by hand. The quit notice in the destructor is skipped.
    temporaryData.reset();
    std::fflush(nullptr);
    std::_Exit(exitStatus);
}
