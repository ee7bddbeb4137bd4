#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

class Json;

/// A still picture of a template's models on a transparent ground.
struct Portrait {
    std::string model;  // a template's name
    float turn = 75;    // degrees to the right of facing the viewer; the game's camera sees it at 90
    float tilt = 10;    // degrees by which the viewer looks down on it
    float zoom = 1;     // 1 just fits the whole model
    Vec2 focus{0.5f};   // the point of that whole picture that goes in the middle, from its bottom left
    bool round = false;

    /// A template's name, or an object of the fields above. Keys in `otherKeys` are the caller's.
    static Portrait FromJson(const Json& json, std::initializer_list<std::string_view> otherKeys = {});

    /// Draws it, anti-aliased. Only for use while a picture is being drawn: it needs the graphics context.
    Bitmap Draw(int width, int height) const;
};
