/*
 * Builds cartoon eyes, mouths, fangs and cones, mostly as lists of pieces that pair a form with a
 * style. An eye is put together on a unit ball, with stacked discs for the gaze and a shell for
 * the lid, and one matrix then stretches it all. A mouth is drawn as outlines in degrees, which
 * patches lay over the ellipsoid of a Skin at rising layers. Fangs are solid cones instead, so
 * they stand in a frame that the Skin works out.
 */
#include "engine/render/shapes/Face.h"

#include <algorithm>
#include <cmath>

namespace shapes {

namespace {
constexpr Color kEyeShade = Color::Hex(0xD9E0FF);
constexpr Color kLashes = Color::Hex(0x22153F);
constexpr Color kPupil = Color::Hex(0x1C1238);
constexpr Color kLips = Color::Hex(0x3A1740);
const Gradient kThroat{Color::Hex(0x8A1C48), Color::Hex(0x3A0C30)};
const Gradient kTongue{Color::Hex(0xFF5C7A), Color::Hex(0xFF8FA0)};

const Vec3 kEyeProportions{1, 1.15f, 0.72f};
constexpr float kLidScale = 1.16f;
constexpr float kLashDegrees = 9;
constexpr float kLipDegrees = 1.6f;
constexpr float kUpperLipBulge = 0.12f;

/// A round patch on a unit ball, about +z. The discs of one eye are all cut alike, so that they can lie close together.
class EyeDisc : public Form {
public:
    EyeDisc(float degrees, float widestDegrees, int layer) : degrees(degrees), widest(widestDegrees), layer(layer) {}

    // The box has to hold at any detail, so it takes the radius for one band, which is the larger,
    // and lets the depth start at the rim of the bare unit ball.
    Bounds Measure() const override {
        const Vec3 rim = Direction(degrees, 0);
        return {{-rim.x * Radius(1), -rim.x * Radius(1), rim.z}, {rim.x * Radius(1), rim.x * Radius(1), Radius(1)}};
    }

    Sheet Build(Detail detail) const override {
        const int bands = detail.Pixels(1) < kRoundEyePixels ? 1 : 3;
        const int around = detail.Segments(kRimFineness * Direction(degrees, 0).x, 360, 5);
        Sheet sheet;
        sheet.AddSleeve(around, bands + 1, [&](int step, int ring) {
            // Ring 0 has elevation 90, so all its points meet in the middle of the disc. Swapping
            // y and z below turns that pole from +y to +z.
            const Vec3 upright = Direction(360.f * step / around, 90 - degrees * ring / bands);
            const Vec3 normal(upright.x, upright.z, upright.y);
            return SheetPoint{normal * Radius(bands), normal};
        });
        return sheet;
    }

private:
    static constexpr float kRoundEyePixels = 24;
    static constexpr float kRimFineness = 2.5f;
    static constexpr float kLayerHeight = 0.012f;

    /// Far enough out for the middle of a band to clear the white.
    float Radius(int bands) const { return 1 / std::cos(Radians(widest / bands / 2)) + kLayerHeight * layer; }

    float degrees;
    // Radius goes by this and not by the disc's own size, so discs of one eye differ only by their
    // layers. At 36.6 degrees one band gives 1 / cos(18.3) = 1.053 and three give 1.006.
    float widest;
    int layer;
};

/// The iris, pupil and glints on a unit ball, looking along +z.
Pieces Gaze(const Eye& eye, const Style& style) {
    constexpr float kRingSize = 1.11f;
    Pieces discs;
    // Places and sizes are shares of the iris. With an iris of 33 degrees, the place (0.35, 0.45)
    // turns a disc 11.6 degrees towards +x and 14.9 upwards.
    const auto addDisc = [&](Vec2 place, float size, Gradient color, int layer, float hideBelow) {
        Style paint = style.Painted(std::move(color), 1);
        paint.hideBelow = hideBelow;
        const auto disc = std::make_shared<EyeDisc>(size * eye.irisSize, kRingSize * eye.irisSize, layer);
        discs.push_back({disc, paint, Turned(Vec3(-place.y, place.x, 0) * eye.irisSize)});
    };
    // Lies under the iris and reaches 0.11 of its size beyond it, so that only a dark ring shows.
    addDisc({0, 0}, kRingSize, {kLashes}, 1, 10);
    addDisc({0, 0}, 1, eye.iris, 2, 0);
    addDisc({0, 0.04f}, 0.62f, {kPupil}, 3, 0);
    addDisc({0.35f, 0.45f}, 0.33f, {kWhite}, 4, 1.5f);
    // Both glints can share layer 4: their centres are 1.15 apart, while their sizes add up to
    // 0.48.
    addDisc({-0.4f, -0.42f}, 0.15f, {kWhite}, 4, 2);
    return discs;
}

// The shell has to clear the discs: with an iris of 33, layer 4 in a single band reaches 1.10,
// still under 1.16. The lashes continue the shell for 9 degrees below the edge, or down to the
// pole.
Pieces Lid(float edge, const Style& style) {
    Style skin = style;
    skin.color = {Blend(style.color, 0.6f)};
    skin.outline = std::min(style.outline, 1.6f);
    skin.gloss = 0;
    return {{MakeBall(Vec3(kLidScale), {edge, 90}), skin},
            {MakeBall(Vec3(kLidScale), {std::max(edge - kLashDegrees, -90.f), edge}), style.Painted({kLashes}, 1)}};
}

/// A point on the rim of a mouth, at an angle that starts from its right corner and runs over the top.
Vec2 RimPoint(const Mouth& mouth, float degrees, Vec2 size) {
    const Vec3 round = Direction(90, degrees);
    // The lower half has the full depth, the upper only a slight bulge: a size of 60 by 25 runs
    // from 3 down to -25 before the smile is added.
    const float depth = round.y > 0 ? size.y * kUpperLipBulge : size.y;
    // Measured against the whole mouth even when `size` is smaller, so that a strip inside the
    // mouth bends along with its lips.
    const float across = round.x * size.x / mouth.size.x;
    return {round.x * size.x / 2, round.y * depth + mouth.smile * across * across};
}

/// The upper lip at -1 (left corner) to 1 (right corner).
Vec2 UpperLip(const Mouth& mouth, float across) {
    // Outside -1 to 1 the arc cosine is undefined. At 0.5 it gives 60 degrees, where the smile
    // lifts by a quarter of its full amount.
    return RimPoint(mouth, Degrees(std::acos(across)), mouth.size);
}

Contour MouthOutline(const Mouth& mouth, Vec2 size, float grown) {
    std::vector<Contour::Corner> corners;
    for (const float degrees : {0.f, 60.f, 90.f, 120.f, 180.f, 210.f, 240.f, 270.f, 300.f, 330.f}) {
        const Vec2 outward = Vec2(Direction(90, degrees));
        const bool isCorner = degrees == 0 || degrees == 180;
        // The outward direction at a corner has no height, so growth there adds some upwards as
        // well as a little extra sideways.
        const Vec2 growth = (isCorner ? Vec2(outward.x * 1.3f, 1) : outward) * grown;
        corners.push_back({RimPoint(mouth, degrees, size) + growth, isCorner ? size.y / 6 : Contour::kSmooth});
    }
    return Contour(corners, true);
}

Contour Tooth(const Mouth& mouth, int index) {
    constexpr float kRowWidth = 0.84f;
    // Neighbours share a point on the lip, since one ends at the place where the next begins. With
    // four teeth, the first spans -0.84 to -0.42.
    const auto lipAt = [&](float place) { return UpperLip(mouth, kRowWidth * (2 * place / mouth.teeth - 1)); };
    const auto left = static_cast<float>(index);
    const float length = std::min(mouth.size.y * 0.45f, mouth.size.x / mouth.teeth);
    return Contour({{lipAt(left)}, {lipAt(left + 0.5f) - Vec2(0, length), 1}, {lipAt(left + 1)}}, true);
}
}  // namespace

Vec3 Skin::NormalAt(Vec2 place) const {
    // On an ellipsoid the normal is the unit ball's direction divided by the radii, not multiplied
    // as the point is.
    return glm::normalize(Direction(place.x, place.y) / radii);
}

Vec3 Skin::PointAt(Vec2 place, float lift) const {
    return Direction(place.x, place.y) * radii + NormalAt(place) * lift;
}

Mat4 Skin::FrameAt(Vec2 place, float lift) const {
    const Vec3 normal = NormalAt(place);
    // Rounding can push the sine just past 1, where asin would give no number.
    const float elevation = Degrees(std::asin(std::clamp(normal.y, -1.f, 1.f)));
    // The heading comes from the equator, because at the poles x and z of the normal vanish and
    // leave none to read.
    const Vec3 level = NormalAt({place.x, 0});
    return Moved(PointAt(place, lift)) * Turned({-elevation, Degrees(std::atan2(level.x, level.z)), 0});
}

Pieces Eye::Make(const Style& style) const {
    Style white = style.Painted({kEyeShade, kWhite}, 0.55f);
    white.outline = style.outline * 0.85f;
    const Mat4 shape = Scaled(kEyeProportions * radius);
    Pieces pieces{{MakeBall(Vec3(1)), white, shape}};
    // Flips the gaze but not the lid, so the tilt of a lid is still mirrored along with its eye.
    const Mat4 unmirror = Scaled({mirrored ? -1 : 1, 1, 1});
    AddPlaced(pieces, Gaze(*this, style), shape * unmirror * Turned({-look.y, look.x, 0}));
    if (lid) {
        AddPlaced(pieces, Lid(*lid, style), shape * Turned({0, 0, tilt}));
    }
    return pieces;
}

Pieces Mouth::Make(const Skin& skin, Vec2 place, const Style& style) const {
    Pieces pieces;
    const auto paint = [&](Contour outline, Gradient color, float unlit, float layer) {
        pieces.push_back(
            {MakePatch(skin.radii, place, std::move(outline), layer), style.Painted(std::move(color), unlit)});
    };
    paint(MouthOutline(*this, size, kLipDegrees), {kLips}, 0.6f, 1);
    // Has to follow the lips directly, as it changes the last piece added.
    pieces.back().style.hideBelow = 36;
    paint(MouthOutline(*this, size, 0), kThroat, 0.6f, 1.8f);
    if (tongue) {
        const Contour outline = Contour::Oval(size * Vec2(0.22f, 0.25f), {0, -0.68f * size.y});
        paint(outline, kTongue, 0.4f, 2.6f);
    }
    if (grin) {
        paint(MouthOutline(*this, size * Vec2(0.8f, 0.24f), 0), {kWhite}, 0.8f, 2.8f);
    }
    for (int i = 0; i < teeth; i++) {
        paint(Tooth(*this, i), {kWhite}, 0.8f, 2.9f);
    }
    if (fangs > 0) {
        // Turns degrees into a length on the skin: 10 degrees on a radius of 1 make 0.17.
        const float length = Radians(fangs) * skin.radii.y;
        for (const float across : {-0.5f, 0.5f}) {
            // A fang is 0.42 * 0.6 = 0.25 of its length deep from its axis to its back, so this
            // lift brings the back of its root level with the skin.
            const Mat4 frame = skin.FrameAt(place + UpperLip(*this, across), length / 4);
            AddPlaced(pieces, MakeFang({0.42f * length, length}, style), frame);
        }
    }
    return pieces;
}

Pieces MakeFang(Vec2 size, const Style& style) {
    Style enamel = style.Painted({kWhite}, 0.6f);
    enamel.outline = std::min(style.outline, 1.f);
    return {{MakeCone(size, size.x / 4), enamel, Scaled({1, -1, 0.6f})}};
}

FormPtr MakeCone(Vec2 size, float round) {
    const float tip = round / 2;
    // The profile starts and ends on the axis, which is why it can stay open. The narrow flat top
    // gives the tip's rounding an edge to run out on.
    return MakeLathe(Contour({{{0, 0}}, {{size.x, 0}, round}, {{tip, size.y}, round}, {{0, size.y}}}, false));
}

}  // namespace shapes
