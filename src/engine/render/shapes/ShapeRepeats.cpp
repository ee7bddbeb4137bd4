/*
 * Turns the repeat keys of a shape into matrices that place its copies. ReadRepeats walks one
 * table of kinds, has the reader of a key that is present list its places, and multiplies those
 * into the places found so far. Except for plain lists of copies, the readers hand Counted a
 * function from index to matrix.
 */
#include <algorithm>

#include "engine/core/Random.h"
#include "engine/render/shapes/ShapeValues.h"

namespace shapes {

namespace {
using Places = std::vector<Mat4>;

// Index and count arrive as floats, so that divisions in `placeOf` keep their fractions. A count
// of 0 gives no places, which leaves ReadRepeats with none for the whole shape.
Places Counted(const Json& json, const std::function<Mat4(float index, float count)>& placeOf) {
    const int count = json["count"].AsInt();
    if (count < 0) {
        json["count"].Fail("a count cannot be negative");
    }
    Places places;
    for (int i = 0; i < count; i++) {
        places.push_back(placeOf(static_cast<float>(i), static_cast<float>(count)));
    }
    return places;
}

Places ReadRow(const Json& row) {
    row.AllowOnly({"count", "step", "turn", "grow"});
    return Counted(row, [&](float index, float) {
        // The rightmost matrix acts first, so scaling and turning a copy do not change its step.
        // With "grow" 0.5 the first three copies are scaled by 1, 0.5 and 0.25.
        return Moved(row["step"].AsVec3() * index) * Turned(row.Vec3Or("turn", kZero) * index) *
               Scaled(Vec3(std::pow(row.FloatOr("grow", 1), index)));
    });
}

Places ReadRing(const Json& ring) {
    ring.AllowOnly({"count", "radius", "axis", "arc", "start"});
    const Vec3 axis = ring.Has("axis") ? ReadAxis(ring["axis"]) : kUp;
    const Vec3 spoke = (axis.y != 0 ? kForward : kUp) * ring.FloatOr("radius", 0);
    return Counted(ring, [&](float index, float count) {
        // An arc is a fan about the first spoke, with a copy at each end.
        const float inArc = (index - (count - 1) / 2) / std::max(count - 1, 1.f);
        // An arc of 90 with 3 copies gives -45, 0 and 45 degrees. A full ring of 4 gives 0, 90,
        // 180 and 270, without a second copy at 360.
        const float angle = ring.Has("arc") ? ring["arc"].AsFloat() * inArc : 360 * index / count;
        return glm::mat4_cast(AngleAxis(ring.FloatOr("start", 0) + angle, axis)) * Moved(spoke);
    });
}

/// A belt round two wheels that stand `length` apart along z. Each copy's +y points out of it.
Places ReadTrack(const Json& track) {
    track.AllowOnly({"count", "length", "radius", "phase"});
    const float length = ReadSize(track["length"]);
    const float radius = ReadSize(track["radius"]);
    const float halfWay = length + kPi * radius;
    return Counted(track, [&](float index, float count) {
        const float travelled = Repeat((index + track.FloatOr("phase", 0)) / count, 1) * 2 * halfWay;
        const bool isReturning = travelled >= halfWay;
        const float inHalf = isReturning ? travelled - halfWay : travelled;
        const float bend = Degrees(std::max(inHalf - length, 0.f) / radius);
        // Read from the right: out to the rim, round the wheel, along the straight, then half a
        // turn for the way back. With length 4, radius 1 and no phase, two copies stand at y 1, z
        // -2 and at y -1, z 2.
        return Turned({isReturning ? 180 : 0, 0, 0}) * Moved({0, 0, std::min(inHalf, length) - length / 2}) *
               Turned({bend, 0, 0}) * Moved({0, radius, 0});
    });
}

/// Copies strewn over a box. Each has its own stretch of z, so that they neither clump nor leave long gaps.
Places ReadScatter(const Json& scatter) {
    scatter.AllowOnly({"count", "size", "seed", "scale", "turn"});
    RandomSequence random(scatter.IntOr("seed", 1));
    const auto spread = [&](Vec3 reach) {
        // Braces make the three draws run from left to right; parentheses would leave their order
        // open, and one seed could scatter differently between compilers.
        return reach * Vec3{random.Float(-1, 1), random.Float(-1, 1), random.Float(-1, 1)};
    };
    const Vec3 size = scatter["size"].AsVec3();
    const Vec2 scale = scatter.Vec2Or("scale", Vec2(1));
    return Counted(scatter, [&](float index, float count) {
        const Vec3 cell(0, 0, size.z * ((index + 0.5f) / count - 0.5f));
        const Vec3 position = cell + spread(WithZ(size, size.z / count) / 2.f);
        const Vec3 turn = spread(scatter.Vec3Or("turn", kZero));
        return Moved(position) * Turned(turn) * Scaled(Vec3(random.Float(scale.x, scale.y)));
    });
}

Places ReadCopies(const Json& copies) {
    Places places;
    for (const Json& copy : copies.Items()) {
        const Vec4 placeAndScale = copy.Count() == 4 ? copy.AsVec4() : Vec4(copy.AsVec3(), 1);
        places.push_back(Moved(Vec3(placeAndScale)) * Scaled(Vec3(placeAndScale.w)));
    }
    return places;
}

struct RepeatKind {
    std::string_view key;
    Places (*read)(const Json&);
};

/// From the outermost to the innermost.
constexpr RepeatKind kRepeats[] = {
    {"copies", ReadCopies}, {"scatter", ReadScatter}, {"row", ReadRow}, {"track", ReadTrack}, {"ring", ReadRing}};
}  // namespace

// The table, not the JSON, sets the nesting: a row of 3 and a ring of 4 give 12 places, the ring
// repeated along the row.
std::vector<Mat4> ReadRepeats(const Json& shape) {
    Places places{Mat4(1)};
    for (const RepeatKind& repeat : kRepeats) {
        const Json* json = shape.Find(repeat.key);
        if (json == nullptr) {
            continue;
        }
        const Places inner = repeat.read(*json);
        for (const Mat4& outer : std::exchange(places, {})) {
            for (const Mat4& place : inner) {
                places.push_back(outer * place);
            }
        }
    }
    return places;
}

bool IsRepeatKey(std::string_view key) {
    return std::ranges::count(kRepeats, key, &RepeatKind::key) > 0;
}

}  // namespace shapes
