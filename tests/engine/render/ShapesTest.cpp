/*
 * Builds meshes from small JSON models and checks them by measurement: volume, area, bounds,
 * colours, triangle counts and how far edges sag. Read turns text into Shapes, Build turns those
 * into a mesh for a given number of pixels a unit, and the helpers walk the mesh's index list to
 * measure it. Several tests are tables of JSON beside the expected numbers, so a further shape or
 * key can be covered by adding a row.
 */
#include "engine/render/shapes/Shapes.h"

#include "engine/content/Content.h"
#include "engine/render/MeshData.h"
#include "tests/support/EngineTest.h"

namespace {

using testing::HasSubstr;

constexpr float kInPlay = 11;  // pixels a unit
constexpr float kCloseUp = 200;

Shapes Read(const std::string& text) {
    return Shapes::FromJson(Json::Parse(text, "model.json"));
}

/// Adds up a measure of each triangle's three corners.
template <class Measure>
float SumOver(const MeshData& mesh, Measure measure) {
    float sum = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        // The checked at() turns an index past the last vertex into a failed test rather than a
        // measure of stray memory.
        const auto corner = [&](size_t offset) { return mesh.vertices.at(mesh.indices[i + offset]).position; };
        sum += measure(corner(0), corner(1), corner(2));
    }
    return sum;
}

/// Right only for a closed mesh whose triangles all face outwards.
float Volume(const MeshData& mesh) {
    // Adds the signed volumes of the tetrahedra between one fixed point and each triangle. On a
    // closed mesh the choice of point cancels out. It is kept off the origin because a face in a
    // plane through the origin would add nothing from there, and a missing one, such as a cone's
    // base at height zero, would go unnoticed.
    return SumOver(mesh, [](Vec3 a, Vec3 b, Vec3 c) { return Dot(a - Vec3(3, 5, 7), Cross(b - a, c - a)) / 6; });
}

Bounds BoundsOf(const MeshData& mesh) {
    Bounds bounds;
    for (const Vertex& vertex : mesh.vertices) {
        bounds.Include(vertex.position);
    }
    return bounds;
}

// Counts triangles at play size, down through the children. An inactive object counts as zero
// together with all that hangs below it, while one without a Model still passes on its children's
// sum.
int TrianglesOfTree(const Json& object) {
    if (!object.BoolOr("active", true)) {
        return 0;
    }
    int triangles = object.Has("Model") ? Shapes::FromJson(object["Model"]).Build(kInPlay).TriangleCount() : 0;
    for (const Json& child : object.Has("children") ? object["children"].Items() : Json::Array()) {
        triangles += TrianglesOfTree(child);
    }
    return triangles;
}

TEST(Shapes, SolidsAreClosedFaceOutwardsAndStayInTheirBounds) {
    // A ball is given by radii, 4/3 pi * 1 * 2 * 3 = 8 pi, but a box by full sides, 2 * 3 * 4 =
    // 24. The slab is a 3 by 3 square less a 1 by 2 notch, 7 in area and 2 deep, so 14. The box
    // scaled by [-1, 2, 1] measures 2 by 4 by 2, doubled by its mirror to 32, of which the default
    // rounding leaves about 29.05; the negative scale would make its volume negative if its
    // triangles were left wound inside out.
    const std::pair<const char*, float> cases[] = {
        {R"({"ball": [1, 2, 3]})", 8 * kPi},
        {R"({"ball": 3, "slice": [0, 90], "closed": true, "axis": "-x"})", 18 * kPi},
        {R"({"box": [2, 3, 4], "round": 0.05, "turn": [10, 20, 30]})", 24},
        {R"({"box": 2, "scale": [-1, 2, 1], "at": [3, 0, 0], "mirror": "x"})", 29.05f},
        {R"({"cylinder": [1, 4], "round": 0, "axis": "z"})", 4 * kPi},
        {R"({"cone": [2, 3], "round": 0})", 4 * kPi},
        {R"({"torus": [3, 1]})", 6 * kPi * kPi},
        {R"({"lathe": [[0, 2], [1, 2], [1, 1], [2, 1], [2, 0], [0, 0]], "round": 0})", 5 * kPi},
        {R"({"tube": [[0, 0, 0], [0, 0, 6]], "radius": 1})", 6 * kPi + 4 * kPi / 3},
        {R"({"pillow": {"oval": 2}, "depth": 3})", 8 * kPi},
        {R"({"slab": [[0, 0], [0, 3], [1, 3], [1, 1], [2, 1], [2, 3], [3, 3], [3, 0]], "round": 0, "depth": 2,
             "bevel": 0.02, "axis": "x"})",
         14},
    };
    for (const auto& [text, volume] : cases) {
        SCOPED_TRACE(text);
        const Shapes shapes = Read(text);
        // The three percent takes up what flat facets and small roundings cut off a curve.
        EXPECT_NEAR(Volume(shapes.Build(kCloseUp)), volume, volume * 0.03f);
        for (const float detail : {2.f, kInPlay, kCloseUp}) {
            const MeshData mesh = shapes.Build(detail);
            // A coarse mesh may lose much of its volume, but more than a third has to remain,
            // which an inside-out mesh, being negative, cannot reach.
            EXPECT_GT(Volume(mesh), volume / 3);
            // Growing the declared bounds by the mesh's leaves their size unchanged only if no
            // vertex lies outside them.
            Bounds both = shapes.GetBounds();
            both.Include(BoundsOf(mesh));
            EXPECT_THAT(both.Size(), IsNear(shapes.GetBounds().Size()));
            EXPECT_TRUE(
                std::ranges::all_of(mesh.vertices, [](auto& v) { return std::abs(Length(v.normal) - 1) < 1e-3f; }));
        }
    }
}

TEST(Shapes, PlacesAndRepeatsPutPiecesWhereTheySay) {
    // Each row holds the JSON, then the least and the greatest corner. In the group row the turn
    // of 90 degrees about y takes the ball from z = 2 to x = 2, and the scale then makes that x =
    // 4 with radius 2, so x runs from 2 to 6. In the skin row the box stands on the side at x = 3,
    // lifted by 1 to x = 4, with its length of 4 pointing outwards, again 2 to 6.
    const std::tuple<const char*, Vec3, Vec3> cases[] = {
        {R"({"cone": [1, 4], "round": 0, "axis": "z"})", {-1, -1, 0}, {1, 1, 4}},
        {R"({"cone": [1, 4], "round": 0, "axis": "x"})", {0, -1, -1}, {4, 1, 1}},
        {R"({"flat": [[0, 0], [3, 0], [0, 2]], "axis": "x"})", {0, 0, 0}, {0, 2, 3}},
        {R"({"group": {"ball": 1, "at": [0, 0, 2]}, "turn": [0, 90, 0], "scale": 2})", {2, -2, -2}, {6, 2, 2}},
        {R"({"ball": 1, "at": [0, 5, 0], "row": {"count": 3, "step": [0, 0, 4]}})", {-1, 4, -1}, {1, 6, 9}},
        {R"({"ball": 1, "ring": {"count": 3, "radius": 4, "axis": "z", "arc": 180}})", {-5, -1, -1}, {5, 5, 1}},
        {R"({"ball": 1, "track": {"count": 2, "length": 6, "radius": 2}})", {-1, -3, -4}, {1, 3, 4}},
        {R"({"ball": 1, "copies": [[5, 0, 0, 2]], "mirror": "x"})", {-7, -2, -2}, {7, 2, 2}},
        {R"({"skin": [3, 4, 5], "on": {"box": [2, 2, 4], "place": [90, 0], "lift": 1}})", {2, -1, -1}, {6, 1, 1}},
    };
    for (const auto& [text, least, most] : cases) {
        SCOPED_TRACE(text);
        EXPECT_THAT(Read(text).GetBounds().min, IsNear(least));
        EXPECT_THAT(Read(text).GetBounds().max, IsNear(most));
    }
}

TEST(Shapes, StyleIsHandedDownAndGradientsRiseWhateverTheAxis) {
    const MeshData mesh = Read(R"({"color": ["#FF0000", "#0000FF"], "unlit": 0.3, "gloss": 0.1,
                                   "group": {"cylinder": [2, 1], "axis": "x", "gloss": 0.7}})")
                              .Build(kCloseUp);
    // The cylinder lies along x, so its ends differ in x and not in height; the colours must still
    // run from the lowest vertex to the highest.
    const auto [lowest, highest] = std::ranges::minmax(mesh.vertices, {}, [](auto& v) { return v.position.y; });
    EXPECT_EQ(lowest.color, Color::Hex(0xFF0000));
    EXPECT_EQ(highest.color, Color::Hex(0x0000FF));
    EXPECT_FLOAT_EQ(highest.unlit, 0.3f);
    // The group's own gloss wins over the one handed down, while unlit, which it does not set,
    // comes through.
    EXPECT_FLOAT_EQ(highest.gloss, 0.7f);
}

TEST(Shapes, APatchNeverSinksIntoItsSkin) {
    for (const float detail : {3.f, kInPlay, kCloseUp}) {
        const MeshData mesh = Read(R"({"skin": 2, "on": {"spot": [70, 40], "place": [30, 50]}})").Build(detail);
        // Without triangles the sum below would be zero and prove nothing.
        ASSERT_GT(mesh.TriangleCount(), 0);
        // The measure is true or false, so the sum counts triangles whose middle lies more than
        // one percent below the skin's radius of 2. Corners alone would not show this, as a flat
        // triangle sinks between them.
        EXPECT_EQ(SumOver(mesh, [](Vec3 a, Vec3 b, Vec3 c) { return Length((a + b + c) / 3.f) < 1.98f; }), 0);
    }
}

TEST(Shapes, MirroredEyesLookTheSameWay) {
    const MeshData mesh =
        Read(R"({"eye": 1, "iris": "#00FF00", "look": [40, 0], "at": [5, 0, 0], "mirror": "x"})").Build(40);
    for (const Vertex& vertex : mesh.vertices) {
        if (vertex.color == Color::Hex(0x00FF00)) {
            // Both irises have to lie to the right of their own eye's centre, at 5 and at -5. A
            // mirrored look would put the left one below -5.
            EXPECT_GT(vertex.position.x, vertex.position.x > 0 ? 5 : -5);
        }
    }
}

TEST(Shapes, GroundStripsTile) {
    const MeshData mesh =
        Read(R"({"ground": [{"x": -9, "roll": 2}, {"x": 4, "ripple": 1}], "length": 70})").Build(kInPlay);
    std::vector<Vec3> ends[2];
    for (const Vertex& vertex : mesh.vertices) {
        if (vertex.position.z == 0 || vertex.position.z == 70) {
            // Flattened to z = 0, the two ends can be compared point by point; they must match for
            // one strip to join the next without a step.
            ends[vertex.position.z > 0].push_back(WithZ(vertex.position, 0));
        }
    }
    ASSERT_EQ(ends[0].size(), 2u);
    EXPECT_THAT(ends[1], testing::ElementsAre(IsNear(ends[0][0]), IsNear(ends[0][1])));
    // Half the cross product's y is a triangle's area seen from above, positive when it faces up.
    // The strip spans x from -9 to 4, so 13 * 70 = 910.
    EXPECT_NEAR(SumOver(mesh, [](Vec3 a, Vec3 b, Vec3 c) { return Cross(b - a, c - a).y / 2; }), 13 * 70, 15);
}

TEST(Shapes, MistakesNameTheirPlace) {
    // The expected text is where or why reading fails: "[1]" is the second entry of a list whose
    // first is valid, and "tube[1]" the point that repeats the one before it.
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"ball": 1}, {"bal": 1}])", "[1]"},
        {R"({"ball": 1, "colour": "#FFFFFF"})", "colour"},
        {R"({"ball": 1, "box": 1})", "box"},
        {R"({"box": [1, 0, 1]})", "above zero"},
        {R"({"ball": 1, "slice": [50, 10]})", "slice"},
        {R"({"ball": 1, "place": [0, 0]})", "place"},
        {R"({"ball": 1, "on": {"spot": 5, "at": [1, 0, 0]}})", "on.at"},
        {R"({"mouth": [50, 20]})", "\"on\" list"},
        {R"({"tube": [[0, 0, 0], [0, 0, 0]], "radius": 1})", "tube[1]"},
        {R"({"flat": [[0, 0], [1, 0], [2, 0]]})", "enclose nothing"},
        {R"({"ball": 1, "ring": {"count": 3, "axis": "w"}})", "ring.axis"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_THAT([&] { Read(text); }, testing::ThrowsMessage<ContentError>(HasSubstr(expected))) << text;
    }
}

TEST(Shapes, OneJsonValueIsReadOnce) {
    const Json json = Json::Parse(R"([{"ball": 1}])");
    // A copy of a Json value has to give the same identity as the value itself.
    EXPECT_EQ(Shapes::FromJson(json).Identity(), Shapes::FromJson(Json(json)).Identity());
    EXPECT_NE(Shapes::FromJson(json).Identity(), Read(R"([{"ball": 2}])").Identity());
}

TEST(Shapes, ASmallMonsterIsCheapAndSpecksAreLeftOut) {
    const Shapes monster = Read(R"([
        {"ball": 2.2, "on": [{"eye": 0.68, "place": [23, 14], "mirror": "x", "iris": "#FFD23F", "lid": 22},
                             {"mouth": [54, 23], "place": [0, -17], "fangs": 14}]},
        {"ball": [0.65, 0.45, 0.9], "at": [1, -2.2, 0.3], "mirror": "x"}])");
    EXPECT_LT(monster.Build(kInPlay).TriangleCount(), 560);
    // At 11 pixels a unit this ball has a radius of 0.55 pixels and is dropped. The scale of 10
    // below makes it 5.5, so size is judged after scaling.
    EXPECT_EQ(Read(R"({"ball": 0.05})").Build(kInPlay).TriangleCount(), 0);
    EXPECT_GT(Read(R"({"ball": 0.05, "scale": 10})").Build(kInPlay).TriangleCount(), 0);
}

// How far the edges along rings and meridians, which outline a unit ball from any side, sink below its curve, in
// pixels; a quad's diagonal lies inside.
float DeepestOutlineSag(const MeshData& mesh, float radiusInPixels) {
    float deepest = 0;
    for (size_t i = 0; i < mesh.indices.size(); i++) {
        const Vec3 a = mesh.vertices.at(mesh.indices[i]).position;
        // The last corner of a triangle is joined back to its first.
        const Vec3 b = mesh.vertices.at(mesh.indices[i % 3 == 2 ? i - 2 : i + 1]).position;
        const bool isAlongRing = std::abs(a.y - b.y) < 1e-5f;
        // Zero when both ends lie in one upright plane through the axis, and also when either end
        // is a pole.
        const bool isAlongMeridian = std::abs(a.x * b.z - a.z * b.x) < 1e-5f;
        if (isAlongRing || isAlongMeridian) {
            // A chord is deepest at its middle. One spanning 45 degrees has it at cos 22.5 = 0.924
            // from the centre, which at a radius of 15 pixels is a sag of 1.1.
            deepest = std::max(deepest, (1 - Length((a + b) / 2.f)) * radiusInPixels);
        }
    }
    return deepest;
}

// Segments follow the size on screen: a far ball is cheap, and a near one no less round to the eye, since no edge of
// it, the silhouette's among them, sinks much more than a pixel below the curve.
TEST(Shapes, CurvesStayRoundToAboutAPixelAtAnySize) {
    int smallerTriangles = 0;
    for (const float radiusInPixels : {6.f, 15.f, 40.f, 120.f}) {
        SCOPED_TRACE(radiusInPixels);
        const MeshData mesh = Read(R"({"ball": 1})").Build(radiusInPixels);
        EXPECT_LT(DeepestOutlineSag(mesh, radiusInPixels), 1.5f);
        // For an equal sag the edges round a circle grow with the square root of the radius, so
        // triangles grow with the radius itself, and each step here is at least 2.5 times the
        // last.
        EXPECT_GT(mesh.TriangleCount(), 2 * smallerTriangles);
        smallerTriangles = mesh.TriangleCount();
    }
}

// A ball under eight pixels across drops below the least edges that keep a larger one round, as a blot of a few
// pixels looks the same cut either way, and still keeps to about a pixel.
TEST(Shapes, TinyBallsTakeFewerEdgesThanTheLeast) {
    // A radius of 4.2 is 8.4 pixels across, just above the size where the least applies; those
    // below reach 7.6.
    const int atEightAcross = Read(R"({"ball": 1})").Build(4.2f).TriangleCount();
    for (const float radiusInPixels : {1.5f, 2.5f, 3.8f}) {
        SCOPED_TRACE(radiusInPixels);
        const MeshData mesh = Read(R"({"ball": 1})").Build(radiusInPixels);
        EXPECT_LT(DeepestOutlineSag(mesh, radiusInPixels), 1.5f);
        EXPECT_LT(mesh.TriangleCount(), atEightAcross);
        EXPECT_GT(mesh.TriangleCount(), 0);
    }
}

using StarterModels = EngineTest;

TEST_F(StarterModels, KeepToTheirTriangleBudgets) {
    EXPECT_LT(TrianglesOfTree(Content::Document("models/tanks/blueberry")), 3300);
    EXPECT_LT(TrianglesOfTree(Content::Document("models/planes/tangerine")), 1300);
}

}  // namespace
