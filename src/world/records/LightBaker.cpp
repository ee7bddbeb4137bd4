/*
 * Computes the light that models keep after shadows and nearby surfaces have taken their part, and
 * stores it as grey pages. Pack must run first: it gives each model that has shapes a rectangle on
 * a page and writes that into lightmapIndex and lightmapScaleOffset. Bake reads both back, gathers
 * the triangles of all these models in one world-space ray tree, and then fills each rectangle by
 * shooting rays at the model along the view and asking Shade about the points they meet. Soften
 * and Spread finish each rectangle.
 */
#include "world/records/LightBaker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "engine/render/Lightmaps.h"
#include "engine/render/Model.h"
#include "engine/render/Placement.h"

namespace LightBaker {
namespace {

// Towards the sun: the toon light's direction as the side view of play sees it (content/shaders/common.glsl).
const Vec3 kSun = glm::normalize(Vec3(0.5f, 0.75f, -0.45f));

constexpr float kShadow = 0.72f;        // of the light that a cast shadow leaves
constexpr float kDarkestCorner = 0.5f;  // of the light that a point that sees no sky keeps
constexpr float kReach = 3;             // how far, in units of the world, neighbours shade a point
constexpr int kSkyRays = 64;
constexpr float kLift = 0.02f;  // off the surface, so that a ray does not find where it starts
// The grey that a page starts with; texels that neither a ray nor Spread reaches keep it.
constexpr uint8_t kNeutral = 128;

struct Triangle {
    Vec3 a;
    Vec3 b;
    Vec3 c;
    Vec3 normalA;
    Vec3 normalB;
    Vec3 normalC;
};

struct Hit {
    float distance = 0;
    const Triangle* triangle = nullptr;
    float u = 0;  // towards b
    float v = 0;  // towards c
};

// Solves for the distance and the weights of b and c at once. Both sides of a triangle count,
// since the determinant may have either sign. For a = (0,0,0), b = (1,0,0), c = (0,1,0), a ray
// from (0.25, 0.25, 1) along -z gives u = 0.25, v = 0.25 and distance 1. The distance is in
// lengths of `direction`, so callers pass unit vectors.
std::optional<Hit> Intersect(const Triangle& triangle, Vec3 origin, Vec3 direction) {
    constexpr float kParallel = 1e-9f;
    const Vec3 ab = triangle.b - triangle.a;
    const Vec3 ac = triangle.c - triangle.a;
    const Vec3 p = glm::cross(direction, ac);
    const float determinant = glm::dot(ab, p);
    // Covers rays in the plane of the triangle as well as triangles without area, and keeps the
    // divisions below from dividing by 0.
    if (std::abs(determinant) < kParallel) {
        return std::nullopt;
    }
    const Vec3 s = origin - triangle.a;
    const float u = glm::dot(s, p) / determinant;
    const Vec3 q = glm::cross(s, ab);
    const float v = glm::dot(direction, q) / determinant;
    const float distance = glm::dot(ac, q) / determinant;
    if (u < 0 || v < 0 || u + v > 1 || distance <= 0) {
        return std::nullopt;
    }
    // Points at the caller's triangle, so a hit from a RayTree is good only as long as that tree.
    return Hit{distance, &triangle, u, v};
}

/// Triangles in a tree of boxes, for rays.
class RayTree {
public:
    explicit RayTree(std::vector<Triangle> given) : triangles(std::move(given)) {
        order.resize(triangles.size());
        for (size_t i = 0; i < order.size(); i++) {
            order[i] = static_cast<uint32_t>(i);
        }
        // Without triangles there are no nodes, and Walk then reports no hit.
        if (!triangles.empty()) {
            Split(0, order.size());
        }
    }

    /// The nearest hit closer than `reach`.
    std::optional<Hit> Nearest(Vec3 origin, Vec3 direction, float reach = kInfinity) const {
        std::optional<Hit> nearest;
        Walk(origin, direction, reach, [&](const Hit& hit) {
            if (!nearest || hit.distance < nearest->distance) {
                nearest = hit;
            }
            // Goes on after a hit, because boxes are not visited in order of distance and a later
            // one may hold a nearer triangle.
            return false;
        });
        return nearest;
    }

    bool Hits(Vec3 origin, Vec3 direction, float reach) const {
        bool found = false;
        // Any hit will do for a shadow, so the walk ends at the first.
        Walk(origin, direction, reach, [&](const Hit&) { return found = true; });
        return found;
    }

private:
    static constexpr size_t kLeafSize = 4;

    struct Node {
        Bounds bounds;
        uint32_t first = 0;  // a leaf's triangles in `order`, or an inner node's second child
        uint32_t count = 0;  // 0 for an inner node, whose first child follows it
    };

    Vec3 Middle(uint32_t index) const {
        const Triangle& triangle = triangles[index];
        return (triangle.a + triangle.b + triangle.c) / 3.0f;
    }

    // Stores the tree depth first: the first child comes right after its parent, and `first` notes
    // where the second begins. Ten triangles split into 5 and 5, then each 5 into 2 and 3, which
    // makes seven nodes with the root's second child at index 4.
    void Split(size_t from, size_t to) {
        const size_t at = nodes.size();
        nodes.emplace_back();
        Bounds bounds;
        Bounds middles;
        for (size_t i = from; i < to; i++) {
            const Triangle& triangle = triangles[order[i]];
            bounds.Include(triangle.a);
            bounds.Include(triangle.b);
            bounds.Include(triangle.c);
            middles.Include(Middle(order[i]));
        }
        // Reached by index, here and below, because emplace_back in a deeper call may move the
        // nodes and leave a reference dangling.
        nodes[at].bounds = bounds;
        if (to - from <= kLeafSize) {
            nodes[at].first = static_cast<uint32_t>(from);
            nodes[at].count = static_cast<uint32_t>(to - from);
            return;
        }
        // Cuts across the longest spread of the middles. Halving by count, not by position, ends
        // the recursion even when all middles coincide.
        const Vec3 size = middles.Size();
        const int axis = size.x >= size.y && size.x >= size.z ? 0 : (size.y >= size.z ? 1 : 2);
        const size_t half = (from + to) / 2;
        std::nth_element(order.begin() + static_cast<ptrdiff_t>(from), order.begin() + static_cast<ptrdiff_t>(half),
                         order.begin() + static_cast<ptrdiff_t>(to),
                         [&](uint32_t a, uint32_t b) { return Middle(a)[axis] < Middle(b)[axis]; });
        Split(from, half);
        nodes[at].first = static_cast<uint32_t>(nodes.size());
        Split(half, to);
    }

    // Narrows the stretch of the ray that lies between the box's planes, axis by axis; the box is
    // met if something is left. Starting at 0 drops boxes behind the origin.
    static bool Crosses(const Bounds& box, Vec3 origin, Vec3 inverse, float reach) {
        float near = 0;
        float far = reach;
        for (int axis = 0; axis < 3; axis++) {
            float a = (box.min[axis] - origin[axis]) * inverse[axis];
            float b = (box.max[axis] - origin[axis]) * inverse[axis];
            if (a > b) {
                std::swap(a, b);
            }
            // A ray parallel to an axis has an infinite inverse, and an origin exactly on a plane
            // then gives 0 * infinity = NaN. Such a bound is ignored.
            near = std::max(near, std::isnan(a) ? near : a);
            far = std::min(far, std::isnan(b) ? far : b);
        }
        return near <= far;
    }

    /// `found` answers true to stop.
    template <typename Found>
    void Walk(Vec3 origin, Vec3 direction, float reach, const Found& found) const {
        if (nodes.empty()) {
            return;
        }
        const Vec3 inverse = 1.0f / direction;
        // A visited inner node takes one entry off and puts two on, so the stack grows by one per
        // level. Halving at each level keeps 32-bit triangle counts well below 64 levels.
        std::array<uint32_t, 64> stack{};
        size_t depth = 0;
        stack[depth++] = 0;
        while (depth > 0) {
            const Node& node = nodes[stack[--depth]];
            if (!Crosses(node.bounds, origin, inverse, reach)) {
                continue;
            }
            if (node.count == 0) {
                const auto index = static_cast<uint32_t>(&node - nodes.data());
                // The second child goes on first, so that the first child is taken next.
                stack[depth++] = node.first;
                stack[depth++] = index + 1;
                continue;
            }
            for (uint32_t i = node.first; i < node.first + node.count; i++) {
                const std::optional<Hit> hit = Intersect(triangles[order[i]], origin, direction);
                if (hit && hit->distance < reach && found(*hit)) {
                    return;
                }
            }
        }
    }

    std::vector<Triangle> triangles;
    std::vector<uint32_t> order;
    std::vector<Node> nodes;
};

std::vector<Triangle> TrianglesOf(const MeshData& mesh, const Mat4& placement) {
    const glm::mat3 normals = NormalMatrix(placement);
    const auto point = [&](uint32_t index) { return Vec3(placement * Vec4(mesh.vertices[index].position, 1)); };
    // The tiny addend keeps a zero normal from being normalised into NaN.
    const auto normal = [&](uint32_t index) { return glm::normalize(normals * mesh.vertices[index].normal + 1e-9f); };
    std::vector<Triangle> triangles;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const uint32_t a = mesh.indices[i];
        const uint32_t b = mesh.indices[i + 1];
        const uint32_t c = mesh.indices[i + 2];
        triangles.push_back({point(a), point(b), point(c), normal(a), normal(b), normal(c)});
    }
    return triangles;
}

/// A rectangle of light-map coordinates, empty at first.
struct Extent {
    // Turned inside out, so that the first Include sets both corners.
    Vec2 min{kInfinity};
    Vec2 max{-kInfinity};

    void Include(Vec2 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    // The lower limit keeps Pack from dividing by 0 for a model that is flat in the view.
    Vec2 Size() const { return glm::max(max - min, Vec2(1e-3f)); }
};

/// The models that take baked light.
List<Ref<Model>> BakedModels(const Object& root) {
    List<Ref<Model>> models;
    for (const Ref<Model>& model : root.GetAllInChildren<Model>()) {
        if (!model->shapes.IsEmpty()) {
            models.Add(model);
        }
    }
    return models;
}

/// Where a model's light-map coordinates lie, in its own units.
Extent ViewExtent(const Model& model) {
    Extent extent;
    for (const Vec3& point : model.shapes.GetBounds().Corners()) {
        extent.Include(Lightmaps::ViewPoint(point));
    }
    return extent;
}

// A model scaled by 2 in the world gets twice the texels per own unit, which keeps the density in
// the world the same.
float TexelsPerOwnUnit(const Model& model) {
    return kTexelsPerUnit * LargestScale(model.Owner().WorldMatrix());
}

/// Directions spread evenly over the half sphere round +z, more of them steep than shallow, as the sky's light is.
std::vector<Vec3> SkyDirections() {
    std::vector<Vec3> directions;
    for (int i = 0; i < kSkyRays; i++) {
        // The squares of `across` and of z add up to 1, so each direction has unit length. Ray 0
        // is nearly upright (z = 0.996) and ray 63 nearly flat (z = 0.088). Because the steep ones
        // are already more frequent, Shade can take a plain mean.
        const float height = (static_cast<float>(i) + 0.5f) / kSkyRays;
        const float turn = static_cast<float>(i) * 2.3999632f;  // the golden angle
        const float across = std::sqrt(height);
        directions.emplace_back(across * std::cos(turn), across * std::sin(turn), std::sqrt(1 - height));
    }
    return directions;
}

/// What the decoration and the ground keep from a point.
class Shade {
public:
    Shade(std::vector<Triangle> scene, float groundHeight) : tree(std::move(scene)), ground(groundHeight) {}

    /// The light at a point of a surface, as a factor on the toon light.
    float At(Vec3 point, Vec3 normal) const {
        const Vec3 start = point + normal * kLift;
        const float facing = glm::dot(normal, kSun);
        const float lit = glm::smoothstep(0.08f, 0.3f, facing);  // the toon light shades what faces away itself
        // Surfaces turned from the sun get no second darkening: a blocked point with facing 0.08
        // or less keeps 1, one with 0.3 or more gets kShadow, with a smooth change between.
        const float sun = IsBlocked(start, kSun, kInfinity) ? glm::mix(1.0f, kShadow, lit) : 1.0f;

        // Another axis is used when the normal is close to vertical, since the cross product with
        // a parallel vector would be 0 and have no direction.
        const Vec3 side = glm::normalize(glm::cross(normal, std::abs(normal.y) < 0.9f ? kUp : kRight));
        // The columns carry +z onto the normal, which tips the half sphere of the sky onto the
        // surface.
        const glm::mat3 toWorld(side, glm::cross(normal, side), normal);
        float open = 0;
        for (const Vec3& direction : sky) {
            const Vec3 ray = toWorld * direction;
            const std::optional<float> distance = Distance(start, ray, kReach);
            // Near neighbours darken more than far ones: a hit at 1.5 of a reach of 3 counts as
            // half open, and no hit as fully open.
            open += distance ? *distance / kReach : 1.0f;
        }
        // With half the sky open the second factor is 0.75, so a point in full cast shadow ends at
        // 0.72 * 0.75 = 0.54.
        return sun * glm::mix(kDarkestCorner, 1.0f, open / kSkyRays);
    }

private:
    std::optional<float> Distance(Vec3 origin, Vec3 direction, float reach) const {
        if (direction.y < 0) {
            // Where the ray meets the ground plane: from 2 above it with direction.y = -0.8 that
            // is 2.5. From below the ground the value is negative and the plane is ignored.
            const float down = (ground - origin.y) / direction.y;
            if (down >= 0 && down < reach) {
                reach = down;
                // The ground now limits the search, so a triangle counts only if it lies in front
                // of it.
                const std::optional<Hit> hit = tree.Nearest(origin, direction, reach);
                return hit ? hit->distance : down;
            }
        }
        const std::optional<Hit> hit = tree.Nearest(origin, direction, reach);
        return hit ? std::optional(hit->distance) : std::nullopt;
    }

    bool IsBlocked(Vec3 origin, Vec3 direction, float reach) const {
        return (direction.y < 0 && origin.y > ground) || tree.Hits(origin, direction, reach);
    }

    RayTree tree;
    float ground;
    std::vector<Vec3> sky = SkyDirections();
};

/// A page of light, and which of its texels have been baked.
struct Page {
    Bitmap light{kPageSize, kPageSize, Pixel{kNeutral, kNeutral, kNeutral, 255}};
    std::vector<bool> baked = std::vector<bool>(static_cast<size_t>(kPageSize) * kPageSize);
};

struct TexelRect {
    int left = 0;
    int top = 0;
    int right = 0;  // past the last
    int bottom = 0;
};

// Takes the model's extent through the scale and offset that Pack wrote and adds the padding
// again, so the result covers the whole space reserved for the model, margins included.
TexelRect PlaceOnPage(const Model& model) {
    const Extent extent = ViewExtent(model);
    const Vec4 place = model.lightmapScaleOffset;
    const Vec2 from = (extent.min * Vec2(place.x, place.y) + Vec2(place.z, place.w)) * static_cast<float>(kPageSize);
    const Vec2 to = (extent.max * Vec2(place.x, place.y) + Vec2(place.z, place.w)) * static_cast<float>(kPageSize);
    const auto clamped = [](float texel) { return std::clamp(ToInt(texel), 0, kPageSize); };
    return {clamped(std::floor(from.x) - kPadding), clamped(std::floor(from.y) - kPadding),
            clamped(std::ceil(to.x) + kPadding), clamped(std::ceil(to.y) + kPadding)};
}

/// Softens the baked texels with their baked neighbours, so that single rays do not show as specks.
void Soften(Page& page, const TexelRect& rect) {
    // Looks no further than the model's own rectangle, so that light from a neighbour on the page
    // does not leak in.
    const auto isBaked = [&](int x, int y) {
        return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom &&
               page.baked[static_cast<size_t>(y) * kPageSize + x];
    };
    // Reads from the page and writes to a copy; in place, texels already softened would feed into
    // the next ones.
    Bitmap softened = page.light;
    for (int y = rect.top; y < rect.bottom; y++) {
        for (int x = rect.left; x < rect.right; x++) {
            if (!isBaked(x, y)) {
                continue;
            }
            int sum = 0;
            int count = 0;
            for (int dy = -1; dy <= 1; dy++) {
                for (int dx = -1; dx <= 1; dx++) {
                    if (isBaked(x + dx, y + dy)) {
                        sum += page.light.At(x + dx, y + dy).r;
                        count++;
                    }
                }
            }
            // Adding half the count rounds to nearest: 11 over 4 gives 13 / 4 = 3, where plain
            // division gives 2. The texel itself is baked, so the count is at least 1.
            const auto value = static_cast<uint8_t>((sum + count / 2) / count);
            softened.At(x, y) = {value, value, value, 255};
        }
    }
    page.light = std::move(softened);
}

/// Each texel that no surface reached takes the mean of its baked neighbours, a ring at a time.
void Spread(Page& page, const TexelRect& rect) {
    // Wide enough to fill the padding on either side of a narrow gap. A lookup just off a
    // surface's edge then finds light like the edge's instead of kNeutral.
    for (int ring = 0; ring < 2 * kPadding + 2; ring++) {
        std::vector<std::pair<int, Pixel>> filled;
        for (int y = rect.top; y < rect.bottom; y++) {
            for (int x = rect.left; x < rect.right; x++) {
                if (page.baked[static_cast<size_t>(y) * kPageSize + x]) {
                    continue;
                }
                int sum = 0;
                int count = 0;
                for (const auto& [dx, dy] : {std::pair(-1, 0), std::pair(1, 0), std::pair(0, -1), std::pair(0, 1)}) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    if (nx >= rect.left && nx < rect.right && ny >= rect.top && ny < rect.bottom &&
                        page.baked[static_cast<size_t>(ny) * kPageSize + nx]) {
                        sum += page.light.At(nx, ny).r;
                        count++;
                    }
                }
                if (count > 0) {
                    const auto value = static_cast<uint8_t>(sum / count);
                    filled.emplace_back(y * kPageSize + x, Pixel{value, value, value, 255});
                }
            }
        }
        // Written after the scan, so that a texel filled in this pass does not count as a
        // neighbour until the next one and the light grows evenly on all sides.
        for (const auto& [index, pixel] : filled) {
            page.light.pixels[static_cast<size_t>(index)] = pixel;
            page.baked[static_cast<size_t>(index)] = true;
        }
    }
}

void BakeModel(const Model& model, const Shade& shade, Page& page) {
    const MeshData mesh = model.ReadMesh();
    const Mat4& placement = model.Owner().WorldMatrix();
    // Stays in the model's own units, as the light-map coordinates do; the surface point goes to
    // world space only for Shade, whose tree is built there.
    const RayTree own(TrianglesOf(mesh, Mat4(1)));
    const glm::mat3 normals = NormalMatrix(placement);
    const Bounds& local = model.shapes.GetBounds();
    const Vec4 place = model.lightmapScaleOffset;
    // Along the view, every point of a ray has one light-map coordinate: the first surface that it meets is seen.
    const Vec3 along = glm::normalize(Vec3(-1, -Lightmaps::kViewSlope, 0));
    // One unit beyond the largest x of the model. The rays run towards -x, so they start outside
    // and cross all of it.
    const float start = local.max.x + 1;
    const TexelRect rect = PlaceOnPage(model);
    for (int y = rect.top; y < rect.bottom; y++) {
        for (int x = rect.left; x < rect.right; x++) {
            const Vec2 onPage =
                (Vec2(static_cast<float>(x), static_cast<float>(y)) + 0.5f) / static_cast<float>(kPageSize);
            // Undoes the scale and offset, from the middle of the texel back to the model's own
            // view coordinates.
            const Vec2 point = (onPage - Vec2(place.z, place.w)) / Vec2(place.x, place.y);
            // Along the ray x * kViewSlope - y does not change: one step takes kViewSlope from
            // both terms. It equals point.y at the origin and therefore at the surface that is hit
            // too.
            const Vec3 origin(start, start * Lightmaps::kViewSlope - point.y, point.x);
            const std::optional<Hit> hit = own.Nearest(origin, along);
            if (!hit) {
                continue;
            }
            const Triangle& triangle = *hit->triangle;
            const Vec3 surface = origin + along * hit->distance;
            const Vec3 normal =
                triangle.normalA * (1 - hit->u - hit->v) + triangle.normalB * hit->u + triangle.normalC * hit->v;
            const float light = shade.At(Vec3(placement * Vec4(surface, 1)), glm::normalize(normals * normal + 1e-9f));
            // Light is stored as a share of kRange, rounded to the nearest of 255 steps; light
            // above kRange is cut off.
            const auto value = static_cast<uint8_t>(std::clamp(light / Lightmaps::kRange, 0.0f, 1.0f) * 255 + 0.5f);
            page.light.At(x, y) = {value, value, value, 255};
            page.baked[static_cast<size_t>(y) * kPageSize + x] = true;
        }
    }
    // Softening comes first: Spread marks what it fills as baked, and those made-up values would
    // otherwise be averaged into the real edge.
    Soften(page, rect);
    Spread(page, rect);
}

}  // namespace

// Fills pages in rows, from left to right and top to bottom, in the order in which the models are
// found. A row is as high as its tallest model, and a page once left is not returned to.
int Pack(const Object& root) {
    int page = 0;
    int left = 0;
    int top = 0;
    int rowHeight = 0;
    for (const Ref<Model>& model : BakedModels(root)) {
        const Extent extent = ViewExtent(*model);
        const float texels = TexelsPerOwnUnit(*model);
        const int width = std::min(ToInt(std::ceil(extent.Size().x * texels)) + 2 * kPadding, kPageSize);
        const int height = std::min(ToInt(std::ceil(extent.Size().y * texels)) + 2 * kPadding, kPageSize);
        if (left + width > kPageSize) {
            left = 0;
            top += rowHeight;
            rowHeight = 0;
        }
        if (top + height > kPageSize) {
            page++;
            left = 0;
            top = 0;
            rowHeight = 0;
        }
        // Equals `texels` unless the model was cut to the page size; then it shrinks until the
        // model fits inside the padding. One scale serves both axes, so the proportions stay.
        const float scale = std::min({texels, static_cast<float>(width - 2 * kPadding) / extent.Size().x,
                                      static_cast<float>(height - 2 * kPadding) / extent.Size().y});
        // Moves the extent's lower corner to the inside of the padding: with min -2, scale 10 and
        // a target of 100 the offset is 120, and -2 * 10 + 120 = 100.
        const Vec2 offset =
            Vec2(static_cast<float>(left + kPadding), static_cast<float>(top + kPadding)) - extent.min * scale;
        model->lightmapIndex = page;
        model->lightmapScaleOffset = Vec4(Vec2(scale), offset) / static_cast<float>(kPageSize);
        left += width;
        rowHeight = std::max(rowHeight, height);
    }
    return BakedModels(root).empty() ? 0 : page + 1;
}

std::vector<Bitmap> Bake(const Object& root, float groundHeight) {
    const List<Ref<Model>> models = BakedModels(root);
    std::vector<Triangle> scene;
    int pageCount = 0;
    for (const Ref<Model>& model : models) {
        const std::vector<Triangle> triangles = TrianglesOf(model->ReadMesh(), model->Owner().WorldMatrix());
        // Models without a page still go into the scene, because they cast shade on the others.
        // All triangles must be gathered before the first model is baked.
        scene.insert(scene.end(), triangles.begin(), triangles.end());
        // An index of -1 adds 0, so unpacked models ask for no page.
        pageCount = std::max(pageCount, model->lightmapIndex + 1);
    }
    const Shade shade(std::move(scene), groundHeight);
    std::vector<Page> pages(static_cast<size_t>(pageCount));
    for (const Ref<Model>& model : models) {
        if (model->lightmapIndex >= 0) {
            BakeModel(*model, shade, pages[static_cast<size_t>(model->lightmapIndex)]);
        }
    }
    std::vector<Bitmap> pictures;
    for (Page& page : pages) {
        // The pictures keep the order of the pages, so a model's lightmapIndex is also its index
        // in the result.
        pictures.push_back(std::move(page.light));
    }
    return pictures;
}

}  // namespace LightBaker
