/*
 * Measures what objects cover in screen pixels and works out offsets that bring a rectangle onto
 * the screen or clear of another. It moves nothing itself and keeps no state; the caller applies
 * the offset.
 */
#include "framework/ui/OnTheScreen.h"

#include <algorithm>

#include "engine/platform/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiProbe.h"

namespace OnTheScreen {

Vec2 MoveInto(const Rect& pixels, float margin) {
    const Vec2 screen = Screen::Size();
    // The near edge wins when both stick out. With a length of 100 and a margin of 10, 95 to 120
    // gives -30, but -5 to 120 gives 15.
    const auto along = [margin](float from, float to, float length) {
        const float fromTheStart = std::max(margin - from, 0.0f);
        return fromTheStart > 0 ? fromTheStart : -std::max(to - (length - margin), 0.0f);
    };
    return {along(pixels.min.x, pixels.max.x, screen.x), along(pixels.min.y, pixels.max.y, screen.y)};
}

Vec2 MoveClearOf(const Rect& pixels, const Rect& covered, float margin) {
    const bool overlaps = pixels.min.x < covered.max.x && covered.min.x < pixels.max.x &&
                          pixels.min.y < covered.max.y && covered.min.y < pixels.max.y;
    if (!overlaps) {
        return Vec2(0);
    }
    // One way past each side. Along x, with 100 to 200 covered, pixels from 180 to 240 and a
    // margin of 10, the ways are -150 and 30.
    const Vec2 ways[] = {{covered.min.x - margin - pixels.max.x, 0},
                         {covered.max.x + margin - pixels.min.x, 0},
                         {0, covered.min.y - margin - pixels.max.y},
                         {0, covered.max.y + margin - pixels.min.y}};
    std::optional<Vec2> shortest;
    for (const Vec2& way : ways) {
        const bool staysOnScreen = MoveInto({pixels.min + way, pixels.max + way}, 0) == Vec2(0);
        if (staysOnScreen && (!shortest || Length(way) < Length(*shortest))) {
            shortest = way;
        }
    }
    // If each way leaves the screen, the rectangle stays where it is, overlapping.
    return shortest.value_or(Vec2(0));
}

std::optional<Rect> FullSizePixels(const Object& object, Vec2 growsFrom) {
    const std::optional<Rect> pixels = UiProbe::ScreenRect(object);
    const float scale = object.LocalScale().x;
    if (!pixels || scale <= 0) {
        return std::nullopt;
    }
    // Undoes the scale about growsFrom: at scale 0.5, an edge 20 pixels away lies 40 away at full
    // size. The x scale serves both axes.
    return Rect{growsFrom + (pixels->min - growsFrom) / scale, growsFrom + (pixels->max - growsFrom) / scale};
}

Rect Around(const std::optional<Rect>& covered, const Rect& pixels) {
    return covered ? Rect{glm::min(covered->min, pixels.min), glm::max(covered->max, pixels.max)} : pixels;
}

std::optional<Rect> ShownPixels(const Object& object) {
    std::optional<Rect> covered;
    for (const Ref<Graphic>& graphic : object.GetAllInChildren<Graphic>()) {
        const std::optional<Rect> pixels = UiProbe::ScreenRect(graphic->Owner());
        // An empty rectangle would still stretch the union to where it lies.
        if (!pixels || pixels->Size().x <= 0 || pixels->Size().y <= 0) {
            continue;
        }
        covered = Around(covered, *pixels);
    }
    return covered;
}

}  // namespace OnTheScreen
