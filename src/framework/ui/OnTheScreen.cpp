#include "framework/ui/OnTheScreen.h"

#include <algorithm>

#include "engine/platform/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiProbe.h"

namespace OnTheScreen {

Vec2 MoveInto(const Rect& pixels, float margin) {
    const Vec2 screen = Screen::Size();
    const auto along = [margin](float from, float to, float length) {
        const float fromTheStart = std::max(margin - from, 0.0f);
        return fromTheStart > 0 ? fromTheStart : -std::max(to - (length - margin), 0.0f);
    };
    return {along(pixels.min.x, pixels.max.x, screen.x), along(pixels.min.y, pixels.max.y, screen.y)};
}

Rect Around(const std::optional<Rect>& covered, const Rect& pixels) {
    return covered ? Rect{glm::min(covered->min, pixels.min), glm::max(covered->max, pixels.max)} : pixels;
}

std::optional<Rect> ShownPixels(const Object& object) {
    std::optional<Rect> covered;
    for (const Ref<Graphic>& graphic : object.GetAllInChildren<Graphic>()) {
        const std::optional<Rect> pixels = UiProbe::ScreenRect(graphic->Owner());
        if (!pixels || pixels->Size().x <= 0 || pixels->Size().y <= 0) {
            continue;
        }
        covered = Around(covered, *pixels);
    }
    return covered;
}

}  // namespace OnTheScreen
