/*
 * Answers what is on the screen and where, and taps it. The listing command builds its lists from
 * shown panels, enabled texts and tappable objects, with one helper turning each object into its
 * path and rectangle. The overlap command finds a panel part and a model, turns both into screen
 * rectangles and compares them; an object that is not shown gives an error there, not a false.
 */
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiProbe.h"
#include "playtest/Menus.h"
#include "playtest/Registry.h"

namespace {

Json Describe(const Object& object) {
    Json entry = Json::MakeObject({{"path", object.Path()}});
    // An object without a screen rectangle is still listed, with its path alone.
    if (const std::optional<Rect> rect = UiProbe::ScreenRect(object)) {
        // Position and size are rounded apart: a left edge at 10.4 and a width of 20.3 give 10 and
        // 20.
        const Vec4 pixels = glm::round(Vec4(rect->min, rect->Size()));
        entry.Set("rect", Json::MakeArray({ToInt(pixels.x), ToInt(pixels.y), ToInt(pixels.z), ToInt(pixels.w)}));
    }
    return entry;
}

Json DescribePanels() {
    Json panels = Json::MakeArray();
    for (const Ref<Object>& panel : ShownPanels()) {
        panels.Add(Describe(*panel));
    }
    return panels;
}

Json ShownTexts() {
    Json texts = Json::MakeArray();
    for (const Ref<Text>& label : World::All<Text>()) {
        if (label->IsEnabled() && !label->text.empty()) {
            Json entry = Describe(label->Owner());
            entry.Set("text", label->text);
            texts.Add(entry);
        }
    }
    return texts;
}

Json ListUi(Playtest&, Arguments& arguments) {
    Json tappable = Json::MakeArray();
    for (const Ref<Object>& object : UiProbe::Tappable()) {
        tappable.Add(Describe(*object));
    }
    const Json all = Json::MakeObject({{"panels", DescribePanels()}, {"texts", ShownTexts()}, {"tappable", tappable}});
    return arguments.IsEmpty() ? all : all[arguments.Word("the list")];
}

/// The pixels that a model's shown shapes take on the screen, from the bottom left.
Rect ScreenRectOfModel(const Object& model) {
    Bounds bounds;
    for (const Ref<Model>& part : model.GetAllInChildren<Model>()) {
        if (part->IsEnabled()) {
            bounds.Include(part->WorldBounds());
        }
    }
    const Ref<Camera> camera = Camera::Main();
    if (bounds.IsEmpty() || !camera) {
        throw std::runtime_error(model.Path() + " shows no model");
    }
    // Starts inside out, so the first corner sets both ends. Corners at (10, 50) and (30, 20) then
    // give min (10, 20) and max (30, 50).
    Rect rect{Vec2(kInfinity), Vec2(-kInfinity)};
    for (const Vec3& corner : bounds.Corners()) {
        const Vec2 pixel(camera->WorldToScreenPoint(corner));
        rect.min = glm::min(rect.min, pixel);
        rect.max = glm::max(rect.max, pixel);
    }
    return rect;
}

// The comparisons are strict, so rectangles that merely touch do not overlap: x from 0 to 10 and x
// from 10 to 20 give false.
bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

Json Covers(Playtest&, Arguments& arguments) {
    const Object& part = Playtest::Find(arguments.Word("PATH"));
    const Object& model = Playtest::Find(arguments.Word("MODEL"));
    const std::optional<Rect> rect = UiProbe::ScreenRect(part);
    if (!part.IsShown() || !rect) {
        throw std::runtime_error(part.Path() + " is not shown on a canvas");
    }
    return Overlap(*rect, ScreenRectOfModel(model));
}

const Command kUi("ui [panels|texts|tappable]", "what is shown, with paths and [x, y, width, height]", ListUi);
const Command kTap("tap PATH", "press and release on its centre; fails if it is hidden or covered",
                   [](Playtest& game, Arguments& arguments) { game.Tap(Playtest::Find(arguments.Word("PATH"))); });
const Command kCovers("covers PATH MODEL", "whether a part of a panel lies over some of a model on the screen", Covers);

}  // namespace
