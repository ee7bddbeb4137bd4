/*
 * Draws a colour gradient just within the far clip distance, as bands from the top or rings around
 * the centre, and lays rays over it. StopDistance says where a colour lies and StopColor which one
 * it is; one extra stop carries the last colour beyond the picture. The angle of the rays comes
 * from the clock and, if they settle, from the time of the last OnEnable.
 */
#include "engine/render/stage/Sky.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/reflect/Register.h"
#include "engine/render/DrawList.h"

REGISTER(Sky, Drawable, FIELDS(colors, reach, radial, center, rays, rayColor, raySpin, raySettle));

namespace {

constexpr float kBeyondPicture = 4;  // picture heights
constexpr int kRingSegments = 40;

Vec3 PointOnSky(const DrawList& list, Vec2 viewport) {
    constexpr float kShareOfFarClip = 0.98f;
    return list.GetView().PointAt(viewport, list.GetView().farClip * kShareOfFarClip);
}

}  // namespace

void Sky::OnLoaded(const Json& source) {
    // Without colours no band or ring would be drawn, yet Submit would report the picture as
    // covered.
    if (colors.empty()) {
        source.Fail("a sky needs a colour");
    }
}

void Sky::OnEnable() {
    shownAt = Time::PreciseRealNow();
}

float Sky::RayTurn() const {
    if (raySettle <= 0) {
        return raySpin * Time::RealNow();
    }
    // Slows evenly from `raySpin` to rest.
    const auto shown = static_cast<float>(std::min(Time::PreciseRealNow() - shownAt, double{raySettle}));
    // The speed reaches zero at `raySettle`: a spin of 30 over 10 seconds ends at 30 * (10 - 5) =
    // 150 degrees and stays there.
    return raySpin * (shown - shown * shown / (2 * raySettle));
}

float Sky::StopDistance(int index) const {
    if (index == colors.Count()) {
        return reach + kBeyondPicture;
    }
    // Three colours with a reach of 0.5 lie at 0, 0.25 and 0.5. For a single colour, max avoids
    // dividing by zero.
    return reach * static_cast<float>(index) / static_cast<float>(std::max(colors.Count() - 1, 1));
}

Color Sky::StopColor(int index) const {
    return colors[std::min(index, colors.Count() - 1)];
}

Vec3 Sky::AroundCenter(const DrawList& list, float degrees, float distance) const {
    const Vec2 size = list.GetView().size;
    // Scaling x by height over width keeps circles round; 0 degrees points up.
    const Vec2 direction(std::sin(Radians(degrees)) * size.y / size.x, std::cos(Radians(degrees)));
    return PointOnSky(list, center + direction * distance);
}

void Sky::Submit(DrawList& list) {
    list.Begin(sortingOrder, PointOnSky(list, center), DrawList::Pass::Backdrop);
    if (radial) {
        AddRings(list);
    } else {
        AddBands(list);
    }
    AddRays(list);
    list.coversPicture |= std::ranges::all_of(colors, [](Color color) { return color.a >= 1; });
}

void Sky::AddBands(DrawList& list) const {
    const auto corner = [&](float x, int stop) {
        return FlatVertex{.position = PointOnSky(list, {x, 1 - StopDistance(stop)}), .color = StopColor(stop)};
    };
    for (int stop = 0; stop < colors.Count(); stop++) {
        list.AddQuad({}, {corner(0, stop), corner(1, stop), corner(1, stop + 1), corner(0, stop + 1)});
    }
}

void Sky::AddRings(DrawList& list) const {
    const auto corner = [&](int segment, int stop) {
        // The remainder gives the last corner the very angle of the first, so the ring closes
        // without a crack.
        const float degrees = 360.0f * static_cast<float>(segment % kRingSegments) / kRingSegments;
        return FlatVertex{.position = AroundCenter(list, degrees, StopDistance(stop)), .color = StopColor(stop)};
    };
    for (int stop = 0; stop < colors.Count(); stop++) {
        for (int i = 0; i < kRingSegments; i++) {
            list.AddQuad({}, {corner(i, stop), corner(i + 1, stop), corner(i + 1, stop + 1), corner(i, stop + 1)});
        }
    }
}

void Sky::AddRays(DrawList& list) const {
    const float turned = RayTurn();
    const auto corner = [&](float turns, float distance) {
        const float degrees = 360 * turns / static_cast<float>(rays) + turned;
        return FlatVertex{.position = AroundCenter(list, degrees, distance), .color = rayColor};
    };
    for (int ray = 0; ray < rays; ray++) {
        const auto from = static_cast<float>(ray);
        // Each ray fills half its share of the circle: with 8 rays, 22.5 of 45 degrees. The middle
        // point keeps a single ray, 180 degrees wide, from collapsing into a line.
        list.AddQuad({}, {corner(from, 0), corner(from, kBeyondPicture), corner(from + 0.25f, kBeyondPicture),
                          corner(from + 0.5f, kBeyondPicture)});
    }
}
