#pragma once

#include <functional>
#include <optional>

#include "engine/render/Drawable.h"
#include "engine/ui/CanvasState.h"

class Camera;
class Graphic;

/// Draws the graphics on and below its object, in hierarchy order, at its `sortingOrder`.
///
/// The outermost canvas stands in front of its camera and fills the view. A canvas inside it only gives its part of
/// the tree another order. Of equal orders, the later in the hierarchy is on top.
class Canvas : public Drawable, public CanvasModifier {
public:
    Ref<Camera> camera;  // of the outermost canvas; without one it stays where it is in the world, and takes no hits
    float distance = 100;

    /// The outermost canvas at or above an object; may be empty.
    static Ref<Canvas> Outermost(const Object& object);

    /// The object of the topmost graphic that takes hits at a pixel; may be empty.
    static Ref<Object> HitAt(Vec2 pixel);

    /// Where a pixel lies on the plane of a UI object, in its own space. None if the object has no camera or no area.
    static std::optional<Vec2> PixelToLocal(const Object& object, Vec2 pixel);

    /// How opaque the most opaque graphic at or below a UI object is drawn, its own colour and what it inherits taken
    /// together: 0 when nothing of it would show.
    static float DrawnAlpha(const Object& object);

    /// Paints the pictures of a part of a canvas that is hidden now as they are drawn once it shows, so that it is not
    /// painted in the frame that first shows it. Only in a window: a run that draws nothing paints nothing.
    static void Ready(const Object& part);

    /// The pixels that one unit of an outermost canvas covers.
    float ScaleFactor() const;

    /// Fills the camera's view again. This happens every frame; call it to see a change at once.
    void FitToScreen();

    void Submit(DrawList& list) override;
    void Modify(CanvasState& state) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void LateUpdate() override;
    void VisitGraphics(const std::function<void(const Graphic&, const CanvasState&)>& visitor) const;
    Ref<Object> OwnHitAt(Vec2 pixel) const;
};

/// Chooses how many pixels a unit of the outermost canvas on its object covers.
class CanvasScaler : public Component {
public:
    /// The side of the design size that the screen keeps. With Fit, the whole design size is always on the screen.
    enum class Match { Fit, Width, Height };

    Vec2 designSize{960, 540};

    Match GetMatch() const { return match; }
    void SetMatch(Match newMatch);
    float ScaleFor(Vec2 screenSize) const;

private:
    friend struct Registration<CanvasScaler>;

    Match match = Match::Fit;
};

/// Lets pointers hit the graphics of the canvas on its object. A canvas inside that one needs its own.
class HitTester : public Component {};
