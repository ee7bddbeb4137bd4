/*
 * Reads text styles from JSON, given either as a name in the styles document or as an object that
 * may build on a named one through "like". FindNamed passes the entry it finds back to FromJson,
 * so entries can themselves be names or use "like".
 */
#include "engine/content/Content.h"
#include "engine/reflect/Register.h"
#include "engine/render/sprites/Font.h"

// Place in TextLayout.cpp derives column and row from this order.
ENUM(TextAlign, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

namespace {

constexpr std::string_view kStylesDocument = "config/text-styles";

TextStyle FindNamed(const Json& name) {
    const Json styles = Content::Document(kStylesDocument);
    const Json* style = styles.Find(name.AsString());
    if (!style) {
        name.Fail(fmt::format("there is no text style \"{}\"", name.AsString()));
    }
    return TextStyle::FromJson(*style);
}

}  // namespace

TextStyle TextStyle::FromJson(const Json& json) {
    if (json.IsString()) {
        return FindNamed(json);
    }
    json.AllowOnly({"like", "size", "color", "bottomColor", "strokeColor", "stroke", "drop"});
    TextStyle style = json.Has("like") ? FindNamed(json["like"]) : TextStyle();
    style.size = json.FloatOr("size", style.size);
    style.stroke = json.FloatOr("stroke", style.stroke);
    style.drop = json.FloatOr("drop", style.drop);
    if (const Json* color = json.Find("color")) {
        style.color = Color::FromJson(*color);
        // A new colour also drops an inherited bottom colour, so "bottomColor" has to be read
        // after it.
        style.bottomColor.reset();
    }
    if (const Json* color = json.Find("bottomColor")) {
        style.bottomColor = ReadValue<std::optional<Color>>(*color);
    }
    if (const Json* color = json.Find("strokeColor")) {
        style.strokeColor = Color::FromJson(*color);
    }
    // Checked after merging, so inherited values are covered too. A share differs from its clamped
    // self exactly when it lies outside 0 to 1.
    if (style.size <= 0 || style.stroke != Clamp01(style.stroke) || style.drop != Clamp01(style.drop)) {
        json.Fail("the size must be positive, and stroke and drop are shares of it, from 0 to 1");
    }
    return style;
}

TextStyle TextStyle::Named(std::string_view name) {
    return FindNamed(name);
}
