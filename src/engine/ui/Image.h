#pragma once

#include "engine/render/sprites/Sprite.h"
#include "engine/ui/Graphic.h"

/// A sprite in the object's rectangle, tinted by `color`. A sprite with a border is drawn in nine slices.
class Image : public Graphic {
public:
    /// The way in which the image grows with its fill amount. The round ones start at the top.
    enum class Fill { Right, Left, Up, Down, Clockwise, CounterClockwise };

    Sprite sprite = Sprite::White();  // the empty sprite draws nothing
    Fill fill = Fill::Right;
    bool keepAspect = false;  // fits the sprite into the rectangle in place of stretching it

    float FillAmount() const { return fillAmount; }

    /// Clamps to [0, 1]; not-a-number gives 0.
    void SetFillAmount(float amount);

    /// Gives the rectangle the sprite's own size, which it also has when content gives it none.
    void SetNativeSize();

    void Draw(Brush& brush) const override;

protected:
    void OnLoaded(const Json& source) override;

private:
    friend struct Registration<Image>;

    float fillAmount = 1;
};
