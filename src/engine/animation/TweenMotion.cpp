/*
 * Holds the three motions behind a tween: a straight line between values, a shortest turn and a
 * path through points. ReadPresent stores the start, Plan works out the goal and returns the
 * distance, and Show writes the value for a progress. They must be called in that order, since
 * Plan builds on the start and Show on the plan. Plan may be repeated without another read, for
 * instance when the goal becomes relative.
 */
#include "engine/animation/TweenMotion.h"

namespace {

// More samples follow the curve more closely, at the cost of longer lists to build and search.
constexpr int kCurveSamplesPerSegment = 20;

class LineMotion final : public TweenMotion {
public:
    LineMotion(Reader read, Writer write, Vec4 goal) : read(std::move(read)), write(std::move(write)), goal(goal) {}

    void ReadPresent() override { start = read(); }

    float Plan(bool isRelative) override {
        end = isRelative ? start + goal : goal;
        return glm::distance(start, end);
    }

    // At 1 the goal is written exactly, without rounding. Other values may lie outside 0 to 1, for
    // incremental loops: from 0 to 10, a progress of 2.4 gives 24.
    void Show(float progress) override { write(progress == 1 ? end : LerpUnclamped(start, end, progress)); }

private:
    Reader read;
    Writer write;
    Vec4 goal;
    Vec4 start;
    Vec4 end;
};

class TurnMotion final : public TweenMotion {
public:
    TurnMotion(Reader read, std::function<void(Quat)> write, Vec3 goal)
        : read(std::move(read)), write(std::move(write)), goal(goal) {}

    // Kept as angles, so that a relative goal can be added to them before the conversion to a
    // rotation.
    void ReadPresent() override { startDegrees = Vec3(read()); }

    float Plan(bool isRelative) override {
        start = Euler(startDegrees);
        end = Euler(isRelative ? startDegrees + goal : goal);
        // A quaternion and its negative are the same rotation. Choosing the sign with a dot
        // product of at least 0 gives the shorter way round. The turn is relative to the start, so
        // Show multiplies it on the right.
        const Quat turn = Inverse(start) * (glm::dot(start, end) < 0 ? -end : end);
        const Vec3 scaledAxis(turn.x, turn.y, turn.z);
        axis = Normalized(scaledAxis);
        // The vector part has the length sin(angle / 2) and w is cos(angle / 2), so this gives the
        // full angle. As w is not negative here, it is at most 180.
        degrees = Degrees(2 * std::atan2(Length(scaledAxis), turn.w));
        return degrees;
    }

    void Show(float progress) override {
        // A zero axis means that there is no turn to make, and nothing to rotate about.
        write(progress == 1 || axis == kZero ? end : start * AngleAxis(degrees * progress, axis));
    }

private:
    Reader read;
    std::function<void(Quat)> write;
    Vec3 goal;
    Vec3 startDegrees;
    Quat start;
    Quat end;
    Vec3 axis;
    float degrees = 0;
};

// The curve is at `from` when t is 0 and at `to` when t is 1; the outer two points only bend it.
// Evenly spaced values 0, 1, 2, 3 give 1.5 at t = 0.5.
Vec3 CatmullRom(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
    const Vec3 linear = to - before;
    const Vec3 square = 2.0f * before - 5.0f * from + 4.0f * to - after;
    const Vec3 cubic = 3.0f * (from - to) + after - before;
    return from + 0.5f * t * (linear + t * (square + t * cubic));
}

/// Walks a line of short straight pieces by distance, which keeps the speed constant on curves too.
class PathMotion final : public TweenMotion {
public:
    PathMotion(Object& object, std::vector<Vec3> points, PathOptions options)
        : object(object), points(std::move(points)), options(options) {}

    void ReadPresent() override { start = object.Position(); }

    float Plan(bool isRelative) override {
        // A point that repeats the one before counts as a way-point, but would put a kink into a curve.
        knots = {start};
        // Maps way-points to knots, since repeated points share one. Start S and points A, A, B
        // give the knots S, A, B and the way-points 0, 1, 1, 2.
        std::vector<int> knotOfWaypoint{0};
        const auto addWaypoint = [&](Vec3 point) {
            if (!Near(point, knots.back())) {
                knots.push_back(point);
            }
            knotOfWaypoint.push_back(LastKnot());
        };
        for (const Vec3& point : points) {
            addWaypoint(isRelative ? start + point : point);
        }
        if (options.closed) {
            addWaypoint(start);
        }

        const int samplesPerSegment = options.type == PathType::Linear ? 1 : kCurveSamplesPerSegment;
        Sample(samplesPerSegment);
        waypointDistances.clear();
        for (const int knot : knotOfWaypoint) {
            // After the start, a segment adds a fixed number of samples, so knot 2 at 20 samples a
            // segment is sample 40.
            waypointDistances.push_back(distances[knot * samplesPerSegment]);
        }
        return distances.back();
    }

    void Show(float progress) override {
        object.SetPosition(PointAt(progress));
        if (options.lookAhead > 0) {
            const Vec3 heading = HeadingAt(Clamp01(progress));
            // Without a direction to face, the rotation stays as it is.
            if (!Near(heading, kZero)) {
                object.SetRotation(LookRotation(heading));
            }
        }
    }

    int WaypointAt(float progress) const override {
        // Finds the last way-point at or before the distance, so those at the same place are
        // reached together: distances 0, 3, 3, 8 give 2 at distance 3. The first is 0, so the
        // result is never negative.
        const auto next = std::ranges::upper_bound(waypointDistances, DistanceAt(progress));
        return static_cast<int>(next - waypointDistances.begin()) - 1;
    }

private:
    int LastKnot() const { return static_cast<int>(knots.size()) - 1; }
    // Clamped, so a progress beyond either end stays at that end of the path.
    float DistanceAt(float progress) const { return Clamp01(progress) * distances.back(); }

    /// Also one beyond each end: round the loop, or straight on.
    Vec3 Knot(int index) const {
        // On a closed path the last knot is the start again, so its neighbour is the one before
        // that. An open path is mirrored: knots 0 and 4 give -4. Both need two knots, which Sample
        // ensures by looping over segments.
        if (index < 0) {
            return options.closed ? knots[LastKnot() - 1] : 2.0f * knots[0] - knots[1];
        }
        if (index > LastKnot()) {
            return options.closed ? knots[1] : 2.0f * knots.back() - knots[LastKnot() - 1];
        }
        return knots[index];
    }

    void Sample(int samplesPerSegment) {
        samples = {start};
        distances = {0};
        for (int knot = 0; knot < LastKnot(); ++knot) {
            for (int step = 1; step <= samplesPerSegment; ++step) {
                const float t = static_cast<float>(step) / static_cast<float>(samplesPerSegment);
                // The last step takes the knot itself, so the curve meets its way-points without
                // rounding.
                const Vec3 point = step == samplesPerSegment
                                       ? Knot(knot + 1)
                                       : CatmullRom(Knot(knot - 1), Knot(knot), Knot(knot + 1), Knot(knot + 2), t);
                distances.push_back(distances.back() + Distance(samples.back(), point));
                samples.push_back(point);
            }
        }
    }

    Vec3 PointAt(float progress) const {
        const float distance = DistanceAt(progress);
        // With distances 0, 3, 8 and a progress of 0.5, the distance is 4 and next is 2, so the
        // point lies 0.2 of the way from sample 1 to sample 2.
        const auto next = std::ranges::upper_bound(distances, distance) - distances.begin();
        if (next == std::ssize(distances)) {
            return samples.back();
        }
        return Lerp(samples[next - 1], samples[next], InverseLerp(distances[next - 1], distances[next], distance));
    }

    Vec3 HeadingAt(float progress) const {
        const float ahead = progress + options.lookAhead;
        // A closed path looks on into its next round: progress 0.95 with a look-ahead of 0.1 faces
        // the point at 0.05.
        if (ahead > 1 && options.closed) {
            return PointAt(ahead - 1) - PointAt(progress);
        }
        // At the end of an open path the point ahead is the present one, so the last piece gives
        // the direction.
        if (progress == 1 && samples.size() > 1) {
            return samples.back() - samples[samples.size() - 2];
        }
        return PointAt(ahead) - PointAt(progress);
    }

    Object& object;
    std::vector<Vec3> points;
    PathOptions options;
    Vec3 start;
    std::vector<Vec3> knots;
    std::vector<Vec3> samples;
    // Runs parallel to the samples and never decreases, which the binary search in PointAt needs.
    std::vector<float> distances;  // of each sample from the start
    std::vector<float> waypointDistances;
};

}  // namespace

std::unique_ptr<TweenMotion> TweenMotion::Line(Reader read, Writer write, Vec4 goal) {
    return std::make_unique<LineMotion>(std::move(read), std::move(write), goal);
}

std::unique_ptr<TweenMotion> TweenMotion::ShortestTurn(Reader readDegrees, std::function<void(Quat)> write, Vec3 goal) {
    return std::make_unique<TurnMotion>(std::move(readDegrees), std::move(write), goal);
}

// The object is kept by reference, so it must outlive the use of the motion; as the tween's
// target, it is checked before a step.
std::unique_ptr<TweenMotion> TweenMotion::Path(Object& object, std::vector<Vec3> points, PathOptions options) {
    return std::make_unique<PathMotion>(object, std::move(points), options);
}
