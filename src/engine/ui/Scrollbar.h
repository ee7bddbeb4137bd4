#pragma once

#include "engine/ui/Slider.h"

/// A slider whose handle covers a share of its length. The value runs along the longer side, from the top or left.
class Scrollbar : public Slider {
public:
    /// The share of the length that the handle covers.
    void SetHandleShare(float share);

    void OnPointerDown(const PointerEvent& event) override;

protected:
    void ShowValue() override;
    float ValueAt(Vec2 pixel) const override;

private:
    bool IsUpright() const { return Area().Height() > Area().Width(); }
    float ShareAlong(Vec2 pixel) const;
    float HandleStart() const { return Value() * (1 - handleShare); }

    float handleShare = 0.2f;
    float grip = 0;  // from the handle's start to where the pointer holds it, as a share of the length
};
