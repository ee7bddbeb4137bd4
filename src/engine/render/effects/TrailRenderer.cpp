#include "engine/render/effects/TrailRenderer.h"

#include <ranges>

#include "engine/core/Time.h"
#include "engine/reflect/Register.h"

REGISTER(TrailRenderer, Ribbon, FIELDS(time), CALLS(Clear));

void TrailRenderer::LateUpdate() {
    const double now = Time::PreciseNow();
    if (marks.empty() || marks.back().time < now) {
        marks.push_back({Owner().Position(), now});
    }
    // One mark that is too old stays, so that the tail can slide towards the next instead of jumping to it. A mark
    // that lies more than the trail's length before the next is no step of the way but a gap, and goes.
    const auto firstFresh = std::ranges::find_if(marks, [&](const Mark& mark) { return now - mark.time <= time; });
    if (firstFresh != marks.begin()) {
        const bool isStep = firstFresh != marks.end() && firstFresh->time - (firstFresh - 1)->time <= time;
        marks.erase(marks.begin(), isStep ? firstFresh - 1 : firstFresh);
    }
}

void TrailRenderer::Submit(DrawList& list) {
    if (time <= 0) {
        return;
    }
    std::vector<Point> points{{Owner().Position(), 0}};
    Point newer = points.back();
    for (const Mark& mark : marks | std::views::reverse) {
        Point point{mark.position, static_cast<float>(Time::PreciseNow() - mark.time) / time};
        if (point.along > 1) {
            point = {Lerp(newer.position, point.position, InverseLerp(newer.along, point.along, 1)), 1};
        }
        if (!Near(point.position, points.back().position)) {
            points.push_back(point);
        }
        newer = point;
    }
    SubmitRibbon(list, points);
}
