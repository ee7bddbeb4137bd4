/*
 * Answers where UI objects lie on the screen and whether a press gets to them. ScreenRect projects
 * a rectangle through the outermost canvas's camera, Reaches compares the hit at a pixel with an
 * object, and Tappable joins the two at each object's centre.
 */
#include "engine/ui/UiProbe.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/RectTransform.h"

std::optional<Rect> UiProbe::ScreenRect(const Object& object) {
    const Ref<Canvas> canvas = Canvas::Outermost(object);
    if (!canvas || !canvas->camera) {
        return std::nullopt;
    }
    const Ref<RectTransform> area = object.Get<RectTransform>();
    return RectAround(area ? area->LocalRect() : Rect{},
                      [&](Vec3 corner) { return canvas->camera->WorldToScreenPoint(object.TransformPoint(corner)); });
}

bool UiProbe::Reaches(Vec2 pixel, Object& object) {
    // A pixel off the screen counts as no hit, without asking the canvas.
    const Ref<Object> hit = Rect{Vec2(0), Screen::Size()}.Contains(pixel) ? Canvas::HitAt(pixel) : nullptr;
    const Ref<Object> target = Pointers::PressTarget(hit);
    return hit && (hit->IsInside(object) || (target && target == Pointers::PressTarget(object)));
}

List<Ref<Object>> UiProbe::Tappable() {
    List<Ref<Object>> found;
    World::Visit(Hidden::Skip, [&](Object& object) {
        const bool takesPresses = object.Has<RectTransform>() && Pointers::PressTarget(object) == &object;
        const std::optional<Rect> rect = takesPresses ? ScreenRect(object) : std::nullopt;
        // Reaches alone would also accept a hit on a nested control that takes the press itself,
        // so the press target has to be this very object.
        if (rect && Reaches(rect->Center(), object) &&
            Pointers::PressTarget(Canvas::HitAt(rect->Center())) == &object) {
            found.Add(object);
        }
        return true;
    });
    return found;
}
