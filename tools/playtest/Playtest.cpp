#include "playtest/Playtest.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Java.h"
#include "engine/platform/Screen.h"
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
    const size_t slash = path.rfind('/');
    const std::string_view wanted = path.substr(slash + 1);
    const std::string_view name = object.Name();
    if (name != wanted && !(name.starts_with(wanted) && name.substr(wanted.size()) == "(Clone)")) {
        return false;
    }
    return slash == path.npos || (object.Parent() && IsAt(*object.Parent(), path.substr(0, slash)));
}

Ref<Object> FindByPath(std::string_view path, Hidden hidden) {
    Ref<Object> found;
    World::Visit(hidden, [&](Object& object) {
        found = IsAt(object, path) ? &object : nullptr;
        return !found;
    });
    return found;
}

}  // namespace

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

bool Playtest::RunUntil(const std::function<bool()>& isDone, float seconds) {
    // Rounds up, but not for the sliver by which a float misses a whole number of frames.
    constexpr float kSliver = 0.01f;
    for (int frames = ToInt(std::ceil(seconds / kFrame - kSliver)); !isDone(); --frames) {
        if (frames <= 0) {
            return false;
        }
        RunFrame();
    }
    return true;
}

void Playtest::Tap(Object& object) {
    const std::optional<Rect> rect = object.IsShown() ? UiProbe::ScreenRect(object) : std::nullopt;
    if (!rect) {
        throw std::runtime_error(object.Path() + (object.IsShown() ? " is not on a canvas" : " is hidden"));
    }
    const Vec2 centre = rect->Center();
    if (!Rect{Vec2(0), Screen::Size()}.Contains(centre)) {
        throw std::runtime_error(object.Path() + " is off the screen");
    }
    if (!UiProbe::Reaches(centre, object)) {
        const Ref<Object> hit = Canvas::HitAt(centre);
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
        logLines.clear();
    }
    return lines;
}

Json Playtest::TakeJavaCalls(bool take) {
    return Json::MakeArray(take ? std::exchange(javaCalls, {}) : javaCalls);
}

void Playtest::Kill(int exitStatus) {
    temporaryData.reset();
    std::fflush(nullptr);
    std::_Exit(exitStatus);
}
