/*
 * Walks a tree of UI objects with a CanvasState that modifiers change on the way down, and uses
 * that one traversal to draw, hit test, measure opacity and paint ahead. Submit starts from the
 * outermost canvas, so a nested one takes part in drawing through Modify alone. HitAt searches the
 * canvases in screenCanvases, which OnEnable and OnDisable maintain. LateUpdate refits a canvas
 * that has a camera, so that its size follows the screen and the CanvasScaler.
 */
#include "engine/ui/Canvas.h"

#include "engine/platform/Screen.h"
#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Window.h"
#include "engine/ui/Brush.h"
#include "engine/ui/Graphic.h"

REGISTER(Canvas, Drawable, FIELDS(camera, distance));
REGISTER(CanvasScaler, Component, FIELDS(match, designSize));
REGISTER(HitTester, Component);
ENUM(CanvasScaler::Match, Fit, Width, Height);

namespace {

/// The running canvases that have a camera.
List<Ref<Canvas>> screenCanvases;

// The state is passed by value: each child gets its own copy, so what a modifier changes reaches
// its descendants but not its siblings.
template <class Visitor>
void Walk(const Object& object, CanvasState state, const Visitor& visitor) {
    // The modifiers of an object run before its graphic is visited, so they affect that graphic
    // wherever they stand among the components.
    for (const auto& component : object.Components()) {
        const auto* modifier = dynamic_cast<const CanvasModifier*>(component.get());
        if (modifier && component->IsEnabled()) {
            modifier->Modify(state);
        }
    }
    const Ref<Graphic> graphic = object.Get<Graphic>();
    if (graphic && graphic->IsEnabled()) {
        visitor(*graphic, state);
    }
    for (const Object* child : object.ChildPointers()) {
        if (child->IsActive()) {
            Walk(*child, state, visitor);
        }
    }
}

// Intersects the ray with the object's plane and gives the offset from its position in local
// units. A zero scale or a ray parallel to the plane would divide by zero, hence the empty result.
std::optional<Vec2> PointOnPlane(const Object& object, const Ray& ray) {
    const Vec3 scale = object.WorldScale();
    const Vec3 normal = object.Forward();
    const float approach = Dot(ray.direction, normal);
    if (scale.x == 0 || scale.y == 0 || approach == 0) {
        return std::nullopt;
    }
    const Vec3 offset = ray.At(Dot(object.Position() - ray.origin, normal) / approach) - object.Position();
    // Only the rotation is undone by the transform, so the scale is divided out here: 50 world
    // units at scale 0.5 are 100 local ones.
    return Vec2(object.InverseTransformDirection(offset)) / Vec2(scale);
}

bool Pierces(const Ray& ray, const Object& object, const Rect& localRect) {
    const std::optional<Vec2> point = PointOnPlane(object, ray);
    return point && localRect.Contains(*point);
}

}  // namespace

// The recursion asks the parents first, so the highest canvas wins and the object's own counts
// only when there is none above.
Ref<Canvas> Canvas::Outermost(const Object& object) {
    const Ref<Canvas> outer = object.Parent() ? Outermost(*object.Parent()) : nullptr;
    return outer ? outer : object.Get<Canvas>();
}

Ref<Object> Canvas::HitAt(Vec2 pixel) {
    const auto rank = [](const Canvas& canvas) { return std::pair(canvas.camera->depth, canvas.sortingOrder); };
    Ref<Object> top;
    Ref<Canvas> topCanvas;
    for (const Ref<Canvas>& canvas : screenCanvases) {
        // Camera depth is compared before sorting order. Equal ranks are not skipped, so of two
        // such canvases that are both hit, the later in the list wins.
        if (!canvas || !canvas->camera || (topCanvas && rank(*canvas) < rank(*topCanvas))) {
            continue;
        }
        if (const Ref<Object> hit = canvas->OwnHitAt(pixel)) {
            top = hit;
            topCanvas = canvas;
        }
    }
    return top;
}

std::optional<Vec2> Canvas::PixelToLocal(const Object& object, Vec2 pixel) {
    const Ref<Canvas> canvas = Outermost(object);
    if (!canvas || !canvas->camera) {
        return std::nullopt;
    }
    return PointOnPlane(object, canvas->camera->ScreenPointToRay(pixel));
}

float Canvas::ScaleFactor() const {
    const Ref<CanvasScaler> scaler = Get<CanvasScaler>();
    return scaler ? scaler->ScaleFor(Screen::Size()) : 1;
}

void Canvas::FitToScreen() {
    if (!camera) {
        return;
    }
    const Object& eye = camera->Owner();
    // A 1920x1080 screen at a scale factor of 2 gives a canvas of 960x540 units. If the camera
    // sees 108 world units of height at this distance, the scale below is 108 / 540 = 0.2.
    const Vec2 size = Screen::Size() / ScaleFactor();
    Owner().GetOrAdd<RectTransform>()->SetSize(size);

    // Writing an unchanged placement would make the whole tree work out its matrices again.
    const Vec3 position = eye.Position() + eye.Forward() * distance;
    const Vec3 scale(camera->ViewSizeAt(distance).y / size.y);
    if (!Near(Owner().Position(), position) || Owner().Rotation() != eye.Rotation() || Owner().LocalScale() != scale) {
        Owner().SetPosition(position);
        Owner().SetRotation(eye.Rotation());
        Owner().SetLocalScale(scale);
    }
}

void Canvas::Submit(DrawList& list) {
    // The list carries a view and not a camera, so the camera is recognised by its position. A
    // canvas without one is submitted to every view.
    const bool isOtherCamera = camera && !Near(list.GetView().position, camera->Owner().Position());
    if (isOtherCamera || Outermost(Owner()) != this) {
        return;
    }
    std::optional<int> order;
    VisitGraphics([&](const Graphic& graphic, const CanvasState& state) {
        // Leaving before Begin keeps an invisible graphic from opening a batch.
        if (graphic.color.a * state.tint.a <= 0) {
            return;
        }
        // The order starts empty, so the first visible graphic always begins a batch. After that,
        // only a change of order does.
        if (order != state.sortingOrder) {
            order = state.sortingOrder;
            list.Begin(*order, Owner().Position());
        }
        Brush brush(list, graphic.Owner(), state);
        graphic.Draw(brush);
    });
}

// Both values are assigned, not combined with the inherited ones: a nested canvas replaces the
// outer order and needs its own enabled HitTester to be hit.
void Canvas::Modify(CanvasState& state) const {
    const Ref<HitTester> hitTester = Get<HitTester>();
    state.sortingOrder = sortingOrder;
    state.hasHitTester = hitTester && hitTester->IsEnabled();
}

void Canvas::OnEnable() {
    // HitAt sees only canvases listed here, so the camera must be set before the canvas is
    // enabled.
    if (camera) {
        screenCanvases.Add(this);
        FitToScreen();
    }
}

void Canvas::OnDisable() {
    screenCanvases.Remove(this);
}

void Canvas::LateUpdate() {
    FitToScreen();
}

float Canvas::DrawnAlpha(const Object& object) {
    const Ref<Canvas> outermost = Outermost(object);
    float most = 0;
    if (!outermost) {
        return most;
    }
    // The walk starts at the outermost canvas and filters afterwards, because the tint from the
    // objects above must be included.
    outermost->VisitGraphics([&](const Graphic& graphic, const CanvasState& state) {
        if (graphic.Owner().IsInside(object)) {
            most = std::max(most, graphic.color.a * state.tint.a);
        }
    });
    return most;
}

void Canvas::Ready(const Object& part) {
    const Ref<Canvas> outermost = Outermost(part);
    if (!Window::IsOpen() || !outermost || !outermost->camera) {
        return;
    }
    DrawList list;
    list.Reset(outermost->camera->GetView(Screen::Size()));
    // Walk checks the active flag of children but not of its starting object, so a hidden part is
    // still painted. The list is local and is dropped at the end; painting is all that is wanted
    // from it.
    Walk(part, CanvasState{.root = &outermost->Owner()}, [&](const Graphic& graphic, const CanvasState& state) {
        Brush brush(list, graphic.Owner(), state);
        graphic.Draw(brush);
    });
}

void Canvas::VisitGraphics(const std::function<void(const Graphic&, const CanvasState&)>& visitor) const {
    Walk(Owner(), CanvasState{.root = &Owner()}, visitor);
}

Ref<Object> Canvas::OwnHitAt(Vec2 pixel) const {
    const Ray ray = camera->ScreenPointToRay(pixel);
    Ref<Object> top;
    int topOrder = std::numeric_limits<int>::min();
    VisitGraphics([&](const Graphic& graphic, const CanvasState& state) {
        const bool mayHit = graphic.raycastTarget && state.hasHitTester && state.takesHits;
        // With >= a later graphic of equal order replaces an earlier one, which matches the
        // drawing order.
        if (mayHit && state.sortingOrder >= topOrder && Pierces(ray, graphic.Owner(), graphic.Area().LocalRect()) &&
            (!state.clip || Pierces(ray, Owner(), *state.clip))) {
            top = graphic.Owner();
            topOrder = state.sortingOrder;
        }
    });
    return top;
}

void CanvasScaler::SetMatch(Match newMatch) {
    match = newMatch;
    if (const Ref<Canvas> canvas = Get<Canvas>()) {
        canvas->FitToScreen();
    }
}

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
    // A 1920x1200 screen over 960x540 gives 2 and about 2.22. Fit takes 2, so that the design size
    // fits both ways.
    const Vec2 scale = screenSize / designSize;
    if (match == Match::Fit) {
        return std::min(scale.x, scale.y);
    }
    return match == Match::Width ? scale.x : scale.y;
}
