#include "world/records/LightBaker.h"

#include "engine/render/Lightmaps.h"
#include "engine/render/Model.h"
#include "tests/support/EngineTest.h"

namespace {

constexpr int kNeutral = 128;

/// Boxes standing on the ground at y = 0, seen from +x as in play; the sun comes from +x, above and -z.
class LightBakerTest : public EngineTest {
protected:
    /// A box of that size standing at `at`.
    static std::string Box(const std::string& name, Vec3 at, Vec3 size) {
        return fmt::format(R"({{ "name": "{}", "at": [{}, {}, {}], "Model": [{{ "box": [{}, {}, {}], "at": [0, {}, 0],
                                  "outline": 0 }}] }})",
                           name, at.x, at.y, at.z, size.x, size.y, size.z, size.y / 2);
    }

    /// The baked light at a point of a model, in its own units.
    static int LightAt(const std::vector<Bitmap>& pages, const Object& object, Vec3 local) {
        const Model& model = *object.Get<Model>();
        const Vec4 place = model.lightmapScaleOffset;
        const Vec2 onPage = Lightmaps::ViewPoint(local) * Vec2(place.x, place.y) + Vec2(place.z, place.w);
        const glm::ivec2 texel = glm::floor(onPage * static_cast<float>(LightBaker::kPageSize));
        return pages.at(static_cast<size_t>(model.lightmapIndex)).At(texel.x, texel.y).r;
    }
};

TEST_F(LightBakerTest, TheSunCastsShadowsAndTheGroundAndNeighboursDarkenCorners) {
    const Ref<Object> decoration = Spawn(
        fmt::format(R"({{ "name": "Decoration", "children": [{}, {}, {}, {}] }})", Box("Shaded", {0, 0, 0}, Vec3(2)),
                    Box("Wall", {3, 0, -3}, {2, 10, 2}),  // between it and the sun
                    Box("Alone", {0, 0, 40}, Vec3(2)), Box("Tall", {0, 0, 80}, {2, 6, 2})));
    EXPECT_EQ(LightBaker::Pack(*decoration), 1);
    const std::vector<Bitmap> pages = LightBaker::Bake(*decoration);
    ASSERT_EQ(pages.size(), 1);

    // The side that faces the camera, near its top.
    const Vec3 frontTop(1, 1.8f, 0);
    const int shaded = LightAt(pages, *decoration->Find("Shaded"), frontTop);
    const int alone = LightAt(pages, *decoration->Find("Alone"), frontTop);
    EXPECT_LT(shaded, alone - 15) << "in the wall's shadow";
    EXPECT_GT(alone, kNeutral - 20) << "open to the sun and most of the sky";

    const Object& tall = *decoration->Find("Tall");
    EXPECT_LT(LightAt(pages, tall, {1, 0.15f, 0}), LightAt(pages, tall, {1, 5.5f, 0}) - 10)
        << "the ground shades its foot";

    // Where no model lies, the light is left as it is.
    EXPECT_EQ(pages[0].At(LightBaker::kPageSize - 1, LightBaker::kPageSize - 1).r, kNeutral);
    EXPECT_EQ(LightBaker::Bake(*decoration)[0].pixels, pages[0].pixels) << "the same bake every time";
}

TEST_F(LightBakerTest, EachModelHasAPlaceOfItsOwnAndAFullPageOverflowsOntoTheNext) {
    const Ref<Object> decoration = Spawn(R"({ "name": "Decoration", "children": [
        { "name": "Crate", "row": { "count": 70, "step": [0, 0, 20] }, "Model": [{ "box": 10, "outline": 0 }] },
        { "name": "Nothing", "Model": {} }
    ] })");
    EXPECT_EQ(LightBaker::Pack(*decoration), 2);
    const List<Ref<Model>> models = decoration->GetAllInChildren<Model>();
    std::set<std::tuple<int, float, float>> places;
    for (const Ref<Model>& model : models) {
        if (model->Owner().Name() == "Nothing") {
            EXPECT_EQ(model->lightmapIndex, -1);
            continue;
        }
        // Ten units of the world take 60 texels, and 2 of padding round them.
        EXPECT_FLOAT_EQ(model->lightmapScaleOffset.x * LightBaker::kPageSize, LightBaker::kTexelsPerUnit);
        places.emplace(model->lightmapIndex, model->lightmapScaleOffset.z, model->lightmapScaleOffset.w);
    }
    EXPECT_EQ(places.size(), 70);
    EXPECT_EQ(models.front()->lightmapIndex, 0);
    EXPECT_EQ(models[69]->lightmapIndex, 1);
}

}  // namespace
