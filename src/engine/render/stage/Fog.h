#pragma once

#include "engine/core/Color.h"
#include "engine/render/Drawable.h"

/// Haze over the models that lie behind its object, as the camera sees it.
class Fog : public Drawable {
public:
    Color color = Color::Hex(0xBFEAFF);
    float start = 12;  // units behind the object
    float end = 240;
    float strength = 0.74f;  // from `end` on

    void Prepare(DrawList& list) override;
    void Submit(DrawList& /*list*/) override {}

private:
    void OnLoaded(const Json& source) override;
};
