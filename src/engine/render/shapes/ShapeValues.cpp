/*
 * Turns JSON values into sizes, axes, gradients, outlines and styles, and reports a bad value on
 * the JSON it was read from. ReadOutline chooses the form of an outline: corner lists, halves and
 * rectangles pass through ReadCornerList and then Checked, while ovals and stars are made directly
 * by Contour. Rounding that a corner lacks comes from the surrounding shape.
 */
#include "engine/render/shapes/ShapeValues.h"

#include <fmt/core.h>

#include <algorithm>

namespace shapes {

namespace {
constexpr float kUsualRounding = 0.06f;  // of an outline's larger side

template <class Vector>
Vector AllPositive(const Json& json, Vector size) {
    // Negating the whole test also refuses NaN, which is not greater than zero.
    if (!glm::all(glm::greaterThan(size, Vector(0)))) {
        json.Fail("a size must be above zero");
    }
    return size;
}

// Takes two passes, since the usual rounding depends on the bounds of all corners: a box from (-1,
// -0.5) to (1, 0.5) gets 0.06 * 2 = 0.12. A corner's own third number beats "smooth", which beats
// "round".
std::vector<Contour::Corner> ReadCornerList(const Json& list, const Json& shape, int least) {
    std::vector<Contour::Corner> corners;
    Bounds bounds;
    for (const Json& item : ReadItems(list, least)) {
        const Vec2 position = item.Count() == 3 ? Vec2(item.AsVec3()) : item.AsVec2();
        corners.push_back({position});
        bounds.Include(Vec3(position, 0));
    }
    const float usual = shape.FloatOr("round", kUsualRounding * LargestOf(bounds.Size()));
    for (int i = 0; i < list.Count(); i++) {
        const float shared = shape.BoolOr("smooth", false) ? Contour::kSmooth : usual;
        corners[i].round = list[i].Count() == 3 ? list[i].AsVec3().z : shared;
    }
    return corners;
}

Contour Checked(const Json& json, Contour contour, bool closed) {
    const Vec3 size = contour.Measure().Size();
    // An open line may run straight up or level, so it fails here just when its corners coincide;
    // a closed one needs both width and height.
    if (size.x + size.y == 0 || (closed && size.x * size.y == 0)) {
        json.Fail("these corners enclose nothing");
    }
    if (!closed && contour.Measure().min.x < 0) {
        json.Fail("a radius cannot be negative");
    }
    return contour;
}

Contour ReadHalfOutline(const Json& half, const Json& shape) {
    std::vector<Contour::Corner> corners = ReadCornerList(half, shape, 2);
    // Mirrors from the last corner back to the first, so that the outline runs on round the other
    // side: (1, 0), (2, 3) go on with (-2, 3), (-1, 0).
    for (size_t i = corners.size(); i-- > 0;) {
        corners.push_back({corners[i].position * Vec2(-1, 1), corners[i].round});
    }
    return Checked(half, Contour(corners, true), true);
}

Contour ReadStar(const Json& star, const Json& shape) {
    star.AllowOnly({"star", "tips", "inner"});
    const float radius = ReadSize(star["star"]);
    const int tips = star.IntOr("tips", 5);
    if (tips < 2) {
        star["tips"].Fail("a star needs two tips or more");
    }
    const float round = shape.BoolOr("smooth", false) ? Contour::kSmooth : shape.FloatOr("round", radius / 5);
    return Contour::Star(tips, radius, radius * star.FloatOr("inner", 0.5f), round);
}
}  // namespace

float ReadSize(const Json& json) {
    return AllPositive(json, Vec2(json.AsFloat())).x;
}

Vec2 ReadSize2(const Json& json) {
    return AllPositive(json, json.AsVec2());
}

Vec3 ReadSize3(const Json& json) {
    return AllPositive(json, json.AsVec3());
}

Vec3 ReadAxis(const Json& json) {
    const std::string& name = json.AsString();
    const bool isNegative = name.starts_with('-');
    const std::string letter = name.substr(isNegative ? 1 : 0);
    if (letter != "x" && letter != "y" && letter != "z") {
        json.Fail("expected \"x\", \"y\" or \"z\", with or without a minus");
    }
    Vec3 axis;
    // The three letters follow each other, so "-z" gives index 2 and sets the third component to
    // -1.
    axis[letter[0] - 'x'] = isNegative ? -1 : 1;
    return axis;
}

Gradient ReadGradient(const Json& json) {
    // [1, 0, 0] starts with a number and is one colour; [[1, 0, 0], [0, 0, 1]] is a list,
    // flattened in order into two stops.
    if (!json.IsArray() || ReadItems(json, 1)[0].IsNumber()) {
        return {Color::FromJson(json)};
    }
    Gradient stops;
    for (const Json& item : json.Items()) {
        const Gradient more = ReadGradient(item);
        stops.insert(stops.end(), more.begin(), more.end());
    }
    return stops;
}

const Json::Array& ReadItems(const Json& json, int least) {
    if (static_cast<int>(json.Items().size()) < least) {
        json.Fail(fmt::format("expected {} items or more", least));
    }
    return json.Items();
}

Contour ReadCorners(const Json& corners, const Json& shape, bool closed) {
    return Checked(corners, Contour(ReadCornerList(corners, shape, closed ? 3 : 2), closed), closed);
}

Contour ReadOutline(const Json& outline, const Json& shape) {
    if (outline.IsArray()) {
        return ReadCorners(outline, shape, true);
    }
    // Goes before AllowOnly, which would refuse the star's own keys.
    if (outline.Has("star")) {
        return ReadStar(outline, shape);
    }
    outline.AllowOnly({"oval", "rect", "half"});
    if (outline.Count() != 1) {
        outline.Fail("expected a list of corners, or one of oval, rect, star and half");
    }
    if (outline.Has("oval")) {
        return Contour::Oval(ReadSize2(outline["oval"]));
    }
    if (outline.Has("half")) {
        return ReadHalfOutline(outline["half"], shape);
    }
    // Gives the right edge from bottom to top and lets the mirroring add the left, so [4, 2]
    // becomes (2, -1), (2, 1), (-2, 1), (-2, -1).
    const Vec2 half = ReadSize2(outline["rect"]) / 2.f;
    const Json side = Json::MakeArray({Json::MakeArray({half.x, -half.y}), Json::MakeArray({half.x, half.y})});
    return ReadHalfOutline(side, shape);
}

Style ReadStyle(const Json& shape, Style style) {
    if (const Json* color = shape.Find("color")) {
        style.color = ReadGradient(*color);
    }
    if (const Json* fade = shape.Find("fade")) {
        style.fade = ReadAxis(*fade);
    }
    if (const Json* detail = shape.Find("detail")) {
        // Multiplies where the other keys replace: 0.5 inside an inherited 2 gives 1.
        style.detail *= ReadSize(*detail);
    }
    style.outline = shape.FloatOr("outline", style.outline);
    style.gloss = shape.FloatOr("gloss", style.gloss);
    style.unlit = shape.FloatOr("unlit", style.unlit);
    style.hideBelow = shape.FloatOr("hideBelow", style.hideBelow);
    return style;
}

// Has to list the same keys that ReadStyle looks up.
bool IsStyleKey(std::string_view key) {
    static constexpr std::string_view kKeys[] = {"color", "fade", "detail", "outline", "gloss", "unlit", "hideBelow"};
    return std::ranges::count(kKeys, key) > 0;
}

}  // namespace shapes
