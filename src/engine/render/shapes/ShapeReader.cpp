/*
 * Turns a JSON description of shapes into a flat list of pieces. ReadList takes lists apart and
 * sees to mirroring; each single shape goes to ReadUnmirrored, which finds its kind in a table,
 * checks its keys, settles its style and calls the reader of that kind. Groups and skins lead back
 * to ReadList, so style, skin and mirroring are handed down in a Context, while placements are
 * multiplied on the way back up. Bad input goes to Json::Fail, which is relied on not to return.
 */
#include "engine/render/shapes/ShapeReader.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/render/shapes/Face.h"
#include "engine/render/shapes/ShapeValues.h"

namespace shapes {

namespace {
constexpr float kUsualRounding = 0.2f;   // of a solid's smallest side
constexpr float kEyeFollowsSkin = 0.6f;  // eyes that face more forward than their skin see the same thing

/// What a shape takes over from those round it.
struct Context {
    Style style;
    std::optional<Skin> skin;  // for the members of an "on" list
    Vec2 place{0};
    // Turns over at each mirror, so within a mirror inside a mirror it is false again.
    bool mirrored = false;
};

/// One shape being read: `value` is what stands after the key that names its kind.
struct Shape {
    // Only references, so a Shape must not outlive the call it is made for.
    const Json& json;
    const Json& value;
    const Context& context;

    /// A form that was made about `ownAxis`, turned onto the shape's "axis". Its gradient still runs as the style says.
    Pieces Solid(FormPtr form, Vec3 ownAxis = kUp) const;
    const Skin& GetSkin() const;
};

/// How a kind of shape in an "on" list meets the skin.
enum class Seat { Stands, Peers, Painted };

struct Kind {
    std::string_view key;
    Pieces (*read)(const Shape&);
    // Keys the reader looks up beyond the common ones. CheckKeys runs first, so an option missing
    // here is refused before the reader can see it.
    std::vector<std::string_view> options;
    Seat seat = Seat::Stands;
};

Pieces ReadList(const Json& json, const Context& context);

/// Round things lean their top to the axis. Outlines keep y up and have x pointing forward, or lie with y forward.
Mat4 TurnOnto(Vec3 ownAxis, Vec3 axis) {
    if (ownAxis == kUp) {
        return Turned({90 * axis.z + (axis.y < 0 ? 180 : 0), 0, -90 * axis.x});
    }
    if (axis.x != 0) {
        // For +x this is a reflection; AddTriangle goes by the normals, so the surface still faces
        // outwards.
        return Mat4({0, 0, 1, 0}, {0, 1, 0, 0}, Vec4(axis, 0), {0, 0, 0, 1});
    }
    return Mat4({1, 0, 0, 0}, Vec4(axis.y != 0 ? kForward : kUp, 0), Vec4(axis, 0), {0, 0, 0, 1});
}

Pieces Shape::Solid(FormPtr form, Vec3 ownAxis) const {
    Piece piece{std::move(form), context.style};
    if (const Json* axis = json.Find("axis")) {
        piece.placement = TurnOnto(ownAxis, ReadAxis(*axis));
        // With the vector on the left the turn is undone, since the gradient is measured in the
        // form before it is placed: with the axis along z, an upward fade becomes (0, 0, -1).
        // Rounding clears what the sines and cosines leave behind.
        piece.style.fade = glm::round(piece.style.fade * glm::mat3(piece.placement));
    }
    return {piece};
}

const Skin& Shape::GetSkin() const {
    if (!context.skin) {
        json.Fail("this belongs in the \"on\" list of a ball or a skin");
    }
    return *context.skin;
}

Pieces ReadGroup(const Shape& shape) {
    // Skin and place are not handed on: a group on a skin is seated as a whole, and its members
    // sit in its own coordinates.
    return ReadList(shape.value, {.style = shape.context.style, .mirrored = shape.context.mirrored});
}

Pieces ReadSkin(const Shape& shape) {
    const Skin skin{ReadSize3(shape.value)};
    const Json* features = shape.json.Find("on");
    const Context context{.style = shape.context.style, .skin = skin, .mirrored = shape.context.mirrored};
    return features != nullptr ? ReadList(*features, context) : Pieces();
}

Pieces ReadBall(const Shape& shape) {
    const Vec2 slice = shape.json.Vec2Or("slice", {-90, 90});
    if (slice.x < -90 || slice.x >= slice.y || slice.y > 90) {
        shape.json["slice"].Fail("expected two rising elevations between -90 and 90");
    }
    Pieces pieces = shape.Solid(MakeBall(ReadSize3(shape.value), slice, shape.json.BoolOr("closed", false)));
    // Features follow the ball when an axis turns it. The matrix is copied because AddPlaced grows
    // `pieces`, which would leave a reference to its first placement dangling.
    AddPlaced(pieces, ReadSkin(shape), Mat4(pieces.front().placement));
    return pieces;
}

Pieces ReadBox(const Shape& shape) {
    const Vec3 size = ReadSize3(shape.value);
    return shape.Solid(MakeBox(size, shape.json.FloatOr("round", kUsualRounding * std::min({size.x, size.y, size.z}))));
}

Pieces ReadCylinder(const Shape& shape) {
    const Vec2 size = ReadSize2(shape.value);
    const float top = shape.json.Has("top") ? ReadSize(shape.json["top"]) : size.x;
    // `size` is a radius and a height, so the width is twice x: a radius of 1 and a height of 4
    // give 0.2 * 2 = 0.4.
    const float round = shape.json.FloatOr("round", kUsualRounding * std::min(2 * size.x, size.y));
    const float half = size.y / 2;
    return shape.Solid(
        MakeLathe(Contour({{{0, -half}}, {{size.x, -half}, round}, {{top, half}, round}, {{0, half}}}, false)));
}

Pieces ReadCone(const Shape& shape) {
    const Vec2 size = ReadSize2(shape.value);
    return shape.Solid(MakeCone(size, shape.json.FloatOr("round", kUsualRounding * std::min(size.x, size.y))));
}

Pieces ReadTorus(const Shape& shape) {
    const Vec2 size = ReadSize2(shape.value);
    return shape.Solid(MakeTorus(size.x, size.y));
}

Pieces ReadLathe(const Shape& shape) {
    return shape.Solid(MakeLathe(ReadCorners(shape.value, shape.json, false)));
}

Pieces TubeThrough(const Shape& shape, const std::function<Vec3(const Json&)>& readPoint) {
    std::vector<Vec3> path;
    for (const Json& item : ReadItems(shape.value, 2)) {
        const Vec3 point = readPoint(item);
        // A tube finds no direction between two equal points. Only neighbours are compared, so a
        // path may end where it began.
        if (!path.empty() && Near(path.back(), point)) {
            item.Fail("the same point twice in a row");
        }
        path.push_back(point);
    }
    const Json& radius = shape.json["radius"];
    std::vector<float> radii;
    for (const Json& item : radius.IsArray() ? ReadItems(radius, 1) : Json::Array{radius}) {
        radii.push_back(ReadSize(item));
    }
    return shape.Solid(MakeTube(std::move(path), std::move(radii)));
}

Pieces ReadTube(const Shape& shape) {
    return TubeThrough(shape, [](const Json& point) { return point.AsVec3(); });
}

Pieces ReadPillow(const Shape& shape) {
    return shape.Solid(MakePillow(ReadOutline(shape.value, shape.json), ReadSize(shape.json["depth"])), kForward);
}

Pieces ReadSlab(const Shape& shape) {
    const float depth = ReadSize(shape.json["depth"]);
    const float bevel = shape.json.Has("bevel") ? ReadSize(shape.json["bevel"]) : kUsualRounding * depth;
    return shape.Solid(MakeSlab(ReadOutline(shape.value, shape.json), depth, bevel), kForward);
}

Pieces ReadFlat(const Shape& shape) {
    Pieces pieces = shape.Solid(MakeFlat(ReadOutline(shape.value, shape.json)), kForward);
    pieces.front().style.outline = 0;  // an outline is drawn from back faces, and it has none
    return pieces;
}

Pieces ReadGround(const Shape& shape) {
    std::vector<GroundLine> lines;
    // A line without a colour takes that of the line before, and the first falls back on the
    // style's first colour.
    Color color = shape.context.style.color.front();
    for (const Json& line : ReadItems(shape.value, 2)) {
        // CheckKeys sees just the shape's own keys, so those of the lines are checked here.
        line.AllowOnly({"x", "y", "color", "ripple", "roll"});
        color = line.Has("color") ? Color::FromJson(line["color"]) : color;
        const Vec2 position(line["x"].AsFloat(), line.FloatOr("y", 0));
        lines.push_back({position, color, line.FloatOr("ripple", 0), line.FloatOr("roll", 0)});
    }
    return shape.Solid(MakeGround(std::move(lines), ReadSize(shape.json["length"])));
}

Pieces ReadEye(const Shape& shape) {
    Eye eye;
    eye.radius = ReadSize(shape.value);
    eye.iris = ReadGradient(shape.json["iris"]);
    eye.irisSize = shape.json.Has("irisSize") ? ReadSize(shape.json["irisSize"]) : eye.irisSize;
    eye.look = shape.json.Vec2Or("look", eye.look);
    eye.tilt = shape.json.FloatOr("tilt", 0);
    eye.mirrored = shape.context.mirrored;
    if (const Json* lid = shape.json.Find("lid")) {
        eye.lid = lid->AsFloat();
        if (std::abs(*eye.lid) >= 90) {
            lid->Fail("expected an elevation between -90 and 90");
        }
    }
    return eye.Make(shape.context.style);
}

Pieces ReadMouth(const Shape& shape) {
    Mouth mouth;
    mouth.size = ReadSize2(shape.value);
    mouth.smile = shape.json.FloatOr("smile", 0);
    mouth.teeth = shape.json.IntOr("teeth", 0);
    mouth.fangs = shape.json.FloatOr("fangs", 0);
    mouth.grin = shape.json.BoolOr("grin", false);
    mouth.tongue = shape.json.BoolOr("tongue", true);
    // The mouth is given the skin and its place and has to settle there itself, as SeatOf leaves
    // painted kinds where they are.
    return mouth.Make(shape.GetSkin(), shape.context.place, shape.context.style);
}

Pieces ReadFang(const Shape& shape) {
    return MakeFang(ReadSize2(shape.value), shape.context.style);
}

// Keeps the style's colour and light but drops outline and gloss, and the gradient runs upwards
// whatever the fade was.
Pieces PatchOf(const Shape& shape, Contour outline) {
    const Style& style = shape.context.style;
    const float layer = shape.json.FloatOr("layer", 1);
    return {{MakePatch(shape.GetSkin().radii, shape.context.place, std::move(outline), layer),
             style.Painted(style.color, style.unlit)}};
}

Pieces ReadPatch(const Shape& shape) {
    return PatchOf(shape, ReadOutline(shape.value, shape.json));
}

Pieces ReadSpot(const Shape& shape) {
    return PatchOf(shape, Contour::Oval(ReadSize2(shape.value)));
}

Pieces ReadLine(const Shape& shape) {
    return TubeThrough(shape, [&](const Json& item) {
        // A third number is the point's own lift; with two, the shape's "lift" holds. Points count
        // from the place: [10, 5] at the place [30, 0] lies at [40, 5].
        const Vec3 point = item.Count() == 3 ? item.AsVec3() : Vec3(item.AsVec2(), shape.json.FloatOr("lift", 0));
        return shape.GetSkin().PointAt(shape.context.place + Vec2(point), point.z);
    });
}

// The first kind in table order wins; a second kind's key in the same shape is then left for
// CheckKeys to judge.
const Kind& KindOf(const Json& json) {
    static const Kind kKinds[] = {
        {"group", ReadGroup, {}},
        {"ball", ReadBall, {"slice", "closed", "axis", "on"}},
        {"skin", ReadSkin, {"on"}},
        {"box", ReadBox, {"round"}},
        {"cylinder", ReadCylinder, {"top", "round", "axis"}},
        {"cone", ReadCone, {"round", "axis"}},
        {"torus", ReadTorus, {"axis"}},
        {"lathe", ReadLathe, {"round", "smooth", "axis"}},
        {"tube", ReadTube, {"radius"}},
        {"pillow", ReadPillow, {"depth", "round", "smooth", "axis"}},
        {"slab", ReadSlab, {"depth", "bevel", "round", "smooth", "axis"}},
        {"flat", ReadFlat, {"round", "smooth", "axis"}},
        {"ground", ReadGround, {"length"}},
        {"fang", ReadFang, {}},
        {"eye", ReadEye, {"iris", "irisSize", "look", "lid", "tilt"}, Seat::Peers},
        {"mouth", ReadMouth, {"smile", "teeth", "fangs", "grin", "tongue"}, Seat::Painted},
        {"patch", ReadPatch, {"layer", "round", "smooth"}, Seat::Painted},
        {"spot", ReadSpot, {"layer"}, Seat::Painted},
        {"line", ReadLine, {"radius"}, Seat::Painted},
    };
    std::string names;
    for (const Kind& kind : kKinds) {
        if (json.Has(kind.key)) {
            return kind;
        }
        names += fmt::format(" {}", kind.key);
    }
    json.Fail("a shape needs one of these keys:" + names);
}

// Refuses keys the shape has no use for, so that a misspelt option does not pass in silence.
// Painted shapes already lie on the skin and take no moving keys, and seating keys need a skin.
void CheckKeys(const Json& json, const Kind& kind, const Context& context) {
    for (const auto& [key, value] : json.Members()) {
        const bool moves = key == "at" || key == "turn" || key == "scale" || IsRepeatKey(key);
        const bool seats = key == "place" || key == "lift";
        const bool isOwn = key == kind.key || std::ranges::count(kind.options, key) > 0;
        if (!(isOwn || key == "mirror" || IsStyleKey(key) || (moves && kind.seat != Seat::Painted) ||
              (seats && context.skin))) {
            value.Fail(fmt::format("a {} has no \"{}\" here", kind.key, key));
        }
    }
}

/// One [azimuth, elevation], or a list of them.
std::vector<Vec2> ReadPlaces(const Json& json) {
    const Json* place = json.Find("place");
    // An array as first item tells a list of places, [[30, 10], [-30, 10]], from a single pair,
    // [30, 10]. Without the key there is still one place, so a shape off any skin is read once.
    if (place == nullptr || !ReadItems(*place, 1)[0].IsArray()) {
        return {json.Vec2Or("place", Vec2(0))};
    }
    std::vector<Vec2> places;
    for (const Json& item : place->Items()) {
        places.push_back(item.AsVec2());
    }
    return places;
}

Mat4 SeatOf(const Json& json, const Kind& kind, const Context& context) {
    if (!context.skin || kind.seat == Seat::Painted) {
        return Mat4(1);
    }
    const float lift = json.FloatOr("lift", 0);
    if (kind.seat == Seat::Stands) {
        return context.skin->FrameAt(context.place, lift);
    }
    // An eye sits at its full place but turns only part of the way: at an azimuth of 30 it faces
    // 18.
    const Vec2 facing = context.place * kEyeFollowsSkin;
    return Moved(context.skin->PointAt(context.place, lift)) * Turned({-facing.y, facing.x, 0});
}

// `context` is a copy, so the style and places set here do not reach the shape's neighbours.
Pieces ReadUnmirrored(const Json& json, Context context) {
    const Kind& kind = KindOf(json);
    CheckKeys(json, kind, context);
    context.style = ReadStyle(json, context.style);
    const Mat4 position = Moved(json.Vec3Or("at", kZero));
    const Mat4 pose = Turned(json.Vec3Or("turn", kZero)) * Scaled(json.Vec3Or("scale", kOne));
    const std::vector<Mat4> repeats = ReadRepeats(json);

    Pieces pieces;
    for (const Vec2& place : ReadPlaces(json)) {
        context.place = place;
        // Read anew for each place, because patches, lines and mouths build the place into their
        // forms.
        const Pieces one = kind.read({json, json[kind.key], context});
        const Mat4 seat = SeatOf(json, kind, context);
        for (const Mat4& repeat : repeats) {
            // Acts from right to left: scale, turn, repeat, "at", then the seat. The shape's own
            // scale and turn thus leave the spacing of its repeats alone.
            AddPlaced(pieces, one, seat * position * repeat * pose);
        }
    }
    return pieces;
}

Pieces ReadList(const Json& json, const Context& context) {
    Pieces pieces;
    if (json.IsArray()) {
        for (const Json& item : json.Items()) {
            AddPlaced(pieces, ReadList(item, context), Mat4(1));
        }
        return pieces;
    }
    pieces = ReadUnmirrored(json, context);
    if (const Json* mirror = json.Find("mirror")) {
        Context reflected = context;
        // The shape is read a second time rather than copied, so that eyes learn they are
        // mirrored.
        reflected.mirrored = !context.mirrored;
        // The x axis gives a scale of (-1, 1, 1), and -x the same. It acts after "at" and the
        // seat, so the plane of reflection passes through the parent's origin.
        AddPlaced(pieces, ReadUnmirrored(json, reflected), Scaled(kOne - 2.f * glm::abs(ReadAxis(*mirror))));
    }
    return pieces;
}
}  // namespace

Pieces ReadPieces(const Json& json) {
    // The outermost shapes start with the default style, no skin and no mirroring.
    return ReadList(json, {});
}

}  // namespace shapes
