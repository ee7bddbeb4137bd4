#pragma once

#include <optional>

#include "engine/ui/ClipArea.h"
#include "engine/ui/PointerHandlers.h"

class Scrollbar;

/// A window on a longer child, which is dragged, flung or wheeled along one axis and springs back from its ends.
class ScrollView : public ClipArea, public DragHandler, public WheelHandler {
public:
    Ref<RectTransform> content;
    bool horizontal = false;
    Ref<Scrollbar> scrollbar;  // optional; hidden while all of the content fits

    /// How far the content is scrolled from its top or left end, in canvas units.
    float Offset() const;

    /// The greatest offset: 0 when all of the content fits.
    float Range() const;

    /// Clamps, and stops any gliding.
    void ScrollTo(float offset);

    void OnDragReady(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

protected:
    void OnLoaded(const Json& source) override;
    void OnCreate() override;
    void OnDisable() override;

private:
    void LateUpdate() override;
    float Along(Vec2 vector) const { return horizontal ? -vector.x : vector.y; }
    float LengthOf(const Rect& rect) const { return std::abs(Along(rect.Size())); }
    Rect ContentRect() const;
    float Clamped(float offset) const { return std::clamp(offset, 0.0f, Range()); }
    void MoveTo(float offset);
    void Glide(float seconds);
    void ShowOnScrollbar();

    std::optional<int> draggingPointer;
    float dragOrigin = 0;  // the offset that the pointer's place along the axis is added to
    float lastOffset = 0;
    float speed = 0;
    bool isSettingScrollbar = false;
};
